/*
 * Dresses one shop card from an item's picture, price, state and product type. PrepareCard fills
 * in the picture and price and then passes on to SwitchState, which derives the caption, icons and
 * backgrounds. SwitchState needs nothing from PrepareCard, so it can also be called alone when
 * only the item's state changes.
 */
#include "game/screens/CardScript.h"

namespace velmora {

namespace {

void show(engine::Handle<engine::Entity>& e, bool visible) {
    if (e) e->setActive(visible);
}

}  // namespace

void CardScript::PrepareCard(const std::string& sprite, const std::string& price, cardStatus status, ProductType type) {
    if (item) {
        item->sprite = sprite;
        item->setNativeSize();
    }
    if (priceTxt) priceTxt->text = price;
    SwitchState(status, type);
}

void CardScript::SwitchState(cardStatus state, ProductType type) {
    _cardStatus = state;
    // At most one of these four flags is true. An owned item of type purchaseAble gives owned
    // only, so its coin icon goes and the caption reads USE or SELECTED.
    const bool owned = state != cardStatus::not_Purchased;
    const bool priced = !owned && type == ProductType::purchaseAble;
    const bool video = !owned && type == ProductType::videoAd;
    const bool gift = !owned && type == ProductType::gift;
    std::string detail;
    if (state == cardStatus::selected) detail = kSelectedCaption;
    if (state == cardStatus::available) detail = kUseCaption;
    if (gift) detail = kGiftCaption;
    if (detailTxt) {
        detailTxt->text = detail;
        detailTxt->entity().setActive(!detail.empty());
    }
    show(coinsImage, priced);
    show(adIcon, video);
    // The lock falls on the same cards as the dimming below: unowned ones of type gift or
    // notOffered.
    show(lockIcon, gift || (!owned && type == ProductType::notOffered));
    show(equippedMark, state == cardStatus::selected);
    show(highlight, state == cardStatus::selected);
    if (bg) bg->sprite = state == cardStatus::selected ? selectedImage : defaultBgSprite;
    // A card still to be won or bought shows its picture a little dimmed.
    if (item) item->color = owned || priced || video ? glm::vec4(1.0f) : glm::vec4(0.6f, 0.6f, 0.65f, 1.0f);
}

void CardScript::EnableDisableCard(bool isEnable) { entity().setActive(isEnable); }

std::vector<engine::RequiredReference> CardScript::requiredReferences() const {
    return {{"item", item},    {"bg", bg}, {"priceTxt", priceTxt}, {"detailTxt", detailTxt}, {"coinsImage", coinsImage},
            {"adIcon", adIcon}};
}

}  // namespace velmora
