/*
 * Runs the store review request as a routine: the request is journaled at once, then the routine
 * waits a tenth of a second in real time, so a held game cannot stall it.
 */
#include "services/engagement/InappReviewManager.h"

#include "engine/core/NamedOps.h"
#include "sdk/common/SdkJournal.h"

const engine::OpTable* InappReviewManager::operations() const {
    static const engine::OpTable table = engine::OpTable::of<InappReviewManager>({
        {"showRateMenu", &InappReviewManager::showRateMenu},
    });
    return &table;
}

void InappReviewManager::showRateMenu() { startRoutine(requireRate()); }

engine::Routine InappReviewManager::requireRate() {
    sdk::SdkJournal::call(kJournalName, "RequestStoreReview");
    co_await engine::waitRealSeconds(0.1);
}
