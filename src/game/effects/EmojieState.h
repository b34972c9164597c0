#pragma once

namespace velmora {

// The faces a speech bubble can show; the value is the picture's index in EmojiesSO::sprites.
enum class EmojieState : int { socked = 0, cry = 1, angry = 2, shit = 3, sad = 4, laugh = 5, love = 6, waiting = 7 };

}  // namespace velmora
