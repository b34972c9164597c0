/*
 * Runs the rate dialog from opening to removal. Waking claims the single open slot or refuses the
 * dialog, starting stops game time, and a star tap enables the rate button. Both closing buttons
 * end in the same exit, which restores the time scale and removes the dialog. The holding flag
 * ties these paths together, so the scale is given back once, by whichever comes first.
 */
#include "services/engagement/NativeAndroidRateDialogListener.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/engagement/InappReviewManager.h"

namespace {
using engine::Log;
constexpr int kLowestGoodStar = 3;  // the fourth star: positions count from 0
}  // namespace

const engine::OpTable* NativeAndroidRateDialogListener::operations() const {
    static const engine::OpTable table = engine::OpTable::of<NativeAndroidRateDialogListener>({
        {"starsClicked", &NativeAndroidRateDialogListener::starsClicked},
        {"rateInStoreClicked", &NativeAndroidRateDialogListener::rateInStoreClicked},
        {"laterBtnClicked", &NativeAndroidRateDialogListener::laterBtnClicked},
    });
    return &table;
}

void NativeAndroidRateDialogListener::onWake() {
    if (NativeAndroidRateDialogListener* other = open_.get(); other && other != this) {
        Log::info("A rate dialog is already open; this one is not shown");
        // The flag carries the refusal to onStart, in case that still runs before the removal
        // takes effect.
        refused_ = true;
        runtime().destroy(entity());
        return;
    }
    open_ = this;
}

void NativeAndroidRateDialogListener::onStart() {
    // A refused dialog must not touch time: it would record the 0 set by the open dialog and later
    // give that back, leaving the game stopped.
    if (refused_) return;
    foundTimeScale_ = runtime().time().timeScale;
    runtime().time().timeScale = 0.0;
    holding_ = true;
    if (engine::Button* rate = rateButton.get()) rate->interactable = false;
    if (engine::Text* t = title.get()) t->text = "Enjoying " + runtime().app().productName();
}

void NativeAndroidRateDialogListener::onDestroy() {
    // Removed some other way (a scene change): the game still gets its time back.
    if (holding_) runtime().time().timeScale = foundTimeScale_;
    holding_ = false;
    // A refused dialog also comes through here; the comparison keeps it from clearing the slot of
    // the one that is really open.
    if (open_.get() == this) open_ = nullptr;
}

void NativeAndroidRateDialogListener::starsClicked(int position) {
    if (position < 0 || position >= static_cast<int>(stars.size())) return;
    index = position;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Image* star = stars[i].get();
        if (!star) continue;
        // Every star up to the tapped one lights up: position 2 of five gives three active stars
        // and two passive. A lower tap later turns the upper ones off again.
        const StarLook& look = static_cast<int>(i) <= position ? activeStar : passiveStar;
        star->sprite = look.sprite;
        star->color = look.colour;
    }
    if (engine::Button* rate = rateButton.get()) rate->interactable = true;
    if (engine::Entity* panel = finalPanel.get(); panel && position >= kLowestGoodStar) panel->setActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
    // The index starts at 1, below the limit, so without a choice of the fourth star or higher
    // this only closes the dialog.
    if (index >= kLowestGoodStar) {
        AdConstants::resumeFromAds = true;
        AdConstants::IsAdWasShowing = true;
        AdController* ads = AdController::instance.get();
        InappReviewManager* review = ads ? ads->iapInstance.get() : nullptr;
        if (review) {
            // Started on the review component, not on this one, because the dialog is removed a
            // few lines further on.
            review->startRoutine(review->requireRate());
            AdConstants::userHasRatedApp();
        } else {
            // Without the review request the player was never asked by the store: nothing is recorded.
            Log::warning("No review requester; the rating is not recorded");
        }
    }
    laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
    if (holding_) runtime().time().timeScale = foundTimeScale_;
    // Cleared so that onDestroy does not write the old scale a second time, over a value set in
    // the meantime.
    holding_ = false;
    runtime().destroy(entity());
}
