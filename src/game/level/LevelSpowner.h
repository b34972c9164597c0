#pragma once
#include <vector>

#include <memory>
#include "engine/core/RequiredReference.h"

#include "engine/core/Component.h"
#include "game/level/Enviroments.h"
#include "game/level/LevelInfo.h"

namespace velmora {

// Builds the level for the stored level number when the game scene starts: its layout, its
// environment and pitch material, and the tutorial hints on the first levels.
class LevelSpowner : public engine::Component {
  public:
    std::shared_ptr<const Enviroments> enviromentsData;
    std::shared_ptr<const LevelInfo> levels;
    engine::Handle<engine::Entity> tutrial;

    // Which layout a stored level number plays, and the number to store back (the list wraps
    // to its third layout). Pure, for the level builder and for tools.
    struct Choice {
        int index = 0;
        int storedLevel = 0;
    };
    static Choice chooseLayout(int storedLevel, int layoutCount);

    std::vector<engine::RequiredReference> requiredReferences() const override;

    void onStart() override;

    engine::Handle<engine::Entity> builtLevel() const { return built_; }

  private:
    engine::Handle<engine::Entity> built_;
};

}  // namespace velmora
