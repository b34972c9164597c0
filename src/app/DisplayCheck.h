#pragma once
#include <optional>
#include <string>

namespace velmora::app {

// Why a window asked for could not be seen, or nothing when it can. With no window system to
// reach (a server, a remote shell) SDL falls back to a video driver that draws nowhere, and the
// game would play on unseen until killed. A driver the user chose with SDL_VIDEODRIVER is theirs.
std::optional<std::string> missingDisplay();

}  // namespace velmora::app
