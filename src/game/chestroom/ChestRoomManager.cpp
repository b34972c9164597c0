/*
 * Tops the panel up with card copies to the length the data asks for each time the component is
 * enabled. The handle list makes this repeatable: dead handles are dropped first, then creation
 * resumes at the surviving count. Each new card takes its grid place and its click argument from
 * its index, and the click reaches this class by name through the operations table.
 */
#include "game/chestroom/ChestRoomManager.h"

#include <algorithm>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace velmora {

void ChestRoomManager::onEnable() {
    transform().setLocalScale(glm::vec3(1.0f));
    if (!data || !chestPanel) return;
    // Cards destroyed from outside are forgotten; the ones alive are what the panel already shows.
    cards.erase(std::remove_if(cards.begin(), cards.end(), [](const engine::Handle<BestRewardCard>& c) { return !c; }),
                cards.end());
    // With a roomLength of 6, the first enable runs 0 to 5; the next starts at 6 and creates
    // nothing if all cards survived.
    for (int i = static_cast<int>(cards.size()); i < data->roomLength; ++i) {
        engine::Entity& copy = data->chestRewardCard.instantiate(
            runtime(), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &chestPanel->entity());
        auto* card = copy.get<BestRewardCard>();
        if (!card) {
            engine::Log::error("ChestRoomManager: the card template \"" + copy.name() +
                               "\" carries no BestRewardCard; give the template one");
            continue;
        }
        if (card->m_Button) card->m_Button->bind(*this, "CardClick", i);
        // Rows of three from the top of the panel, each a card and a gap apart.
        if (auto* rect = copy.get<engine::RectTransform>()) {
            const glm::vec2 step = rect->sizeDelta * 1.15f;
            // Card 4 lands in the middle column, one step down: 4 % 3 - 1 is 0 and 4 / 3 is 1.
            rect->anchoredPosition = {step.x * static_cast<float>(i % 3 - 1), -step.y * static_cast<float>(i / 3)};
        }
        cards.emplace_back(card);
    }
}

void ChestRoomManager::CardClick(int) {}

const engine::OpTable* ChestRoomManager::operations() const {
    // Built on the first call and shared by all instances; the name must match the one given to
    // bind in onEnable.
    static const engine::OpTable table = engine::OpTable::of<ChestRoomManager>({
        {"CardClick", &ChestRoomManager::CardClick},
    });
    return &table;
}

std::vector<engine::RequiredReference> ChestRoomManager::requiredReferences() const {
    return {{"data", data}, {"chestPanel", chestPanel}};
}

}  // namespace velmora
