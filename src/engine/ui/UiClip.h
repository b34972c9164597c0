#pragma once
#include <string>
#include <vector>

namespace engine {

// One pose of a UI clip at a time into the clip. A clip writes only what its keys carry: a clip
// without alpha keys leaves the element's colour alone.
struct UiClipKey {
    float time = 0.0f;   ///< seconds from the clip's start
    float scale = 1.0f;  ///< uniform local scale
    float angle = 0.0f;  ///< degrees about the screen's normal, counter-clockwise
    float alpha = 1.0f;  ///< 0..1, written to the element's image when the clip has alpha keys
};

// A named animation of a UI element's scale, turn and alpha (a chest's opening, a key's pop).
// Poses between keys are interpolated linearly; a looping clip starts over at its last key.
struct UiClip {
    std::string name;
    bool loop = false;
    bool animatesAlpha = false;
    std::vector<UiClipKey> keys;  // in time order; the last key's time is the clip's length

    float length() const { return keys.empty() ? 0.0f : keys.back().time; }
    // The pose at t seconds; t wraps for a looping clip and holds the last key otherwise.
    UiClipKey sample(double t) const;
};

}  // namespace engine
