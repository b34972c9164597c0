#pragma once
#include <vector>

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

struct SettingsLink;

// The settings panel on its own canvas: a dimmed backdrop that takes every touch, the card with
// the sound, music and vibration switches, one button per link, and a close button. It is built
// hidden; whatever opens it shows the returned "SettingPanel" object.
engine::Entity& buildSettingPanel(engine::Runtime& rt, const std::vector<SettingsLink>& links);

}  // namespace velmora
