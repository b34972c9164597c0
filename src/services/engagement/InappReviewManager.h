#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Asks the store for its in-app review. It lives on the ad controller's object, so a review
// asked for from the rate dialog outlives the dialog. The store has no stand-in yet: the request
// is journaled (under "store") and nothing else happens.
class InappReviewManager : public engine::Component {
  public:
    static constexpr const char* kJournalName = "store";

    void showRateMenu();
    engine::Routine requireRate();

    const engine::OpTable* operations() const override;
};
