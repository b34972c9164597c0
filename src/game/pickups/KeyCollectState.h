#pragma once
#include <cstdint>

// Whether the bonus chest key of a level has been taken.
enum class KeyCollectState : std::int32_t { uncollected = 0, collected = 1 };
