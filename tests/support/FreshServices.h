#pragma once
#include "engine/core/ProcessState.h"

namespace testing_support {

// Every process-wide state (the services', the ad pacing's, the stand-ins') fresh for one
// in-process run, and again after it.
struct FreshServices {
    FreshServices() { engine::ProcessState::resetAll(); }
    ~FreshServices() { engine::ProcessState::resetAll(); }
    FreshServices(const FreshServices&) = delete;
    FreshServices& operator=(const FreshServices&) = delete;
};

}  // namespace testing_support
