/*
 * Looks a preset up by name and spreads its pulses over time. A play sends the pulses without
 * delay to the device at once and queues the others with a due time on the module's own clock,
 * which the frame callback advances before it sends what has come due. Without an open device a
 * play ends after the journal entry and a log line, and nothing is queued.
 */
#include "engine/haptics/HapticsModule.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

HapticsModule::HapticsModule() {
    // Impacts are single pulses graded by strength and length; the notifications are short
    // rhythms a player can tell apart without looking.
    const HapticPreset defaults[] = {
        {"Selection", {{0.0f, 0.35f, 0.015f}}},
        {"LightImpact", {{0.0f, 0.4f, 0.03f}}},
        {"MediumImpact", {{0.0f, 0.65f, 0.04f}}},
        {"HeavyImpact", {{0.0f, 1.0f, 0.06f}}},
        {"RigidImpact", {{0.0f, 0.9f, 0.02f}}},
        {"SoftImpact", {{0.0f, 0.5f, 0.08f}}},
        {"Success", {{0.0f, 0.5f, 0.04f}, {0.1f, 0.8f, 0.06f}}},
        {"Warning", {{0.0f, 0.8f, 0.06f}, {0.15f, 0.5f, 0.05f}}},
        {"Failure", {{0.0f, 0.8f, 0.05f}, {0.1f, 0.8f, 0.05f}, {0.2f, 1.0f, 0.08f}}},
    };
    // Going through definePreset means a later definition under one of these names replaces the
    // default.
    for (const auto& p : defaults) definePreset(p);
}

HapticsModule::~HapticsModule() { closeDevice(); }

void HapticsModule::setEnabled(bool on) {
    enabled_ = on;
    if (!on) {
        // rumble does not look at enabled_, so pulses left in the queue would still fire after the
        // switch went off.
        pending_.clear();
        if (device_) SDL_HapticRumbleStop(device_);
    }
}

const HapticPreset* HapticsModule::preset(std::string_view name) const {
    auto it = presets_.find(name);
    return it == presets_.end() ? nullptr : &it->second;
}

void HapticsModule::definePreset(HapticPreset preset) {
    std::string name = preset.name;
    // Redefining a name assigns into the existing map node, so a pointer handed out by preset
    // stays valid and sees the new pulses.
    presets_[name] = std::move(preset);
}

bool HapticsModule::play(std::string_view name) {
    if (!enabled_) return false;
    const HapticPreset* p = preset(name);
    if (!p) {
        Log::warning("Haptic: unknown preset '" + std::string(name) + "'");
        return false;
    }
    journal_.push_back(p->name);
    if (!device_) {
        Log::info("Haptic: " + p->name);
        return true;
    }
    pending_.clear();  // a new pattern replaces the rest of the previous one
    // With clock_ at 10, "Success" sends its first pulse now and queues the second for 10.1.
    for (const auto& pulse : p->pulses) {
        if (pulse.delay <= 0.0f)
            rumble(pulse);
        else
            pending_.push_back({clock_ + pulse.delay, pulse});
    }
    return true;
}

void HapticsModule::onFrame(Runtime& runtime, double) {
    clock_ += runtime.time().realDelta;
    // Pulses still in the future move to the front and the due ones to the back. The stable form
    // keeps both groups in queue order, so a long frame that covers two pulses sends them in
    // sequence.
    auto due = std::stable_partition(pending_.begin(), pending_.end(), [this](const Due& d) { return d.at > clock_; });
    for (auto it = due; it != pending_.end(); ++it) rumble(it->pulse);
    pending_.erase(due, pending_.end());
}

void HapticsModule::rumble(const HapticPreset::Pulse& pulse) {
    if (!device_) return;
    const auto ms = static_cast<Uint32>(std::lround(pulse.duration * 1000.0f));
    SDL_HapticRumblePlay(device_, std::clamp(pulse.strength, 0.0f, 1.0f), ms);
}

bool HapticsModule::openDevice() {
    if (device_) return true;
    if (!SDL_WasInit(SDL_INIT_HAPTIC) || SDL_NumHaptics() <= 0) return false;
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (!h) return false;
    // device_ is set only after rumble has been initialised, so a non-null device_ can be played
    // on directly. A handle that fails here is closed, as nothing else would hold it.
    if (SDL_HapticRumbleSupported(h) != SDL_TRUE || SDL_HapticRumbleInit(h) != 0) {
        SDL_HapticClose(h);
        return false;
    }
    device_ = h;
    return true;
}

void HapticsModule::closeDevice() {
    if (!device_) return;
    SDL_HapticRumbleStop(device_);
    SDL_HapticClose(device_);
    device_ = nullptr;
    pending_.clear();
}

}  // namespace engine
