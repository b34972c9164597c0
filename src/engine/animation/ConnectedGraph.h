#pragma once
#include <string>

#include "engine/animation/AnimatorGraph.h"

namespace engine {

// For a graph that play drives only through its parameters (never by jumping to a state): throws
// AssetError naming `file` and the field when a state cannot be reached from the default state,
// or when no reachable transition or blend reads a parameter, so that setting it changes nothing.
// A file whose transitions were lost fails here instead of soft-locking play at the first pass.
void requireConnectedGraph(const AnimatorGraph& graph, const std::string& file);

}  // namespace engine
