#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace velmora {

class AudioManager;

// The settings screen: the sound, music and vibration switches, kept in the settings store, and
// the links. Sound and music act at once through the level's audio manager; vibration is only
// stored, and every haptic reads it. Each switch's "off" mark shows while it is off.
class SettingPanel : public engine::Component {
  public:
    engine::Handle<engine::Entity> soundImage;
    engine::Handle<engine::Entity> musicImage;
    engine::Handle<engine::Entity> vibrationImage;
    engine::Handle<engine::Entity> rateButton;  // shown while the rate-us prompt is still allowed
    engine::Handle<AudioManager> audio;         // the level's, taken when the panel first opens

    void onStart() override;
    void onEnable() override;

    void SoundOnOffBtn();
    void MusicOnOffBtn();
    void vibrationBtn();
    // Links stay inside the game: the address that would open is logged and traced.
    void OpenURL(const std::string& url);
    // The rate-us prompt, through the ad layer, which shows it only until the player has rated.
    void RateUs();
    // The panel's close button: click feedback, then the panel hides.
    void ClosePanel();

    const engine::OpTable* operations() const override;

  private:
    // One of the two audio switches: where it is stored, what it does to the sources, its mark.
    struct AudioSwitch {
        const char* operation;
        int (*read)();
        void (*write)(int);
        void (AudioManager::*apply)(bool);
        engine::Handle<engine::Entity> mark;
    };
    void toggleAudio(const AudioSwitch& sw);
    void clickFeedback();
    static void showMark(const engine::Handle<engine::Entity>& mark, bool off);
};

}  // namespace velmora
