/*
 * Plays the game's sounds in answer to events from the ball, the game manager and the
 * level-complete screen. Waking finds the speaker, enabling subscribes the handlers, and starting
 * applies the saved sound and music settings. Effects go through the entity's own speaker, crowd
 * reactions through a second one, and the ambience has a separate volume; a missing source or clip
 * is skipped silently.
 */
#include "game/feedback/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "game/ball/BallController.h"
#include "game/level/GameManager.h"
#include "game/screens/LevelCompleteScript.h"
#include "store/GameConstants.h"

namespace velmora {

engine::Handle<AudioManager> AudioManager::instance;

void AudioManager::onWake() {
    // A destroyed previous level's manager reads as empty, so the new scene's copy takes over.
    if (!instance) instance = this;
    speaker = entity().get<engine::AudioSource>();
}

void AudioManager::onEnable() {
    subscriptions().add(BallController::onGrabtheball, this, &AudioManager::OnReciveBall);
    subscriptions().add(BallController::kickEvent, this, &AudioManager::BallKicked);
    subscriptions().add(BallController::Onfailed, this, &AudioManager::OnLevelFailed);
    subscriptions().add(BallController::Onpassed, this, &AudioManager::levelPasse);
    subscriptions().add(GameManager::ButtonClicke, this, &AudioManager::click);
    subscriptions().add(LevelCompleteScript::addCoins, this, &AudioManager::OnAddCoins);
}

// With no saved sound setting, the choice is stored as on and the volumes are left alone;
// otherwise they become 0 or 1. Music without a saved setting counts as on, but nothing is stored
// for it.
void AudioManager::onStart() {
    if (GameConstants::isSoundSet())
        applySound(GameConstants::GetSound() > 0);
    else
        GameConstants::SetSound(1);  // the scene's volumes stand
    applyMusic(!GameConstants::IsMusicSet() || GameConstants::GetBgMusic() > 0);
}

void AudioManager::applySound(bool on) {
    const float v = on ? 1.0f : 0.0f;
    if (crowedSpeaker) crowedSpeaker->setVolume(v);
    if (speaker) speaker->setVolume(v);
}

// Switching on restores kAmbienceVolume rather than full volume, so the ambience keeps its own
// level.
void AudioManager::applyMusic(bool on) {
    if (ambience) ambience->setVolume(on ? kAmbienceVolume : 0.0f);
}

void AudioManager::Play(const Clip& clip) {
    if (speaker && clip) speaker->playOneShot(clip);
}

void AudioManager::playCrowd(const Clip& clip) {
    if (crowedSpeaker && clip) crowedSpeaker->playOneShot(clip);
}

void AudioManager::CoinHit() { Play(coinHit); }
void AudioManager::OnHit() { Play(groungHit); }
void AudioManager::BallKicked(glm::vec3) { Play(kick); }

// Uses the mute flag instead of the volume, so the level chosen by applyMusic is not overwritten.
void AudioManager::muteGamePlaybg(bool mute) {
    if (ambience) ambience->setMute(mute);
}

void AudioManager::OnReciveBall(PlayerController*, engine::Transform&) { Play(recieveBall); }

// The two sounds go to different speakers, so the crowd's reaction plays alongside the result
// sound.
void AudioManager::OnLevelFailed() {
    Play(failed);
    playCrowd(crowedFailed);
}

void AudioManager::levelPasse() {
    Play(passed);
    playCrowd(crowedGoal);
}

void AudioManager::click() { Play(button); }
void AudioManager::OnAddCoins() { Play(coinAdd); }

}  // namespace velmora
