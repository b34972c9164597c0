#include "RoundPlan.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace killstore {

namespace fs = std::filesystem;

namespace {

// After a level's last swipe: the pass comes within about ten seconds (a long run onto the ball
// takes 7.5 s on one level) and the level-complete screen five after that.
constexpr double kScreenAfterLastSwipe = 16.0;
// Continue pays the coins (2 s of counting) and reloads under a 1 s fade; from the level shown as
// 5 the gift bar fills for 2 s first.
constexpr double kEndAfterNext = 3.5;
constexpr double kEquipAfterNext = 5.0;
// A plain start passes the consent scene and the services scene; the game scene is up at 5.05 s.
constexpr double kShopButtonAt = 6.0;
// A rewarded video plays for 5 s and closes half a second later; the next one loads in 2 s.
constexpr double kVideoSeconds = 8.0;
constexpr int kLevels = 40;
// The skins button shows from the level shown as 4.
constexpr int kFirstShopLevel = 3;
// From the stored level 4 on, a won level's continue leads through the gift bar.
constexpr int kFirstGiftBarLevel = 4;
constexpr int kChests = 6, kGiftCards = 9;
// Enough for any three purchases on the shop's first page (900 coins at most each).
constexpr int kShoppingCoins = 3000;

int pick(std::mt19937_64& random, int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

nlohmann::json tap(double t, const std::string& button) { return {{"t", t}, {"tap", button}}; }

// The shop's football positions of one way of obtaining them ("purchase", "video", "gift").
std::vector<int> footballs(const fs::path& assets, const std::string& type, int below) {
    std::ifstream in(assets / "ui" / "shop.json");
    const nlohmann::json shop = nlohmann::json::parse(in);
    std::vector<int> out;
    const auto& list = shop.at("footballs");
    for (int i = 1; i < std::min<int>(below, static_cast<int>(list.size())); ++i)
        if (list[static_cast<std::size_t>(i)].value("type", "") == type) out.push_back(i);
    return out;
}

// The stored winning input of `level`; `last` is the time of its last swipe.
nlohmann::json solution(const fs::path& assets, int level, double& last) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.json", level + 1);
    std::ifstream in(assets / "solutions" / name);
    nlohmann::json script = nlohmann::json::parse(in);
    last = 0.0;
    for (const auto& swipe : script.at("swipes")) last = std::max(last, swipe.at("t").get<double>());
    return script;
}

void playLevel(RoundPlan& p, const fs::path& assets, std::mt19937_64& random, int fromLevel) {
    p.level = pick(random, fromLevel, kLevels - 1);
    double last = 0.0;
    p.input = solution(assets, p.level, last);
    p.args = {"--headless", "--scene", "MainMenu", "--level", std::to_string(p.level)};
    p.screensFrom = last + kScreenAfterLastSwipe;
}

void shop(RoundPlan& p, const fs::path& assets, const engine::SettingsStore& store, std::mt19937_64& random,
          bool video) {
    p.level = pick(random, kFirstShopLevel, kLevels - 1);
    // A plain start: the rewarded videos come from the services scene.
    p.args = {"--headless", "--level", std::to_string(p.level)};
    if (store.getInt("coins") < kShoppingCoins) p.start.emplace_back("coins", kShoppingCoins);
    nlohmann::json taps = nlohmann::json::array({tap(kShopButtonAt, "CustomizeBtn")});
    double t = kShopButtonAt + 1.0;
    p.screensFrom = t;
    // A card tapped is one the player does not own yet, unless it is worn: it is bought or won,
    // and a card tapped twice is worn again.
    auto card = [&](const std::vector<int>& from) {
        const int item = from[static_cast<std::size_t>(pick(random, 0, static_cast<int>(from.size()) - 1))];
        const std::string key = "football" + std::to_string(item);
        const bool reset = std::any_of(p.start.begin(), p.start.end(), [&](const auto& s) { return s.first == key; });
        if (store.getInt(key) == 1 && !reset) p.start.emplace_back(key, 0);
        return "Card" + std::to_string(item);
    };
    if (video) {
        taps.push_back(tap(t, card(footballs(assets, "video", 8))));
        t += kVideoSeconds;
    }
    const std::vector<int> buyable = footballs(assets, "purchase", 8);
    for (int i = video ? 1 : 0; i < 3; ++i, t += 1.0) taps.push_back(tap(t, card(buyable)));
    taps.push_back(tap(t, "ShopCloseBtn"));
    p.input = {{"swipes", nlohmann::json::array()}, {"taps", taps}};
    p.seconds = t + 1.0;
}

// Three keys, a won level, the chest button, then three of the screen's chests or cards.
void chestScreen(RoundPlan& p, const fs::path& assets, std::mt19937_64& random, bool cards) {
    playLevel(p, assets, random, 0);
    p.start.emplace_back("CollectedRewardKeys", 3);
    p.giftCardsGame = cards;
    double t = p.screensFrom;
    p.input["taps"] = nlohmann::json::array({tap(t, "ChestBoxButton")});
    std::vector<int> order(cards ? kGiftCards : kChests);
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), random);
    // A chest opens at once; a card flips for 1 s and ignores presses meanwhile.
    const double apart = cards ? 1.3 : 0.6;
    t += 1.0;
    for (int i = 0; i < 3; ++i, t += apart)
        p.input["taps"].push_back(tap(t, (cards ? "GiftCard" : "ChestBox") + std::to_string(order[i])));
    // The way out shows 1 s after the last key is spent.
    t += 1.0;
    p.input["taps"].push_back(tap(t, cards ? "NoThanksBtn" : "ChestContinueBtn"));
    p.seconds = t + kEndAfterNext;
}

void giftBar(RoundPlan& p, const fs::path& assets, const engine::SettingsStore& store, std::mt19937_64& random) {
    playLevel(p, assets, random, kFirstGiftBarLevel);
    p.start.emplace_back("fillammount", 0.75);
    // The bar works towards a gift football still locked: when every one is owned, one is locked again.
    const std::vector<int> gifts = footballs(assets, "gift", 1 << 20);
    const bool locked = std::any_of(gifts.begin(), gifts.end(),
                                    [&](int i) { return store.getInt("football" + std::to_string(i)) == 0; });
    if (!locked)
        p.start.emplace_back(
            "football" +
                std::to_string(gifts[static_cast<std::size_t>(pick(random, 0, static_cast<int>(gifts.size()) - 1))]),
            0);
    p.input["taps"] =
        nlohmann::json::array({tap(p.screensFrom, "NextBtn"), tap(p.screensFrom + kEquipAfterNext, "EquipBtn")});
    p.seconds = p.screensFrom + kEquipAfterNext + kEndAfterNext;
}

}  // namespace

const std::vector<std::string>& RoundPlan::kinds() {
    static const std::vector<std::string> all{"play", "shop", "video", "chest", "giftBar", "giftCards"};
    return all;
}

RoundPlan RoundPlan::make(const std::string& kind, const fs::path& assets, const engine::SettingsStore& store,
                          std::mt19937_64& random) {
    RoundPlan p;
    p.kind = kind;
    if (kind == "shop" || kind == "video") {
        shop(p, assets, store, random, kind == "video");
    } else if (kind == "chest" || kind == "giftCards") {
        chestScreen(p, assets, random, kind == "giftCards");
    } else if (kind == "giftBar") {
        giftBar(p, assets, store, random);
    } else {
        playLevel(p, assets, random, 0);
        p.input["taps"] = nlohmann::json::array({tap(p.screensFrom, "NextBtn")});
        p.seconds = p.screensFrom + kEndAfterNext;
        p.screensFrom = 0.0;
    }
    return p;
}

}  // namespace killstore
