#pragma once
#include "engine/core/Entity.h"

namespace velmora {

class EmojiDilaugeScript;

// The speech bubble over a player's head; both parts rest at scale 0 between pop-ups.
EmojiDilaugeScript& buildEmojiBubble(engine::Runtime& rt, engine::Entity& player, float height = 2.5f);

}  // namespace velmora
