/*
 * Clears the registered direct formats on a process-state reset, leaving no old pointer.
 */
#include "services/ads/DirectAdFormats.h"

#include "engine/core/ProcessState.h"

namespace {
const engine::ProcessState::Registration kProcessState("DirectAdFormats", [] { DirectAdFormats::setLive(nullptr); });
}  // namespace
