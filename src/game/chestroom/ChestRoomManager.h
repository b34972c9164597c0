#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/chestroom/BestRewardCard.h"
#include "game/chestroom/ChestRoomDataSO.h"

namespace velmora {

// The chest-room card list: lays out `roomLength` closed cards from its data under chestPanel.
// A card's click does nothing yet. The cards are laid out once: showing the panel again keeps
// the ones already there instead of adding another row each time.
class ChestRoomManager : public engine::Component {
  public:
    std::shared_ptr<const ChestRoomDataSO> data;
    engine::Handle<engine::RectTransform> chestPanel;
    std::vector<engine::Handle<BestRewardCard>> cards;

    void CardClick(int _index);

    void onEnable() override;
    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;
};

}  // namespace velmora
