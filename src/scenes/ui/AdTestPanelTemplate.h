#pragma once

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

// The ad test panel: a persistent canvas with an "ADS" toggle in the top-left corner that opens a
// panel of one button per ad request, the latest log line under them, and the listener that logs
// every ad result. Built only when the developer switch asks for it.
engine::Entity& buildAdTestPanel(engine::Runtime& runtime);

}  // namespace velmora
