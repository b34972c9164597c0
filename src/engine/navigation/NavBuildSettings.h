#pragma once

namespace engine {

// How a navigation mesh is baked and how large its crowd is. Distances in world units.
struct NavBuildSettings {
    float cellSize = 0.3f;     // horizontal voxel size: finer follows edges closer, bakes slower
    float cellHeight = 0.2f;   // vertical voxel size
    float agentRadius = 0.5f;  // walkable area is shrunk by this much from every wall and obstacle
    float agentHeight = 2.0f;  // clearance an agent needs under overhangs
    float agentClimb = 0.4f;   // step height an agent walks up
    float maxSlope = 45.0f;    // degrees
    int maxAgents = 64;
    float maxAgentRadius = 2.0f;  // largest agent radius the crowd plans avoidance for
};

}  // namespace engine
