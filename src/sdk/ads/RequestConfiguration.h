#pragma once
#include <string>
#include <vector>

namespace sdk {

// What the mobile ads SDK applies to every request from then on.
struct RequestConfiguration {
    // Devices that get test ads whatever the ad unit; empty on a player's device.
    std::vector<std::string> TestDeviceIds;
};

}  // namespace sdk
