/*
 * Builds the shop's widgets under a given panel and hands the script on that panel raw pointers to
 * the ones it drives; button presses come back to it as operations bound by name. Layout happens
 * here once, while cards and the preview are only described as prefabs, to be built when
 * instantiated. The script component has to exist before the helpers run, since they bind buttons
 * to it and fill its fields. The preview prefab goes into the shared customization data rather
 * than the script.
 */
#include "scenes/ui/CustomizeScreen.h"

#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/CustomizationPreview.h"
#include "game/screens/CustomizeScript.h"
#include "scenes/level/HumanoidBody.h"
#include "scenes/level/SportMeshes.h"
#include "scenes/ui/ShadowedLabel.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

using Tab = CustomizeScript::CustomizationState;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kCardSize{220.0f, 300.0f};
// The grid's centre from the screen's centre; the upper part of the screen is left to the preview.
constexpr glm::vec2 kGrid{0.0f, -300.0f};
// Offsets from the screen's centre, fitted around the grid's backing, which is 760 high about y =
// -300 and so spans -680 to 80. The tabs, 120 high, start at 110, and the pager buttons, 110 high,
// end at -685, so neither overlaps it.
constexpr float kTabsY = 170.0f;
constexpr float kPagerY = -740.0f;
constexpr glm::vec4 kGold{1.0f, 0.84f, 0.3f, 1.0f};

// An image that ignores presses. Card parts lie over the card's own button, and as raycast targets
// they would take the press meant for it.
engine::Image& decoration(engine::Runtime& rt, engine::Entity& parent, const std::string& name,
                          const std::string& sprite, glm::vec2 position, glm::vec2 size) {
    engine::Image& img = ui::image(rt, parent, name, sprite, kCentre, position, size);
    img.raycastTarget = false;
    return img;
}

// An icon and caption strip near the foot of a card. `text` may be null when the caller has no
// need to change the caption later; otherwise it receives the label.
engine::Entity& pill(engine::Runtime& rt, engine::Entity& card, const std::string& name, const std::string& icon,
                     glm::vec2 iconSize, const std::string& caption, engine::Text** text) {
    engine::Entity& p = decoration(rt, card, name, "shop_price", {0.0f, -108.0f}, {190.0f, 64.0f}).entity();
    decoration(rt, p, "Icon", icon, {-56.0f, 0.0f}, iconSize);
    engine::Text& t = ui::label(rt, p, caption, kCentre, {24.0f, 0.0f}, {120.0f, 56.0f}, 40.0f);
    t.bold = true;
    if (text) *text = &t;
    return p;
}

// The lambda captures nothing and runs per instance, so the pointers stored in a card's script
// refer to that card's own children and not to another's.
engine::Prefab cardTemplate() {
    return engine::Prefab("Card", [](engine::Runtime& rt) -> engine::Entity& {
        engine::Entity& e = rt.create("Card");
        e.add<engine::RectTransform>().place(kCentre, {0.0f, 0.0f}, kCardSize);
        auto& bg = e.add<engine::Image>();
        bg.sprite = "shop_card";
        e.add<engine::Button>();
        auto& card = e.add<CardScript>();
        card.bg = &bg;
        card.selectedImage = "shop_card_equipped";
        card.defaultBgSprite = "shop_card";
        // The ring is 20 units larger than the card in both directions, leaving a 10 unit rim
        // showing on each side. It starts hidden.
        card.highlight = &decoration(rt, e, "Highlight", "shop_ring", {0.0f, 0.0f}, {240.0f, 320.0f}).entity();
        card.highlight->get<engine::Image>()->color = kGold;
        card.highlight->setActive(false);
        card.item = &decoration(rt, e, "Item", "", {0.0f, 40.0f}, {170.0f, 170.0f});
        card.lockIcon = &decoration(rt, e, "Lock", "lock", {62.0f, 96.0f}, {50.0f, 60.0f}).entity();
        card.equippedMark = &decoration(rt, e, "Equipped", "check", {78.0f, 118.0f}, {54.0f, 54.0f}).entity();
        engine::Text* price = nullptr;
        // The price pill, the video pill and the detail label share the same spot at y = -108, so
        // they are readable only when no more than one of them is shown.
        card.coinsImage = &pill(rt, e, "Price", "coin", {46.0f, 46.0f}, "0", &price);
        card.priceTxt = price;
        card.adIcon = &pill(rt, e, "Video", "video", {58.0f, 44.0f}, "FREE", nullptr);
        engine::Text& detail = ui::label(rt, e, "", kCentre, {0.0f, -108.0f}, {200.0f, 60.0f}, 42.0f);
        detail.bold = true;
        card.detailTxt = &detail;
        return e;
    });
}

// Makes one family's tab and returns its background image, which the caller stores in the script
// beside the selected and unselected sprite names.
engine::Image& tab(engine::Runtime& rt, engine::Entity& panel, CustomizeScript& shop, const std::string& name,
                   const std::string& caption, Tab family, float x) {
    engine::Button& button = ui::button(rt, panel, name, "", "shop_tab", kCentre, {x, kTabsY}, {300.0f, 120.0f});
    ui::shadowedLabel(rt, button.entity(), caption, kCentre, {0.0f, 6.0f}, {280.0f, 90.0f}, 54.0f);
    // The family travels as the enum's integer value, so the three tabs share one operation and
    // differ only in this argument.
    button.bind(shop, "PrepareCards", static_cast<int>(family));
    // Dereferenced unchecked: this relies on the button's Image sitting on the same entity as the
    // Button.
    return *button.entity().get<engine::Image>();
}

void header(engine::Runtime& rt, engine::Entity& panel, CustomizeScript& shop) {
    // A dark band at the top keeps the title readable over any sky.
    ui::image(rt, panel, "TopBand", "", {0.5f, 1.0f}, {0.0f, -110.0f}, {1080.0f, 220.0f}, {0.02f, 0.05f, 0.12f, 0.55f})
        .raycastTarget = false;
    ui::shadowedLabel(rt, panel, "SHOP", {0.5f, 1.0f}, {0.0f, -110.0f}, {500.0f, 130.0f}, 96.0f);
    engine::Button& close =
        ui::button(rt, panel, "ShopCloseBtn", "", "close", {0.0f, 1.0f}, {100.0f, -110.0f}, {110.0f, 110.0f});
    close.bind(shop, "OncloseBtn");
    engine::Entity& coins =
        ui::image(rt, panel, "ShopCoins", "menu_pill", {1.0f, 1.0f}, {-200.0f, -110.0f}, {320.0f, 100.0f}).entity();
    coins.get<engine::Image>()->raycastTarget = false;
    decoration(rt, coins, "CoinIcon", "coin", {-108.0f, 0.0f}, {80.0f, 80.0f});
    engine::Text& balance = ui::label(rt, coins, "0", kCentre, {36.0f, 0.0f}, {200.0f, 80.0f}, 56.0f);
    balance.bold = true;
    // Left alignment keeps the first digit beside the coin however long the number grows. The
    // label's box starts at 36 - 100 = -64, just right of the icon's edge at -108 + 40 = -68.
    balance.alignment = engine::TextAlign::Left;
    shop.coinTxt = &balance;
}

// Lays out the backing, `pages` empty page containers and the pager. No cards are made here.
void grid(engine::Runtime& rt, engine::Entity& panel, CustomizeScript& shop, int pages) {
    ui::image(rt, panel, "GridBack", "panel", kCentre, kGrid, {1020.0f, 760.0f}).raycastTarget = false;
    for (int i = 0; i < pages; ++i) {
        engine::Entity& page = rt.create("Page" + std::to_string(i), &panel);
        page.add<engine::RectTransform>().place(kCentre, kGrid, {1000.0f, 700.0f});
        // Pages are stacked at the same position and appended in order, so a page's index in the
        // list matches the number in its name.
        shop.bodyTrans.emplace_back(&page);
    }
    engine::Button& previous =
        ui::button(rt, panel, "PreviousPageBtn", "", "arrow_left", kCentre, {-220.0f, kPagerY}, {110.0f, 110.0f});
    previous.bind(shop, "PreviousPage");
    shop.previousPageBtn = &previous.entity();
    engine::Button& next =
        ui::button(rt, panel, "NextPageBtn", "", "arrow_right", kCentre, {220.0f, kPagerY}, {110.0f, 110.0f});
    next.bind(shop, "NextPage");
    shop.nextPageBtn = &next.entity();
    engine::Text& page = ui::label(rt, panel, "1 / 1", kCentre, {0.0f, kPagerY}, {260.0f, 80.0f}, 50.0f);
    page.bold = true;
    shop.pageTxt = &page;
}

// Built after the rest of the screen and left hidden, with its text empty; the script gets both
// the panel and the label.
void messagePanel(engine::Runtime& rt, engine::Entity& panel, CustomizeScript& shop) {
    engine::Entity& message = ui::panel(rt, panel, "NotEnoughCoinPanel");
    // The dim backdrop takes every press, so nothing behind the message reacts while it shows.
    ui::fullScreenImage(rt, message, "Dim", {0.0f, 0.0f, 0.0f, 0.55f});
    ui::image(rt, message, "Card", "panel", kCentre, {0.0f, 0.0f}, {840.0f, 460.0f});
    engine::Text& text = ui::label(rt, message, "", kCentre, {0.0f, 70.0f}, {760.0f, 200.0f}, 54.0f);
    text.bold = true;
    shop.notifyTxt = &text;
    engine::Button& ok =
        ui::button(rt, message, "MessageOkBtn", "", "button_green", kCentre, {0.0f, -120.0f}, {360.0f, 130.0f});
    ui::shadowedLabel(rt, ok.entity(), "OK", kCentre, {0.0f, 5.0f}, {340.0f, 100.0f}, 64.0f);
    ok.bind(shop, "CloseMessage");
    message.setActive(false);
    shop.notEnoughCoinPanel = &message;
}

// Walks the whole subtree, because the body is assembled from child entities with their own
// renderers; entities without a renderer are passed over but their children are still visited.
void noShadows(engine::Entity& e) {
    if (auto* r = e.get<engine::MeshRenderer>()) r->castShadows = false;
    for (engine::Entity* child : e.children()) noShadows(*child);
}

// The preview: a player in the kit and a ball, each drawing with its family's shared material.
engine::Prefab previewTemplate(const std::shared_ptr<CustomizationData>& data, float ballRadius) {
    // Only the two material pointers are captured, not `data`: the prefab is stored inside `data`,
    // so holding it here would form a shared_ptr cycle that never frees. Changes made to these
    // material objects still show in the preview, but pointing `data` at different ones later does
    // not.
    std::shared_ptr<const engine::Material> kitLook = data->kitMaterial, ballLook = data->footballMaterial;
    return engine::Prefab("CustomizationPreview",
                          [kitLook, ballLook, ballRadius](engine::Runtime& rt) -> engine::Entity& {
                              engine::Entity& root = rt.create("CustomizationPreview");
                              root.add<CustomizationPreview>();
                              engine::Entity& kitModel = rt.create("KitModel", &root);
                              kitModel.transform().setLocalScale(glm::vec3(0.62f));
                              kitModel.transform().setLocalPosition({0.0f, -0.6f, 0.0f});
                              const HumanoidPaint paint = {{"shorts", {0.95f, 0.95f, 0.95f, 1.0f}},
                                                           {"skin", {0.93f, 0.76f, 0.6f, 1.0f}},
                                                           {"hair", {0.2f, 0.13f, 0.08f, 1.0f}},
                                                           {"boots", {0.1f, 0.1f, 0.1f, 1.0f}}};
                              // Shirt and socks are left out of `paint` because they draw with the
                              // shared kit material; the other parts keep fixed colours.
                              buildHumanoidBody(rt, kitModel, paint, {{"shirt", kitLook}, {"socks", kitLook}});
                              engine::Entity& ballModel = rt.create("FootballModel", &root);
                              // Cancels the mesh's own radius so the ball has radius 0.3 under the
                              // root whatever size is passed: for 0.11 the scale is about 2.73,
                              // and 0.11 * 2.73 is 0.3. `ballRadius` must not be zero.
                              ballModel.transform().setLocalScale(glm::vec3(0.3f / ballRadius));
                              auto& ball = ballModel.add<engine::MeshRenderer>();
                              ball.mesh = SportMeshes::ball(ballRadius);
                              ball.sharedMaterial = ballLook;
                              // Has to come after both models are built, as it only reaches
                              // renderers that already exist.
                              noShadows(root);
                              return root;
                          });
}

}  // namespace

// `data` must be non-null with its kit and football materials already set, since the preview
// copies those pointers straight away. Calling this again with the same `data` replaces its
// preview prefab.
void buildCustomizeScreen(engine::Runtime& rt, engine::Entity& panel, const std::shared_ptr<CustomizationData>& data,
                          float ballRadius) {
    data->customizationPrefab = previewTemplate(data, ballRadius);
    auto& shop = panel.add<CustomizeScript>();
    shop.customizationData = data;
    shop.card = cardTemplate();
    shop.selected = "shop_tab_on";
    // The same sprite tab() gives a new button, so tabs begin in the unselected look.
    shop.unSelected = "shop_tab";
    header(rt, panel, shop);
    shop.kitBtnImage = &tab(rt, panel, shop, "KitTabBtn", "KITS", Tab::kit, -330.0f);
    shop.footballBtnImage = &tab(rt, panel, shop, "FootballTabBtn", "BALLS", Tab::football, 0.0f);
    shop.animationBtnImage = &tab(rt, panel, shop, "AnimationTabBtn", "DANCES", Tab::animation, 330.0f);
    const int cards = static_cast<int>(data->footballData.size());
    // Rounds up so a partly filled last page still counts: with 6 cards to a page, 13 entries give
    // (13 + 5) / 6 = 3 pages. An empty list gives 0, which max raises to one page. The count comes
    // from the football list alone.
    grid(rt, panel, shop, std::max(1, (cards + CustomizeScript::kCardsPerPage - 1) / CustomizeScript::kCardsPerPage));
    messagePanel(rt, panel, shop);
}

}  // namespace velmora
