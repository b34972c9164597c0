/*
 * Checks the registry that gives surface patterns their numbers and generates the GLSL that
 * branches on them. The registry is reached through static calls and shared by the tests, so they
 * add patterns under names of their own and compare against numbers and revisions read earlier
 * instead of fixed values.
 */
#include "engine/render/SurfacePatterns.h"

#include <gtest/gtest.h>

namespace {

using engine::SurfacePatterns;

TEST(SurfacePatterns, NamesKeepTheirNumberAndOnlyNewGlslChangesTheRevision) {
    // Zero means no pattern: an empty name and an unknown one both get it, so a registered pattern
    // needs a number above it.
    EXPECT_EQ(SurfacePatterns::id(""), 0);
    EXPECT_EQ(SurfacePatterns::id("noSuchPattern"), 0);
    EXPECT_GT(SurfacePatterns::id("stripes"), 0);

    SurfacePatterns::add({"testDots", "float testDotsLevel() { return 0.5; }", "return uColor * testDotsLevel();"});
    const int dots = SurfacePatterns::id("testDots");
    ASSERT_GT(dots, SurfacePatterns::id("hoops"));
    const auto revision = SurfacePatterns::revision();

    SurfacePatterns::add({"testDots", "float testDotsLevel() { return 0.5; }", "return uColor * testDotsLevel();"});
    EXPECT_EQ(SurfacePatterns::revision(), revision) << "the same GLSL again needs no rebuild";

    // The same name with different GLSL replaces the source in place: the revision moves, the
    // number does not.
    SurfacePatterns::add({"testDots", "float testDotsLevel() { return 0.25; }", "return uColor * testDotsLevel();"});
    EXPECT_NE(SurfacePatterns::revision(), revision);
    EXPECT_EQ(SurfacePatterns::id("testDots"), dots);

    const std::string glsl = SurfacePatterns::shaderFunctions();
    EXPECT_NE(glsl.find("return 0.25;"), std::string::npos);
    // The old helper has to be gone as well, since two bodies for testDotsLevel in one shader
    // would not compile.
    EXPECT_EQ(glsl.find("return 0.5;"), std::string::npos);
    EXPECT_NE(glsl.find("if (uPattern == " + std::to_string(dots) + ")"), std::string::npos);
}

TEST(SurfacePatterns, PatternsThatDiscardAreLeftOutOfTheProgramThatTestsDepthFirst) {
    SurfacePatterns::add({"testHoles", "", "if (vUv.x > 0.5) discard;\n        return uColor;"});
    const int holes = SurfacePatterns::id("testHoles");
    EXPECT_TRUE(SurfacePatterns::discards(holes));
    // 0 is no pattern and 999 a number nobody registered; both count as not discarding.
    for (int plain : {0, SurfacePatterns::id("stripes"), 999}) EXPECT_FALSE(SurfacePatterns::discards(plain)) << plain;

    const std::string every = SurfacePatterns::shaderFunctions(), solid = SurfacePatterns::shaderFunctions(false);
    const std::string branch = "if (uPattern == " + std::to_string(holes) + ")";
    EXPECT_NE(every.find(branch), std::string::npos);
    EXPECT_EQ(solid.find(branch), std::string::npos);
    // The word must be absent from the whole text, because even a discard that is never reached
    // can keep the GPU from testing depth before shading.
    EXPECT_EQ(solid.find("discard"), std::string::npos);
    EXPECT_NE(solid.find("if (uPattern == " + std::to_string(SurfacePatterns::id("stripes")) + ")"), std::string::npos);
}

}  // namespace
