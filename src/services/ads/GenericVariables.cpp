/*
 * Puts the pacing values back to 0 on a process-state reset.
 */
#include "services/ads/GenericVariables.h"

#include "engine/core/ProcessState.h"

namespace {
const engine::ProcessState::Registration kProcessState("GenericVariables", &GenericVariables::reset);
}  // namespace
