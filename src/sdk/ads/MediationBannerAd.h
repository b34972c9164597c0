#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "sdk/ads/MediationTypes.h"

namespace engine {
class Entity;
}

namespace sdk {

// Where on the screen a banner sits.
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// A banner's size in points, three reference units of the game's portrait layout each (its
// 1080 units are 360 points); an adaptive one spans the screen's whole width.
struct BannerSize {
    static constexpr float kUnitsPerPoint = 3.0f;

    int widthDp = 320;
    int heightDp = 50;
    bool adaptive = false;

    static BannerSize standard() { return {}; }
    // Spans a screen of this pixel size; taller on a wide one.
    static BannerSize adaptiveFor(glm::ivec2 screen);
};

// One mediated banner for an ad-unit id: created, loaded, then shown and hidden as often as
// asked. What it draws is a labelled strip at its position on a persistent canvas under the
// full-screen cards; it takes every touch on it, as an ad's own view does, so the game lays no
// live control under it and a press on it never reaches the game. Its events
// answer on the main thread; once destroyed (or gone) it answers nothing more and draws nothing.
class MediationBannerAd {
  public:
    static constexpr int kSortOrder = 29000;  // over the game's canvases, under a full-screen card
    static constexpr const char* kStripName = "AdBanner";

    MediationBannerAd(std::string adUnitId, BannerSize size, BannerPosition position, std::string placement,
                      bool displayOnLoad, bool respectSafeArea);
    ~MediationBannerAd();
    MediationBannerAd(const MediationBannerAd&) = delete;
    MediationBannerAd& operator=(const MediationBannerAd&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    const BannerSize& size() const { return size_; }
    BannerPosition position() const { return position_; }
    bool displayOnLoad() const { return displayOnLoad_; }
    void loadAd();
    // Shows it now when loaded, else as soon as it loads.
    void showAd();
    void hideAd();
    void destroyAd();
    bool destroyed() const { return !life_; }
    bool loaded() const { return loaded_; }
    // The strip is on screen.
    bool visible() const;

    engine::Event<const MediationAdInfo&> loadedEvent;
    engine::Event<const MediationError&> loadFailed;
    engine::Event<const MediationAdInfo&> displayed;
    engine::Event<const MediationError&, const MediationAdInfo&> displayFailed;
    engine::Event<const MediationAdInfo&> clicked;
    engine::Event<const MediationAdInfo&> collapsed;
    engine::Event<const MediationAdInfo&> leftApplication;
    engine::Event<const MediationAdInfo&> expanded;

  private:
    MediationAdInfo info() const { return {adUnitId_, "banner"}; }
    void display();
    void setStrip(bool on);
    void removeStrip();

    std::string adUnitId_;
    BannerSize size_;
    BannerPosition position_;
    std::string placement_;
    bool displayOnLoad_;
    bool respectSafeArea_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool loading_ = false;
    bool loaded_ = false;
    bool wanted_ = false;  // asked to show (or displays itself) and not hidden since
    engine::Handle<engine::Entity> strip_;
};

const char* bannerPositionName(BannerPosition position);

}  // namespace sdk
