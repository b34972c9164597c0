#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/AnimatorGraph.h"
#include "engine/data/AssetError.h"

namespace engine {

// Reads an animator graph from JSON. Every problem throws AssetError naming the file, the
// field and the reason. Layout:
//   parameters: [{name, type: bool|float|int|trigger, default?}]
//   clips: [{name, length, loop?, events?: [{time, operation, int? | string?}],
//            bones?: {boneName: [{time, rotation: [x,y,z] degrees, position?: [x,y,z]}]},
//            rootMotion?: {velocity: [x,y,z]} | {displacement: [{time, position}]}}]
//   states: [{name, clip | blend: {type: 1d|2d, parameter | x+y, motions: [{clip, threshold | at}]},
//             speed?, loop?}]
//   defaultState?: name (the first state otherwise)
//   transitions?: [{from: name | "any state", to, conditions?: [{parameter, is, value?}],
//                   hasExitTime?, exitTime?, duration?}]
//   `is`: true|false (bool), greater|less (float, int), equals|notEqual (int), trigger (trigger).
class AnimatorGraphLoader {
  public:
    static std::shared_ptr<const AnimatorGraph> fromFile(const std::filesystem::path& file);
    static std::shared_ptr<const AnimatorGraph> fromText(const std::string& text, const std::string& name);
};

}  // namespace engine
