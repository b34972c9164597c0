/*
 * Keeps three stored switches, the marks that show them as off, and the audio in step. Starting
 * the panel fills in missing audio switches, silences what is stored as off and sets the marks.
 * Each press then reads the store again and flips what it finds, so the panel holds no copy of a
 * switch that could go stale.
 */
#include "game/screens/SettingPanel.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "game/feedback/AudioManager.h"
#include "game/level/GameManager.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "store/GameConstants.h"

namespace velmora {

void SettingPanel::onStart() {
    audio = AudioManager::instance;
    // A switch never stored is written as 1, so that it is not taken for one turned off. Only a
    // stored value of 0 or below is passed to the audio here; a positive one applies nothing.
    if (!GameConstants::IsMusicSet()) {
        GameConstants::SetBgmusic(1);
    } else if (GameConstants::GetBgMusic() <= 0) {
        if (audio) audio->applyMusic(false);
    }
    if (!GameConstants::isSoundSet()) {
        GameConstants::SetSound(1);
    } else if (GameConstants::GetSound() <= 0) {
        if (audio) audio->applySound(false);
    }
    showMark(musicImage, GameConstants::GetBgMusic() <= 0);
    showMark(soundImage, GameConstants::GetSound() <= 0);
    // The mark follows the stored switch from the first look, not the scene's default.
    showMark(vibrationImage, GameConstants::GetVubration() != 1);
}

void SettingPanel::onEnable() {
    // Offered until the player has rated; then the button would only do nothing.
    if (rateButton) rateButton->setActive(AdConstants::shouldDisplayRateMenu());
}

void SettingPanel::RateUs() {
    clickFeedback();
    runtime().emit("RateUs");
    // The ad layer opens the dialog; a game scene started on its own has none.
    if (AdController* ads = AdController::instance.get()) ads->PromptRateMenu();
}

void SettingPanel::showMark(const engine::Handle<engine::Entity>& mark, bool off) {
    if (mark) mark->setActive(off);
}

void SettingPanel::clickFeedback() {
    if (GameManager* gm = GameManager::instance.get()) gm->OnButtonClicked();
}

// The new state comes from the stored value: 1 gives on = false, which applies false, shows the
// mark and writes 0; 0 or below turns it on and writes 1.
void SettingPanel::toggleAudio(const AudioSwitch& sw) {
    clickFeedback();
    const bool on = sw.read() <= 0;
    // Without an audio manager only this call is skipped; the mark and the stored switch still
    // change.
    if (audio) (audio.get()->*sw.apply)(on);
    showMark(sw.mark, !on);
    sw.write(on ? 1 : 0);
    runtime().emit(sw.operation, {{"value", on ? 1 : 0}});
}

void SettingPanel::SoundOnOffBtn() {
    toggleAudio(
        {"SoundOnOffBtn", &GameConstants::GetSound, &GameConstants::SetSound, &AudioManager::applySound, soundImage});
}

void SettingPanel::MusicOnOffBtn() {
    toggleAudio({"MusicOnOffBtn", &GameConstants::GetBgMusic, &GameConstants::SetBgmusic, &AudioManager::applyMusic,
                 musicImage});
}

void SettingPanel::vibrationBtn() {
    // Only exactly 1 counts as on, where the audio switches take any positive value: a stored 2
    // shows as off and the next press writes 1.
    const bool on = GameConstants::GetVubration() != 1;
    GameConstants::SetVibration(on ? 1 : 0);
    showMark(vibrationImage, !on);
    runtime().emit("vibrationBtn", {{"value", on ? 1 : 0}});
}

void SettingPanel::OpenURL(const std::string& url) {
    // An empty address ends here with a warning, so no OpenURL event is emitted for it.
    if (url.empty()) {
        engine::Log::warning("URL is empty. Set a valid URL in the Inspector.");
        return;
    }
    engine::Log::info("Would open " + url + " (links open nothing outside the game)");
    runtime().emit("OpenURL", {{"url", url}});
}

void SettingPanel::ClosePanel() {
    clickFeedback();
    entity().setActive(false);
    runtime().emit("panelHidden", {{"panel", entity().name()}});
}

const engine::OpTable* SettingPanel::operations() const {
    // Built on the first call and shared by all panels, so it holds member pointers and nothing of
    // one instance.
    static const engine::OpTable table = engine::OpTable::of<SettingPanel>({
        {"SoundOnOffBtn", &SettingPanel::SoundOnOffBtn},
        {"MusicOnOffBtn", &SettingPanel::MusicOnOffBtn},
        {"vibrationBtn", &SettingPanel::vibrationBtn},
        {"OpenURL", &SettingPanel::OpenURL},
        {"ClosePanel", &SettingPanel::ClosePanel},
        {"RateUs", &SettingPanel::RateUs},
    });
    return &table;
}

}  // namespace velmora
