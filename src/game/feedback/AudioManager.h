#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace velmora {

class PlayerController;

// The game scene's sounds: one-shot effects for the match events, the crowd's reaction to a goal
// or a loss, and the looping ambience. One per level; the ball, the players, the pickups and the
// screens reach it through `instance`.
class AudioManager : public engine::Component {
  public:
    static engine::Handle<AudioManager> instance;

    static constexpr float kAmbienceVolume = 0.6f;

    using Clip = std::shared_ptr<const engine::AudioClip>;
    Clip button;
    Clip coinAdd;
    Clip coinHit;
    Clip kick;
    Clip failed;
    Clip passed;
    Clip crowedGoal;
    Clip crowedFailed;
    Clip recieveBall;
    Clip groungHit;

    engine::Handle<engine::AudioSource> speaker;  // this entity's own source
    engine::Handle<engine::AudioSource> crowedSpeaker;
    engine::Handle<engine::AudioSource> ambience;

    void Play(const Clip& clip);
    void CoinHit();
    void OnHit();
    void BallKicked(glm::vec3 ignored);
    void muteGamePlaybg(bool mute);
    // What the sound and music switches do to the sources, at a level's start and from the
    // settings panel alike: sound covers the effects and the crowd, music brings the ambience
    // back to its own level rather than to full volume.
    void applySound(bool on);
    void applyMusic(bool on);

    void onWake() override;
    void onEnable() override;
    void onStart() override;

  private:
    void OnReciveBall(PlayerController* receiver, engine::Transform& receiverTrans);
    void OnLevelFailed();
    void levelPasse();
    void click();
    void OnAddCoins();
    void playCrowd(const Clip& clip);
};

}  // namespace velmora
