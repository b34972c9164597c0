/*
 * Compiles and links the engine's shader sources in real GL contexts, once per GLSL dialect, and
 * checks how a failed build is reported. Each test creates its context before any ShaderProgram
 * and holds it to the end, because GL calls need a current context. Where no context can be
 * created the test is skipped rather than failed.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/EglContext.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "scenes/level/MatchPatterns.h"

namespace {

struct Dialect {
    const char* name;
    engine::EglContext::Api api;
    engine::GlslDialect glsl;
};
// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// the struct's raw bytes.
void PrintTo(const Dialect& d, std::ostream* out) { *out << d.name; }

// Every program of the view must build in both dialects, so the same sources serve a desktop
// window and an embedded GLES 3.0 device.
class ShaderDialectTest : public ::testing::TestWithParam<Dialect> {};

TEST_P(ShaderDialectTest, EveryProgramCompilesAndLinks) {
    std::string why;
    auto context = engine::EglContext::create(GetParam().api, &why);
    if (!context) GTEST_SKIP() << "no such GL context here: " << why;
    const engine::GlslDialect dialect = GetParam().glsl;
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // "OpenGL ES 3.0" gives true, "3.3.0" gives false. The answer has to agree with the dialect,
    // or the sources would be built against the wrong API.
    EXPECT_EQ(version.rfind("OpenGL ES", 0) == 0, dialect == engine::GlslDialect::Es300) << version;
    // The lit program is built with every surface pattern, the game's own included.
    velmora::registerMatchPatterns();
    using S = engine::ShaderSources;
    // The table below keeps c_str() pointers into these two strings, so they must live as long as
    // the loop runs.
    const std::string lit = S::litFragment(1), litFourTaps = S::litFragment(4);
    const struct {
        const char *name, *vertex, *fragment;
    } programs[] = {{"lit", S::litVertex, lit.c_str()},
                    {"lit with four shadow taps", S::litVertex, litFourTaps.c_str()},
                    {"smooth edges", S::screenVertex, S::smoothEdgesFragment},
                    {"depth", S::depthVertex, S::depthFragment},
                    {"sprite", S::spriteVertex, S::spriteFragment},
                    {"overlay layer", S::layerVertex, S::layerFragment}};
    for (const auto& p : programs) {
        engine::ShaderProgram program(dialect, p.vertex, p.fragment, p.name);
        // EXPECT rather than ASSERT, so one program that fails does not hide the results of those
        // after it.
        EXPECT_TRUE(program.valid()) << p.name << ": " << program.error();
    }
}

// The lambda supplies the suffix of each test's name, such as Gles300, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Dialects, ShaderDialectTest,
    ::testing::Values(Dialect{"Desktop330", engine::EglContext::Api::DesktopCore33, engine::GlslDialect::Desktop330},
                      Dialect{"Gles300", engine::EglContext::Api::Es30, engine::GlslDialect::Es300}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ShaderProgramTest, ABrokenShaderReportsItsStageAndLeavesNoProgram) {
    auto context = engine::EglContext::create(engine::EglContext::Api::DesktopCore33);
    if (!context) GTEST_SKIP() << "no GL context here";
    // The vertex source is a working one; only the fragment source uses an undeclared name, so the
    // error must come from that stage.
    engine::ShaderProgram program(engine::GlslDialect::Desktop330, engine::ShaderSources::depthVertex,
                                  "void main() { undefinedThing = 1.0; }", "broken");
    EXPECT_FALSE(program.valid());
    EXPECT_EQ(program.error().rfind("fragment: ", 0), 0u) << program.error();
}

}  // namespace
