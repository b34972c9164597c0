#pragma once
#include <string>
#include <vector>

namespace velmora {

// One header of the level-complete screen: a banner picture and the words written across it
// (the procedural sprites carry shapes, not lettering).
struct HeaderSprite {
    std::string sprite;
    std::string caption;
};

// The level-complete screen's header pictures; one is picked at random each time it opens.
struct LevelCompleteSprites {
    std::vector<HeaderSprite> sprites;  ///< at least one
};

}  // namespace velmora
