/*
 * Adds a clip player to an entity and moves the given clips into it.
 */
#include "scenes/ui/ClipPlayerSetup.h"

namespace velmora::ui {

engine::UiClipPlayer& clipPlayer(engine::Entity& e, std::vector<engine::UiClip> clips, bool autoplay) {
    auto& player = e.add<engine::UiClipPlayer>();
    player.clips = std::move(clips);
    // Reads player.clips because clips has been moved from; an empty list leaves the default name
    // untouched.
    if (!player.clips.empty()) player.defaultClip = player.clips.front().name;
    player.playOnEnable = autoplay;
    return player;
}

}  // namespace velmora::ui
