#include "scenes/MatchExtras.h"

namespace velmora {

void buildMatchExtras(engine::Runtime&, std::shared_ptr<LevelContext>) {}

}  // namespace velmora
