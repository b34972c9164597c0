/*
 * Checks the game's bookkeeping by pairing trace events with each other and with the stored
 * balances. scan() turns new lines into open requests, reward counts and sums of coins and keys,
 * and checkBalances() then compares those sums with what the player holds, so it has to follow the
 * scan of the same frame. levelStarted() sets a new base for each level, and finish() settles what
 * is left open. Each fault raises a counter and adds a report.
 */
#include "levelrun/SoakWatchdog.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace velmora {

namespace {
bool isRewardedAnswer(const std::string& event) {
    return event == "gaveRewardMethod" || event == "cancelRewardedAdMethod" || event == "noRewardedVideoMethod";
}
}  // namespace

// Reports carry the time of the latest scan() or finish(), not one read from the trace line.
void SoakWatchdog::report(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "t=%.2f ", now_);
    reports_.push_back(at + what);
}

void SoakWatchdog::softLock(const std::string& what) {
    ++softLocks_;
    report("soft-lock: " + what);
}

void SoakWatchdog::scan(const std::vector<std::string>& lines, std::size_t first, double now) {
    now_ = now;
    for (std::size_t i = first; i < lines.size(); ++i) line(lines[i]);
    // New lines are read first, so an answer in this batch still closes its request. A request
    // waiting exactly 40 s stays open; one past that is counted once and dropped.
    for (auto it = open_.begin(); it != open_.end();) {
        if (now - it->since <= kAnswerSeconds) {
            ++it;
            continue;
        }
        ++unanswered_;
        report("a rewarded request got no answer");
        it = open_.erase(it);
    }
}

void SoakWatchdog::line(const std::string& text) {
    // Most lines are play; only parse those the checks are about.
    if (text.find("Reward") == std::string::npos && text.find("ShowAd") == std::string::npos &&
        text.find("oins") == std::string::npos && text.find("purchase") == std::string::npos &&
        text.find("OnLevelCompletePanel") == std::string::npos)
        return;
    const nlohmann::json e = nlohmann::json::parse(text, nullptr, false);
    if (!e.is_object()) return;
    const std::string event = e.value("event", "");
    if (event == "ShowAd" && e.value("type", "") == "REWARDED") {
        ++requests_;
        open_.push_back({now_});
    } else if (isRewardedAnswer(event)) {
        if (open_.empty()) {
            ++overAnswered_;
            report("a second answer to a rewarded request: " + event);
        } else {
            // Answers are matched to requests by order alone, so each closes the oldest one open.
            open_.erase(open_.begin());
        }
        if (event == "gaveRewardMethod") ++rewardsAnswered_;
    } else if (event == "GiveReward") {
        // Grants may not outnumber earned videos within a level: one video followed by two grants
        // gives 2 > 1 and a report.
        if (++rewardsGranted_ > rewardsAnswered_) {
            ++doubleCredits_;
            report("a reward granted with no video that earned it");
        }
    } else if (event == "OnLevelCompletePanel") {
        panelShown_ = true;
        paidThisScreen_.clear();
    } else if (event == "coinsCredited") {
        creditedSinceReading_ += e.value("amount", 0LL);
        // Each payer pays once per level-complete screen: the screen itself one way off it (its
        // continue, a video's coins or the bonus), the multiplier offer, each chest, each gift card.
        if (panelShown_) {
            // A chest or card number replaces the source as the payer's name, so two different
            // chests may both pay on one screen but the same chest may not.
            std::string payer = e.value("source", std::string("screen"));
            if (e.contains("chest")) payer = "chest " + e["chest"].dump();
            if (e.contains("card")) payer = "card " + e["card"].dump();
            if (!paidThisScreen_.insert(payer).second) {
                ++doubleCredits_;
                report("the level-complete screen's " + payer + " paid twice");
            }
        }
    } else if (event == "give3xKeysReward") {
        keysLeft_ += static_cast<int>(e.value("keys", 0LL));  // a video's keys, on top of the level's
    } else if (event == "keysCredited" && e.contains("granted")) {
        keysLeft_ += static_cast<int>(e.value("granted", 0LL));
    } else if (event == "purchase") {
        spentSinceReading_ += e.value("price", 0LL);
    }
}

void SoakWatchdog::checkBalances(int coins, int keys) {
    // With 100 coins, 50 credited and 30 spent, the new balance may be 120, or 100 if it has not
    // moved; 150 is reported.
    const long long expected = static_cast<long long>(coins_) + creditedSinceReading_ - spentSinceReading_;
    if (coins != coins_ && coins != expected) {
        ++doubleCredits_;
        report("coins moved from " + std::to_string(coins_) + " to " + std::to_string(coins) + ", grants say " +
               std::to_string(expected));
    }
    // The sums are cleared at every reading, so a grant cannot account for a coin change seen at a
    // later one.
    creditedSinceReading_ = spentSinceReading_ = 0;
    coins_ = coins;
    if (keys > keys_) {
        if (keys - keys_ > keysLeft_) {
            ++doubleCredits_;
            report("keys rose from " + std::to_string(keys_) + " to " + std::to_string(keys) + " with " +
                   std::to_string(keysLeft_) + " left to take");
        }
        // Each rise uses up part of the level's allowance: with 3 left, going from 1 key to 2
        // leaves 2. A fall in keys only moves the base.
        keysLeft_ = std::max(0, keysLeft_ - (keys - keys_));
    }
    keys_ = keys;
}

// Open requests are kept, so their waiting time runs on across the scene load, while a video
// earned in the last level cannot back a grant in this one.
void SoakWatchdog::levelStarted(int coins, int keys, int keysInLevel) {
    panelShown_ = false;
    paidThisScreen_.clear();
    rewardsAnswered_ = rewardsGranted_ = 0;
    creditedSinceReading_ = spentSinceReading_ = 0;
    coins_ = coins;
    keys_ = keys;
    keysLeft_ = keysInLevel;
}

void SoakWatchdog::finish(double now) {
    now_ = now;
    // Whatever is still open counts here, even if its 40 s are not over.
    for (std::size_t i = 0; i < open_.size(); ++i) {
        ++unanswered_;
        report("a rewarded request was still unanswered at the end");
    }
    open_.clear();
}

}  // namespace velmora
