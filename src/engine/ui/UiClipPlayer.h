#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiClip.h"

namespace engine {

// Plays named clips on its UI element, one at a time, in scaled time: the states a chest's
// animator switches between, or a key icon's single pop. Playing a clip starts it from its
// first key; `speed` 0 freezes the pose where it is, and disabling the player stops it there.
class UiClipPlayer : public Component {
  public:
    std::vector<UiClip> clips;
    float speed = 1.0f;
    std::string defaultClip;    // what play() with no name plays
    bool playOnEnable = false;  // start defaultClip whenever the element is shown

    // Starts the named clip from its beginning; an unknown name logs an error naming the
    // element and the clips it has, and leaves the current clip playing.
    void play(const std::string& clip);
    void play() { play(defaultClip); }
    const std::string& current() const { return current_; }
    double clipTime() const { return time_; }
    // A non-looping clip has reached its last key (or no clip was ever played).
    bool finished() const;

    void onEnable() override;
    void onFrame() override;

  private:
    const UiClip* find(const std::string& name) const;
    void applyPose();

    std::string current_;
    double time_ = 0.0;
};

}  // namespace engine
