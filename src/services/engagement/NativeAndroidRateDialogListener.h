#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Entity;
class Image;
class Text;
}  // namespace engine

// The rate dialog's controller: five stars, a rate button that stays off until a star is chosen,
// and a later button. It holds the game while it is open and gives back the time scale it found.
// A rating above the third star sends the player to the store review, and only a review actually
// asked for is recorded as rated. One dialog at a time: a second one removes itself unopened.
class NativeAndroidRateDialogListener : public engine::Component {
  public:
    struct StarLook {
        std::string sprite = "star";
        glm::vec4 colour{1.0f};
    };

    StarLook passiveStar{"star", {0.45f, 0.45f, 0.5f, 1.0f}};
    StarLook activeStar{"star", {1.0f, 0.8f, 0.15f, 1.0f}};
    engine::Handle<engine::Text> title;
    std::vector<engine::Handle<engine::Image>> stars;  // position 0 first
    engine::Handle<engine::Entity> finalPanel;
    engine::Handle<engine::Button> rateButton;

    // The dialog that is open, if any.
    static NativeAndroidRateDialogListener* open() { return open_.get(); }

    void onWake() override;
    void onStart() override;
    void onDestroy() override;

    // The star at this position of `stars` was tapped.
    void starsClicked(int position);
    void rateInStoreClicked();
    void laterBtnClicked();

    int chosenStar() const { return index; }
    const engine::OpTable* operations() const override;

  private:
    static inline engine::Handle<NativeAndroidRateDialogListener> open_;
    int index = 1;
    double foundTimeScale_ = 1.0;
    bool holding_ = false;
    bool refused_ = false;
};
