#include "game/chestroom/ChestRoomManager.h"

#include <gtest/gtest.h>

#include "engine/EngineModules.h"
#include "engine/ui/Button.h"
#include "scenes/GameData.h"
#include "scenes/ui/ChestCardList.h"
#include "scenes/ui/UiFactory.h"
#include "support/TestWorld.h"

using velmora::ChestRoomManager;

namespace {

// The card list lays out its six closed cards once, however often it is shown, and a click
// on a card changes nothing.
TEST(ChestCardList, LaysOutItsClosedCardsOnceAndIgnoresClicks) {
    testing_support::TestWorld w;
    engine::installEngineModules(w.runtime);
    w.runtime.input().setScreenSize({1080, 1920});
    engine::Entity& canvas = velmora::ui::canvas(w.runtime, "Canvas", 0);
    engine::Entity& list = velmora::buildChestCardList(w.runtime, canvas, velmora::GameData::get().chestRoom);
    auto* manager = list.get<ChestRoomManager>();
    for (int visit = 0; visit < 3; ++visit) {
        list.setActive(true);
        w.frame();
        list.setActive(false);
        w.frame();
    }
    list.setActive(true);
    w.frame();
    ASSERT_EQ(manager->cards.size(), 6u);
    EXPECT_EQ(manager->chestPanel->entity().children().size(), 6u);
    for (auto& card : manager->cards) {
        card->m_Button->click();
        EXPECT_TRUE(card->m_BagImage->activeSelf());
        EXPECT_FALSE(card->m_RewardImage->entity().activeSelf());
        EXPECT_TRUE(card->m_Button->interactable);
    }
    // Laid out in rows, not on top of each other.
    const auto* a = manager->cards[0]->entity().get<engine::RectTransform>();
    const auto* b = manager->cards[4]->entity().get<engine::RectTransform>();
    EXPECT_NE(a->anchoredPosition, b->anchoredPosition);
    manager->cards[1]->OnClickCard("coin", "100");
    EXPECT_FALSE(manager->cards[1]->m_BagImage->activeSelf());
    EXPECT_EQ(manager->cards[1]->m_RewardTxt->text, "100");
    EXPECT_FALSE(manager->cards[1]->m_Button->interactable);
}

}  // namespace
