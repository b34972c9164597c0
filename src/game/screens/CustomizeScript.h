#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/CardScript.h"
#include "game/screens/CustomizationData.h"
#include "store/ICustomizationSavedData.h"

namespace velmora {

// The customisation shop: three tabs (kits, footballs, celebrations) over one grid of cards in
// pages of eight. An owned card equips its item; one not owned is bought with coins, granted by a
// rewarded video, or explains how it is won. Equipping stores the states and writes the item's
// look into its family's shared material, so the ball and the kits change everywhere at once.
class CustomizeScript : public engine::Component {
  public:
    enum class CustomizationState : std::int32_t { kit = 0, football = 1, animation = 2 };

    static constexpr int kCardsPerPage = 8;
    static inline const std::string kNotEnoughCoins = "Not Enough Coins!";
    static inline const std::string kAllUnlocked = "All items unlocked!";
    static inline const std::string kNoVideo = "No video right now. Try again later!";
    static inline const std::string kNoReward = "Video closed early: no reward.";

    std::unique_ptr<ICustomizationSavedData> playerData;  // the shown family's store
    CustomizationState customization = CustomizationState::football;
    std::string selected;                                   // the open tab's button sprite
    std::string unSelected;                                 // the other tabs' button sprite
    engine::Prefab card;                                    // carries a CardScript and a button
    std::vector<engine::Handle<engine::Entity>> bodyTrans;  // the card pages; card i goes on page i / 8
    std::shared_ptr<const CustomizationData> customizationData;
    engine::Handle<engine::Image> kitBtnImage;
    engine::Handle<engine::Image> footballBtnImage;
    engine::Handle<engine::Image> animationBtnImage;
    engine::Handle<engine::Entity> notEnoughCoinPanel;  // the message panel
    engine::Handle<engine::Text> notifyTxt;
    engine::Handle<engine::Text> coinTxt;
    engine::Handle<engine::Entity> previousPageBtn;
    engine::Handle<engine::Entity> nextPageBtn;
    engine::Handle<engine::Text> pageTxt;
    std::vector<engine::Handle<CardScript>> cardList;
    std::shared_ptr<engine::Material> currentMaterial;  // the shown family's, none for celebrations
    int currentIndex = -1;                              // the card clicked last
    int currentPage = 0;
    engine::Handle<engine::Entity> customizationGo;  // the preview, made on the first opening
    engine::Handle<engine::Entity> kit;
    engine::Handle<engine::Entity> footbal;

    void PrepareCards(CustomizationState _customizeState);
    void ButtonClick(int index);
    void Reward();
    void BtnClickSound();
    void OncloseBtn();
    void UnlockAll();
    void ShowPage(int page);
    void NextPage();
    void PreviousPage();
    void CloseMessage();

    const std::vector<Data>& currentDataList() const;

    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    void makeCards();
    static void muteAmbience(bool mute);
    void prepareTab(int state);
    void SelectCard(int index);
    void notify(const std::string& message);
    void requestVideo(int index);
    void videoEnded();
    void noVideo();
    int pageCount() const;
    void showCoins();
    const char* familyName(CustomizationState state) const;

    // The card a rewarded video was asked for, until the ad layer answers.
    bool videoPending_ = false;
    CustomizationState videoFamily_ = CustomizationState::football;
    int videoIndex_ = -1;
};

}  // namespace velmora
