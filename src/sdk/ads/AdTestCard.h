#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace sdk {

// What a stand-in full-screen ad shows and how long.
struct AdCardContent {
    std::string kind;  // "INTERSTITIAL", "REWARDED VIDEO"
    bool rewarded = false;
    double adSeconds = 5.0;
    double closeAfterSeconds = 5.5;
    bool closesByItself = true;  // headless: nobody is there to press the close button
};

// The stand-in's full-screen ad: a clearly labelled test card over the game on a persistent
// canvas above every other, with its kind, a countdown and a close button; a rewarded one says
// when the reward is earned. It counts in real time, as the game is held while it shows.
class AdTestCard : public engine::Component {
  public:
    static constexpr int kSortOrder = 30000;
    static constexpr const char* kCloseButton = "AdCloseButton";

    using Earned = std::function<void()>;
    using Closed = std::function<void(bool earned)>;
    static AdTestCard& open(engine::Runtime& runtime, AdCardContent content, Earned onEarned, Closed onClosed);

    void onStart() override;
    void onFrame() override;
    // What the close button does; a rewarded video closed before its end earns nothing.
    void close();
    bool earned() const { return earned_; }
    bool closed() const { return closed_; }

  private:
    void build();
    void refresh(double elapsed);

    AdCardContent content_;
    Earned onEarned_;
    Closed onClosed_;
    double openedAt_ = 0.0;
    bool earned_ = false;
    bool closed_ = false;
    engine::Text* countdown_ = nullptr;
    engine::Text* reward_ = nullptr;
};

}  // namespace sdk
