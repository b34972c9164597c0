#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/SettingsWriteGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/ICustomizationSavedData.h"

namespace velmora {

// The gift cards: face-down cards, each turned over for one stored chest key. The tap draws the
// card's prize (10 to 20 coins, one time in six a football the player does not own) and commits it
// with the key; the flip shows it at its half and the new balance at its end. With the keys spent a rewarded video
// refills them to three while cards are left to turn, and the no-thanks button leaves.
class GiftCardsManager : public engine::Component {
  public:
    enum class cardState : std::int32_t { locked = 0, unlocked = 1 };
    enum class RewardItemType : std::int32_t { cash = 0, skin = 1 };

    struct RewardCard {
        cardState _status = cardState::locked;
        engine::Handle<engine::Image> cardImage;  // the card the flip turns
        engine::Handle<engine::Image> giftImage;  // the prize picture; its clip is the card's idle
        engine::Handle<engine::Text> giftTxt;     // the prize amount
    };

    struct RewardData {
        std::int32_t amount = 0;
        RewardItemType rewardItem = RewardItemType::cash;
    };

    static constexpr double kFlip = 1.0;
    static constexpr int kRefillKeys = 3;

    // The shop's football pictures by item position (the shop's productSprit): football 0 is the
    // one every player starts with and is never a prize.
    std::vector<std::string> customData;
    std::vector<RewardCard> rewardCards;  // card i's button calls OnBtnClick(i)
    engine::Handle<engine::Text> keysTxt;
    std::vector<engine::Handle<engine::Entity>> keysImage;
    std::string cashSprite = "coin";
    std::string cardFaceSprite = "card_face";  // put on a card when it is edge on, halfway over
    engine::Handle<engine::Entity> adBtn;
    engine::Handle<engine::Entity> nothanks;
    engine::Handle<engine::Text> coinTxt;
    engine::Handle<engine::Entity> noadAvailabel;
    std::unique_ptr<ICustomizationSavedData> savedData;
    std::int32_t skinIndex = 0;
    std::int32_t currentCard = 0;
    RewardData data;
    bool isAnimating = false;
    std::int32_t unlocked = 0;  // cards turned since the screen was enabled

    void OnBtnClick(int index);
    void AdBtnClick();
    void AdReward();
    void NoadAvailable();
    void Nothanks();
    void ChangeCard();
    void GiveReward();

    int lockedCards() const;

    void onEnable() override;
    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    engine::Routine Rotate(double duration, int cardIndex, void (GiftCardsManager::*onHalf)(),
                           void (GiftCardsManager::*onDone)());
    void openCard();
    // The prize of the card being turned: drawn and paid at the tap, shown by the flip.
    void drawPrize();
    void payPrize(engine::SettingsWriteGroup& move);
    // With no key left, or no card left to turn: the refill while cards remain, and the way out.
    void offerWaysOn();
    void showCaption();
};

}  // namespace velmora
