/*
 * Turns a SplashLook into the splash canvas: backdrop, logos with optional captions, and an
 * optional footer. Each logo image is also handed to the SplashLogoScript on the root, while the
 * backdrop and footer are not.
 */
#include "scenes/ui/SplashLogos.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ScreenLooks.h"
#include "game/screens/SplashLogoScript.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {
// Over everything of the start-up scenes, under the ads' cards, which may show at cold start.
constexpr int kSortOrder = 20000;
}  // namespace

engine::Entity& buildSplashLogos(engine::Runtime& rt, const SplashLook& look) {
    engine::Entity& root = ui::canvas(rt, "SplashCanvas", kSortOrder);
    ui::fullScreenImage(rt, root, "SplashBackdrop", look.backdrop);
    auto& script = root.add<SplashLogoScript>();
    for (std::size_t i = 0; i < look.logos.size(); ++i) {
        const SplashLogo& logo = look.logos[i];
        engine::Image& img = ui::image(rt, root, "SplashLogo" + std::to_string(i), logo.sprite, logo.anchor,
                                       logo.position, logo.size, logo.colour);
        img.raycastTarget = false;
        // The look gives one scale, applied to all three axes.
        img.entity().transform().setLocalScale(glm::vec3(logo.scale));
        // The caption is a child of the logo, so it moves and scales with it; an empty caption
        // creates no label.
        if (!logo.caption.empty())
            ui::label(rt, img.entity(), logo.caption, {0.5f, 0.5f}, {0.0f, 0.0f}, logo.size, logo.captionSize).bold =
                true;
        // Keeps the order of look.logos, so an index means the same logo in both lists.
        script.logoSprites.emplace_back(&img);
    }
    if (!look.footer.empty())
        ui::label(rt, root, look.footer, {0.5f, 0.0f}, {0.0f, 170.0f}, {1000.0f, 70.0f}, 40.0f,
                  {0.7f, 0.78f, 0.92f, 1.0f});
    return root;
}

}  // namespace velmora
