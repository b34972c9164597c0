#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/Component.h"
#include "services/ads/AdType.h"

// A test hook of the SDK profile: ad requests made through AdController at set real times, so a
// run can show the stand-in's ads before any screen asks for one. The profile lists them as
// "adRequests": [{"at": seconds since launch, "type": an AdType name}].
class ScriptedAdRequests : public engine::Component {
  public:
    struct Request {
        double at = 0.0;
        AdType type = AdType::REWARDED;
    };

    // Reads the requests of a profile file (none when it lists none). Throws AssetError naming
    // the file, the field and the reason.
    static std::vector<Request> load(const std::filesystem::path& profile);
    static void set(std::vector<Request> requests) { pending_ = std::move(requests); }
    static const std::vector<Request>& pending() { return pending_; }

    void onStart() override;

  private:
    engine::Routine requestInTurn();

    static inline std::vector<Request> pending_;
};
