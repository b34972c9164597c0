#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levelrun/LevelRun.h"

using namespace velmora;

namespace {

struct Label {
    const engine::Entity* entity;
    const engine::Text* text;
    const engine::RectTransform* rect;
};

std::string describe(const Label& l) { return l.entity->parent()->name() + "/\"" + l.text->text + "\""; }

// Every label the game scene builds, on every screen, shown or not.
std::vector<Label> everyLabel(engine::Runtime& rt) {
    std::vector<Label> out;
    for (const auto& e : rt.entities()) {
        const auto* text = e->get<engine::Text>();
        const auto* rect = e->get<engine::RectTransform>();
        if (text && rect && e->parent()) out.push_back({e.get(), text, rect});
    }
    return out;
}

// A shadow kept as a second label only reads what the first read when it was built: a caption
// or figure changed later is drawn over a dark copy of its old text. No screen may lay one label
// under another of its size a few units off, and every shadow drawn is the label's own.
TEST(ShadowedLabels, NoScreenDrawsALabelOverAStaleCopyOfIt) {
    engine::LogCapture quiet;
    LevelRun run{0};
    const std::vector<Label> labels = everyLabel(run.runtime());
    ASSERT_GT(labels.size(), 50u);
    int shadowed = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Label& a = labels[i];
        if (a.text->shadowColor.a > 0.0f) ++shadowed;
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Label& b = labels[j];
            if (a.entity->parent() != b.entity->parent() || a.text->fontSize != b.text->fontSize) continue;
            const glm::vec2 apart = a.rect->anchoredPosition - b.rect->anchoredPosition;
            const bool sameSpot = a.rect->anchorMin == b.rect->anchorMin && a.rect->sizeDelta == b.rect->sizeDelta &&
                                  std::abs(apart.x) < 1.0f && std::abs(apart.y) < 0.2f * a.text->fontSize;
            EXPECT_FALSE(sameSpot) << describe(a) << " lies on " << describe(b);
        }
    }
    EXPECT_GT(shadowed, 20);
}

}  // namespace
