/*
 * Forwards index and value unchanged to GameConstants, which keeps each animation under its own
 * key.
 */
#include "store/AnimationData.h"

#include "store/GameConstants.h"

namespace velmora {

void AnimationData::SetData(int index, int val) { GameConstants::SetAnimation(index, val); }
int AnimationData::GetData(int index) { return GameConstants::GetAnimation(index); }

}  // namespace velmora
