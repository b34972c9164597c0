#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

// One card of the chest-room card list: a closed bag that can be swapped for a reward picture
// and its amount. Nothing in the game reveals a card yet; the list only lays them out.
class BestRewardCard : public engine::Component {
  public:
    engine::Handle<engine::Button> m_Button;
    engine::Handle<engine::Image> m_RewardImage;
    engine::Handle<engine::Text> m_RewardTxt;
    engine::Handle<engine::Entity> m_BagImage;

    void OnClickCard(const std::string& rewardSprite, const std::string& rewardTxt);

    std::vector<engine::RequiredReference> requiredReferences() const override;
};

}  // namespace velmora
