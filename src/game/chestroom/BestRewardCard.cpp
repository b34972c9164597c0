/*
 * Turns a card from closed bag to revealed reward by locking its button, filling in picture and
 * amount and hiding the bag, skipping each reference that is unset.
 */
#include "game/chestroom/BestRewardCard.h"

namespace velmora {

void BestRewardCard::OnClickCard(const std::string& rewardSprite, const std::string& rewardTxt) {
    if (m_Button) m_Button->interactable = false;
    if (m_RewardImage) {
        // Set before the entity is shown, so the old picture does not appear.
        m_RewardImage->sprite = rewardSprite;
        m_RewardImage->entity().setActive(true);
    }
    if (m_RewardTxt) m_RewardTxt->text = rewardTxt;
    if (m_BagImage) m_BagImage->setActive(false);
}

std::vector<engine::RequiredReference> BestRewardCard::requiredReferences() const {
    return {{"m_Button", m_Button},
            {"m_RewardImage", m_RewardImage},
            {"m_RewardTxt", m_RewardTxt},
            {"m_BagImage", m_BagImage}};
}

}  // namespace velmora
