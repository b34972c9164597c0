#pragma once
#include "engine/core/Component.h"
#include "game/data/Tuning.h"

namespace velmora {

// A plain camera placed behind the kicker, looking where the kicker faces, each time a kicker
// takes position (and for the level's first kicker).
class KickerCamera : public engine::Component {
public:
    CameraTuning tuning;

    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

private:
    void placeBehind(engine::Transform& kicker);
    void onTakingPosition(engine::Transform& kicker);
    bool placed_ = false;
};

}  // namespace velmora
