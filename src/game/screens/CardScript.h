#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ProductType.h"
#include "game/screens/CardStatus.h"

namespace velmora {

// One card of the shop's grid. The same card shows item i of whichever tab is open, so every
// look it can take is set in full each time: nothing of the previous item stays behind.
class CardScript : public engine::Component {
  public:
    static inline const std::string kSelectedCaption = "SELECTED";
    static inline const std::string kUseCaption = "USE";
    static inline const std::string kGiftCaption = "GIFT";

    cardStatus _cardStatus = cardStatus::not_Purchased;
    engine::Handle<engine::Image> item;  // the item's picture
    engine::Handle<engine::Image> bg;    // the card background
    engine::Handle<engine::Text> priceTxt;
    engine::Handle<engine::Text> detailTxt;       // USE, SELECTED or GIFT
    engine::Handle<engine::Entity> coinsImage;    // the coin icon with the price
    engine::Handle<engine::Entity> adIcon;        // the video icon
    engine::Handle<engine::Entity> lockIcon;      // over a gift's picture until it is won
    engine::Handle<engine::Entity> equippedMark;  // the tick of the worn item
    engine::Handle<engine::Entity> highlight;     // the ring round the worn item's card
    std::string selectedImage;                    // background of the worn item's card
    std::string defaultBgSprite;                  // background of every other card

    void PrepareCard(const std::string& sprite, const std::string& price, cardStatus status, ProductType type);
    void SwitchState(cardStatus state, ProductType type);
    cardStatus GetCardStatus() const { return _cardStatus; }
    void EnableDisableCard(bool isEnable);

    std::vector<engine::RequiredReference> requiredReferences() const override;
};

}  // namespace velmora
