/*
 * Prepares a hidden card list without creating a single card. The card is stored as a prefab
 * builder, and a shared data asset pairs it with the rewards and row length from the look.
 * ChestRoomManager receives that asset and the row's transform, which are its inputs for laying
 * cards out later.
 */
#include "scenes/ui/ChestCardList.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chestroom/BestRewardCard.h"
#include "game/chestroom/ChestRoomManager.h"
#include "game/data/ChestRoomLook.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kCardSize{220.0f, 280.0f};

// One closed card; the list places each copy in its rows.
engine::Prefab cardTemplate() {
    // The lambda captures nothing and wires each card from the components it has just created, so
    // every copy points at its own images and text, never at another card's.
    return engine::Prefab("BestRewardCard", [](engine::Runtime& rt) -> engine::Entity& {
        engine::Entity& e = rt.create("BestRewardCard");
        e.add<engine::RectTransform>().place(kCentre, {0.0f, 0.0f}, kCardSize);
        e.add<engine::Image>().sprite = "card_back";
        auto& card = e.add<BestRewardCard>();
        card.m_Button = &e.add<engine::Button>();
        engine::Image& reward = ui::image(rt, e, "RewardImage", "coin", kCentre, {0.0f, 20.0f}, {96, 96});
        // The button sits on the card's root, so the pictures over it give up raycasts and leave
        // the press to the card.
        reward.raycastTarget = false;
        reward.entity().setActive(false);
        card.m_RewardImage = &reward;
        card.m_RewardTxt = &ui::label(rt, e, "", kCentre, {0.0f, -90.0f}, {200.0f, 70.0f}, 52.0f);
        engine::Image& bag = ui::image(rt, e, "Bag", "bag", kCentre, {0.0f, 0.0f}, {150, 150});
        bag.raycastTarget = false;
        card.m_BagImage = &bag.entity();
        return e;
    });
}

}  // namespace

engine::Entity& buildChestCardList(engine::Runtime& rt, engine::Entity& parent, const ChestRoomLook& look) {
    engine::Entity& panel = ui::panel(rt, parent, "ChestCardList");
    // Hidden before the manager is added, so the manager gets its data and row while the panel is
    // inactive.
    panel.setActive(false);
    ui::fullScreenImage(rt, panel, "CardListBackdrop", {0.03f, 0.05f, 0.14f, 0.94f});
    engine::Entity& row = ui::panel(rt, panel, "CardRow");
    auto data = std::make_shared<ChestRoomDataSO>();
    data->chestRewardCard = cardTemplate();
    // Rewards keep the order of the look, duplicates included; an empty list simply leaves
    // rewardDatas empty.
    for (const auto& [sprite, quantity] : look.cardListRewards) data->rewardDatas.push_back({sprite, quantity});
    data->roomLength = look.cardListLength;
    auto& list = panel.add<ChestRoomManager>();
    list.data = data;
    list.chestPanel = row.get<engine::RectTransform>();
    return panel;
}

}  // namespace velmora
