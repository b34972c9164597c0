/*
 * Checks the shapes built from sprite descriptions, the errors raised for bad descriptions, and
 * the splitting of marked-up text into coloured spans. Sprites are looked up in the shared library
 * and turned into polygons, whose geometry is then measured. The parsing tests pass their JSON or
 * markup directly as strings.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetError.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteGeometry.h"
#include "engine/ui/SpriteLibrary.h"

using namespace engine;

namespace {

TEST(Sprites, GameSpritesLoadAndBuildConvexShapes) {
    const SpriteLibrary& lib = SpriteLibrary::shared();
    for (const char* name : {"coin", "key", "chest", "ball", "play", "next", "retry", "settings", "shop", "lock"}) {
        SCOPED_TRACE(name);
        const SpriteDef* def = lib.find(name);
        ASSERT_NE(def, nullptr);
        const auto polys = SpriteGeometry::build(*def);
        ASSERT_FALSE(polys.empty());
        for (const auto& p : polys) {
            ASSERT_GE(p.points.size(), 3u);
            // Convex and consistently wound: every turn goes the same way.
            int sign = 0;
            // Indices wrap around, so the corners at the closing edge are tested too. The cross
            // product's sign tells the turn: (0,0), (1,0), (1,1) gives 1, a turn to the positive
            // side.
            for (std::size_t i = 0; i < p.points.size(); ++i) {
                const glm::vec2 a = p.points[i], b = p.points[(i + 1) % p.points.size()],
                                c = p.points[(i + 2) % p.points.size()];
                const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
                // Points in a straight line or on top of each other have no clear turn, so they
                // neither set nor break the common direction.
                if (std::abs(cross) < 1e-6f) continue;
                const int s = cross > 0 ? 1 : -1;
                if (sign == 0) sign = s;
                EXPECT_EQ(s, sign);
            }
        }
    }
    EXPECT_EQ(lib.find("no such sprite"), nullptr);
}

TEST(Sprites, FillCutsAtTheFillLine) {
    const auto full = SpriteGeometry::plainRect(1.0f);
    const auto none = SpriteGeometry::plainRect(0.0f);
    const auto part = SpriteGeometry::plainRect(0.25f);
    ASSERT_EQ(full.size(), 1u);
    // An empty fill gives no polygon at all, not one of zero width.
    EXPECT_TRUE(none.empty());
    ASSERT_EQ(part.size(), 1u);
    float maxX = 0.0f;
    for (glm::vec2 p : part[0].points) maxX = std::max(maxX, p.x);
    EXPECT_FLOAT_EQ(maxX, 0.25f);
}

TEST(Sprites, BadDescriptionsNameTheField) {
    struct Bad {
        const char* json;
        const char* field;
    };
    // Each description has a single fault, so the reported path can point to one place only. The
    // less obvious ones are a width of 0, a polyline of one point, and a box whose third number
    // lies below its first.
    const Bad cases[] = {
        {R"({"sprites": {"a": {"size": [10, 10], "layers": [{"shape": "blob", "color": "#ffffff"}]}}})",
         "sprites.a.layers[0].shape"},
        {R"({"sprites": {"a": {"size": [10, 10], "layers": [{"shape": "rect", "color": "white"}]}}})",
         "sprites.a.layers[0].color"},
        {R"({"sprites": {"a": {"size": [0, 10], "layers": [{"shape": "rect", "color": "#fff000"}]}}})",
         "sprites.a.size"},
        {R"({"sprites": {"a": {"size": [10, 10], "layers": [{"shape": "polyline", "points": [[0, 0]], "color": "#ffffff"}]}}})",
         "sprites.a.layers[0].points"},
        {R"({"sprites": {"a": {"size": [10, 10], "layers": [{"shape": "rect", "box": [0.5, 0, 0.2, 1], "color": "#ffffff"}]}}})",
         "sprites.a.layers[0].box"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            SpriteLibrary::parse(c.json, "sprites.json");
            // Reached only if parsing did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), "sprites.json");
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

TEST(RichTextSpans, ColourTagsSplitTheTextAndOtherTagsVanish) {
    const glm::vec4 base(1, 1, 1, 0.5f);
    // Dropping the bold tags joins the text around them, so " now " is one span with both spaces.
    // Colours nest: closing the green tag goes back to the red around it, not to the base colour,
    // which is why "c" is red.
    const auto spans =
        RichText::parse("GET <color=#ff0000>5X</color> <b>now</b> <color=red>a<color=#00ff00>b</color>c</color>", base);
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0].text, "GET ");
    EXPECT_EQ(spans[0].color, base);
    EXPECT_EQ(spans[1].text, "5X");
    EXPECT_EQ(spans[1].color, glm::vec4(1, 0, 0, 0.5f));  // the text's own alpha still applies
    EXPECT_EQ(spans[2].text, " now ");
    EXPECT_EQ(spans[3].text, "a");
    EXPECT_EQ(spans[4].text, "b");
    EXPECT_EQ(spans[4].color, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(spans[5].text, "c");
    EXPECT_EQ(spans[5].color, glm::vec4(1, 0, 0, 0.5f));

    // Malformed markup is shown as written rather than lost.
    const auto odd = RichText::parse("1 < 2 <color=nope>x</color> </color>", base);
    std::string all;
    for (const auto& s : odd) all += s.text;
    // The lone "<" and the tag with the unknown colour stay in the text, while both closing tags
    // vanish. The spans are joined first, so the check does not depend on where the text was
    // split.
    EXPECT_EQ(all, "1 < 2 <color=nope>x ");
}

}  // namespace
