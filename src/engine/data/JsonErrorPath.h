#pragma once
#include <string>

namespace engine {

// The field path ("mates[2].position") at which `text` stops being valid JSON, found by a second,
// streaming pass over it; empty when the fault is before any field or the text is valid.
std::string jsonErrorPath(const std::string& text);

}  // namespace engine
