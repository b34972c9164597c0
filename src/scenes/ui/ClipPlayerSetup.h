#pragma once
#include <string>
#include <vector>

#include "engine/ui/UiClip.h"
#include "engine/ui/UiClipPlayer.h"

namespace velmora::ui {

// Gives a UI element its clips. The first is what play() with no name plays; with autoplay it
// also starts whenever the element is shown.
engine::UiClipPlayer& clipPlayer(engine::Entity& e, std::vector<engine::UiClip> clips, bool autoplay = false);

}  // namespace velmora::ui
