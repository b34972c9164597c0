#pragma once

namespace velmora {

// What every pickup does for the senses: the coin sound and a light haptic tap.
void playPickupFeedback();

}  // namespace velmora
