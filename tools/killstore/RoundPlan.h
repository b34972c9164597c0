#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/SettingsStore.h"

namespace killstore {

// One round of the kill run: how the game is started, the taps it plays, and the values the run
// stores first so the screens have something to do (coins to spend, three keys, a gift bar near
// full). Kinds: "play" (a level won with its stored input, then continue), "shop" (purchases and
// equips), "video" (an item unlocked by a rewarded video), "chest" (the chest room), "giftBar"
// (the gift football filled, unlocked and equipped) and "giftCards".
struct RoundPlan {
    static const std::vector<std::string>& kinds();

    std::string kind;
    int level = 0;                                              // the stored level it starts on
    std::vector<std::string> args;                              // the game's options, but the output files
    nlohmann::json input;                                       // the scripted input
    double seconds = 0.0;                                       // the game seconds it runs for
    double screensFrom = 0.0;                                   // when its first screen tap comes
    std::vector<std::pair<std::string, nlohmann::json>> start;  // stored before the game starts
    bool giftCardsGame = false;  // played by the copy of the game whose chest-box panel holds the gift cards

    // A round of `kind`; `store` is the data folder's store as the last round left it.
    static RoundPlan make(const std::string& kind, const std::filesystem::path& assets,
                          const engine::SettingsStore& store, std::mt19937_64& random);
};

}  // namespace killstore
