#pragma once
#include <string>

#include "engine/core/NamedOps.h"

namespace engine {

// A named operation a clip calls when playback passes `time` (seconds into the clip).
struct ClipEvent {
    float time = 0.0f;
    std::string operation;
    OpArg argument;  // none, an int or a text
};

}  // namespace engine
