#pragma once
#include "game/ads/GamesAdsController.h"
#include "services/common/ServicesState.h"

namespace testing_support {

// The services' and the ad pacing's process-wide state fresh for one in-process run, and again
// after it.
struct FreshServices {
    FreshServices() { reset(); }
    ~FreshServices() { reset(); }
    FreshServices(const FreshServices&) = delete;
    FreshServices& operator=(const FreshServices&) = delete;

  private:
    static void reset() {
        ServicesState::reset();
        velmora::GamesAdsController::resetProcessState();
    }
};

}  // namespace testing_support
