/*
 * Runs one banner from creation to destruction, drawing it as a strip on its own canvas. Loading
 * and showing are separate: wanted_ holds what the caller asked for and loaded_ what has arrived,
 * and the strip goes up once both hold, whichever came first. Results are queued through
 * SdkDelivery with life_ as their guard, and destroyAd() drops that token. Load results also check
 * the SDK's own token, so a banner that outlives its SDK takes no answer from it.
 */
#include "sdk/ads/MediationBannerAd.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {

constexpr const char* kSdk = MediationSdk::kJournalName;

struct Placement {
    const char* name;
    glm::vec2 anchor;  // also the pivot: the strip sits against that edge or corner
};

// Rows are picked by the enum's value, so they must keep the order of BannerPosition: BottomCenter
// is 7 and gives {0.5, 0.0}.
const Placement& placementOf(BannerPosition position) {
    static const std::array<Placement, 9> table = {{
        {"TopLeft", {0.0f, 1.0f}},
        {"TopCenter", {0.5f, 1.0f}},
        {"TopRight", {1.0f, 1.0f}},
        {"CenterLeft", {0.0f, 0.5f}},
        {"Centered", {0.5f, 0.5f}},
        {"CenterRight", {1.0f, 0.5f}},
        {"BottomLeft", {0.0f, 0.0f}},
        {"BottomCenter", {0.5f, 0.0f}},
        {"BottomRight", {1.0f, 0.0f}},
    }};
    return table[static_cast<std::size_t>(position)];
}

}  // namespace

const char* bannerPositionName(BannerPosition position) { return placementOf(position).name; }

// Turns the canvas width into points and picks the height from it. A canvas 1080 units wide gives
// 1080 / 3 = 360 points and a height of 50; from 728 points, or 2184 units, the height is 90.
BannerSize BannerSize::adaptiveFor(glm::ivec2 screen) {
    const float units = engine::Canvas::rootRect(screen).size().x;
    const int width = static_cast<int>(std::lround(units / kUnitsPerPoint));
    return {width, width >= 728 ? 90 : 50, true};
}

MediationBannerAd::MediationBannerAd(std::string adUnitId, BannerSize size, BannerPosition position,
                                     std::string placement, bool displayOnLoad, bool respectSafeArea)
    : adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position),
      placement_(std::move(placement)),
      displayOnLoad_(displayOnLoad),
      respectSafeArea_(respectSafeArea) {
    SdkJournal::call(kSdk, "CreateBanner",
                     {{"adUnitId", adUnitId_},
                      {"width", size_.widthDp},
                      {"height", size_.heightDp},
                      {"adaptive", size_.adaptive},
                      {"position", bannerPositionName(position_)},
                      {"placement", placement_},
                      {"displayOnLoad", displayOnLoad_},
                      {"respectSafeArea", respectSafeArea_}});
    // With displayOnLoad a successful load shows the banner without showAd(), unless hideAd()
    // comes first.
    wanted_ = displayOnLoad_;
}

MediationBannerAd::~MediationBannerAd() {
    removeStrip();
    life_.reset();
}

// Clears the handle before destroying the strip. The destructor may run when there is no current
// runtime, and then there is nothing to destroy it through.
void MediationBannerAd::removeStrip() {
    engine::Entity* strip = strip_.get();
    strip_ = nullptr;
    if (strip && engine::Runtime::hasCurrent()) engine::Runtime::current().destroy(*strip);
}

void MediationBannerAd::loadAd() {
    SdkJournal::call(kSdk, "LoadBanner", {{"adUnitId", adUnitId_}});
    // Unlike an interstitial, a loaded banner may load again; a call during a running load or
    // after destroyAd() is just journalled.
    if (!life_ || loading_) return;
    MediationSdk& sdk = MediationSdk::get();
    // Both outcomes are fixed at the call, so a load asked for before initialisation fails even if
    // the SDK finishes starting before the answer. That failure uses no load delay.
    const bool initialised = sdk.initialised();
    const bool fill = sdk.profile().banner.fill;
    loading_ = true;
    std::weak_ptr<void> sdkLife = sdk.life();
    SdkDelivery::later(initialised ? sdk.profile().banner.loadSeconds : 0.0, life_, [this, sdkLife, initialised, fill] {
        if (sdkLife.expired()) return;
        loading_ = false;
        if (!initialised || !fill) {
            const MediationError error = loadError(initialised);
            SdkJournal::callback(kSdk, "BannerLoadFailed",
                                 {{"adUnitId", adUnitId_}, {"code", error.code}, {"message", error.message}});
            loadFailed.raise(error);
            return;
        }
        loaded_ = true;
        SdkJournal::callback(kSdk, "BannerLoaded", {{"adUnitId", adUnitId_}});
        loadedEvent.raise(info());
        // wanted_ is read when the load ends, so a hideAd() made meanwhile, or from a loadedEvent
        // handler, keeps the strip down.
        if (wanted_) display();
    });
}

void MediationBannerAd::showAd() {
    SdkJournal::call(kSdk, "ShowBanner", {{"adUnitId", adUnitId_}});
    if (!life_) return;
    wanted_ = true;
    // Before the load ends the wish is just remembered; a strip already up is not displayed and
    // reported again.
    if (loaded_ && !visible()) display();
}

void MediationBannerAd::hideAd() {
    SdkJournal::call(kSdk, "HideBanner", {{"adUnitId", adUnitId_}});
    if (!life_) return;
    wanted_ = false;
    // Deactivates the strip but keeps it and loaded_, so a later showAd() brings it back without a
    // new load.
    setStrip(false);
}

void MediationBannerAd::destroyAd() {
    SdkJournal::call(kSdk, "DestroyBanner", {{"adUnitId", adUnitId_}});
    removeStrip();
    life_.reset();
    loaded_ = false;
    wanted_ = false;
    // These six share one event type and fit in one loop; the two failure events have other
    // signatures and are cleared on their own.
    for (auto* e : {&loadedEvent, &displayed, &clicked, &collapsed, &leftApplication, &expanded}) e->clear();
    loadFailed.clear();
    displayFailed.clear();
}

bool MediationBannerAd::visible() const {
    const engine::Entity* strip = strip_.get();
    return strip && strip->activeSelf();
}

// Tries to raise the strip at once but queues the report. The result is captured here, so hiding
// the banner before delivery doesn't turn a display into a failure.
void MediationBannerAd::display() {
    setStrip(true);
    const bool shown = visible();
    SdkDelivery::later(0.0, life_, [this, shown] {
        if (!shown) {
            const MediationError error{520, "no screen to show the banner on"};
            SdkJournal::callback(kSdk, "BannerDisplayFailed", {{"adUnitId", adUnitId_}, {"message", error.message}});
            displayFailed.raise(error, info());
            return;
        }
        SdkJournal::callback(kSdk, "BannerDisplayed", {{"adUnitId", adUnitId_}});
        displayed.raise(info());
        MediationSdk::get().reportImpression(adUnitId_, "banner");
    });
}

void MediationBannerAd::setStrip(bool on) {
    engine::Entity* strip = strip_.get();
    if (!on) {
        if (strip) strip->setActive(false);
        return;
    }
    // Without a runtime no strip is made, visible() stays false and display() reports error 520.
    if (!engine::Runtime::hasCurrent()) return;
    engine::Runtime& rt = engine::Runtime::current();
    if (!strip) {
        strip = &rt.create(kStripName);
        rt.markPersistent(*strip);
        strip->add<engine::Canvas>().sortOrder = kSortOrder;
        const glm::vec2 units(size_.widthDp * BannerSize::kUnitsPerPoint, size_.heightDp * BannerSize::kUnitsPerPoint);
        const glm::vec2 anchor = placementOf(position_).anchor;
        engine::Entity& bar = rt.create("AdBannerStrip", strip);
        // The same point serves as anchor and pivot with no offset. For BottomCenter the strip's
        // bottom middle sits on the screen's bottom middle; a standard 320 by 50 banner is 960 by
        // 150 units and grows upwards.
        bar.add<engine::RectTransform>().place(anchor, glm::vec2(0.0f), units, anchor);
        auto& image = bar.add<engine::Image>();
        image.color = {0.12f, 0.14f, 0.22f, 0.95f};
        // A banner is the ad's own view over the game: a press on it never reaches what lies
        // behind, a button or the pitch.
        image.raycastTarget = true;
        engine::Entity& label = rt.create("AdBannerLabel", &bar);
        label.add<engine::RectTransform>().stretch();
        auto& text = label.add<engine::Text>();
        text.text = "TEST BANNER";
        // Half the strip's height, at most 64: a height of 150 units would give 75 and is cut to
        // 64.
        text.fontSize = std::min(units.y * 0.5f, 64.0f);
        text.color = {1.0f, 0.85f, 0.2f, 1.0f};
        text.bold = true;
        strip_ = strip;
    }
    strip->setActive(true);
}

}  // namespace sdk
