#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace engine {

// Scripted pointer input for headless runs and tools: a JSON object with optional "samples"
// ({"t", "x", "y", "down"}, or {"t", "tap": name}) and "swipes" ({"t", "points": [[x, y], ...],
// "duration"}); "taps" may list taps apart. A sample {"t", "app": "background"} or "foreground" sends
// the app out and brings it back (appStates). A tap presses the centre of the first active, visible
// UI element of that name and releases one frame later, through the real pointer path.
// Times are real seconds since start (the run clock, which the trace's "t" also counts and which
// goes on while an ad holds the game), positions screen pixels. Swipes become a press at the
// first point, moves along the path at a steady speed, and a release at the last point.
class InputScript {
  public:
    // Spacing of the moves a swipe expands into: one per headless frame.
    static constexpr double kSwipeStep = 1.0 / 60.0;

    // Throws AssetError naming the file, the field and the reason.
    static std::vector<PointerSample> load(const std::filesystem::path& file);
    static std::vector<PointerSample> parse(const std::string& text, const std::string& name);
    // The "app" entries of a script, in time order; the same errors as load.
    static std::vector<AppStateChange> loadAppStates(const std::filesystem::path& file);
    static std::vector<AppStateChange> parseAppStates(const std::string& text, const std::string& name);

    static std::vector<PointerSample> expandSwipe(double start, const std::vector<glm::vec2>& points, double duration);
};

}  // namespace engine
