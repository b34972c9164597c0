#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/cloth/Cloth.h"
#include "engine/cloth/ClothModule.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

using engine::Cloth;
using engine::ClothCapsule;
using engine::ClothModule;
using engine::Entity;
using engine::Mesh;
using engine::MeshRenderer;

namespace {

// Moves its entity at a constant velocity on the fixed step, ahead of the cloth.
struct Slide : engine::Component {
    glm::vec3 velocity{0.0f};
    void onFixedStep() override { transform().translate(velocity * static_cast<float>(runtime().time().delta)); }
};

class ClothTest : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    ClothModule& module = world.runtime.addModule<ClothModule>();

    ClothTest() { world.runtime.app().setFramesShown(true); }  // as a window or a screenshot runs it

    // A 2 m × 2 m net of 21 × 21 vertices (0.1 m apart) in the XY plane at the origin.
    Cloth& makeNet(const std::string& name = "net") {
        Entity& e = world.create(name);
        e.add<MeshRenderer>();
        Cloth& c = e.add<Cloth>();
        c.columns = c.rows = 21;
        c.size = {2.0f, 2.0f};
        return c;
    }
    static const Mesh& mesh(Cloth& c) { return *c.entity().get<MeshRenderer>()->mesh; }
    static glm::vec3 centre(Cloth& c) { return mesh(c).positions[10 * 21 + 10]; }
};

TEST_F(ClothTest, FreeVerticesSagWhilePinnedOnesHold) {
    Cloth& net = makeNet();
    net.pinBottom = true;  // a trampoline: all four edges held
    net.transform().setPosition({0, 2, 0});
    net.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));  // lying flat
    world.frame();
    const std::vector<glm::vec3> start = mesh(net).positions;
    const auto version = mesh(net).version;
    world.seconds(2.0);

    const Mesh& m = mesh(net);
    EXPECT_GT(m.version, version);
    EXPECT_LT(net.transform().transformPoint(centre(net)).y, 2.0f - 0.03f);
    int pinned = 0;
    for (std::uint32_t i = 0; i < m.positions.size(); ++i) {
        if (!net.isPinned(i)) continue;
        ++pinned;
        EXPECT_NEAR(glm::distance(m.positions[i], start[i]), 0.0f, 1e-4f) << "vertex " << i;
    }
    EXPECT_EQ(pinned, 4 * 20);
    // The cheap grid normals must face the same way as the triangles' own.
    Mesh reference = m;
    reference.recomputeNormals();
    for (std::size_t i = 0; i < m.normals.size(); ++i) EXPECT_GT(glm::dot(m.normals[i], reference.normals[i]), 0.9f);
}

TEST_F(ClothTest, ACapsuleDrivenThroughTheNetCarriesItAlong) {
    Cloth& net = makeNet();
    net.pinBottom = true;
    Cloth& untouched = makeNet("control");
    untouched.pinBottom = true;
    untouched.transform().setPosition({5, 0, 0});

    Entity& ball = world.create("ball");
    ball.transform().setPosition({0, 0, -0.5f});
    ball.add<Slide>().velocity = {0, 0, 2};
    net.setCapsules({{&ball, 0.15f, 0.3f, ClothCapsule::Axis::Y}});
    world.seconds(0.45);  // the ball ends 0.4 m behind the net's plane

    EXPECT_GT(centre(net).z, 0.2f);
    EXPECT_NEAR(centre(untouched).z, 0.0f, 0.01f);
}

TEST_F(ClothTest, ExternalAccelerationPushesTheNet) {
    Cloth& net = makeNet();
    world.frame();
    net.externalAcceleration = {0, 0, 10};
    world.seconds(0.5);
    EXPECT_GT(centre(net).z, 0.05f);
}

// Headless play never reads the net, so a run with nothing showing its frames leaves it as built;
// once something shows them it billows from there.
TEST_F(ClothTest, OnlyStepsWhileSomethingShowsTheFrames) {
    world.runtime.app().setFramesShown(false);
    Cloth& net = makeNet();
    net.externalAcceleration = {0, 0, 10};
    world.frame();
    const Mesh built = mesh(net);
    world.seconds(0.5);
    EXPECT_EQ(mesh(net).version, built.version);
    EXPECT_EQ(mesh(net).positions, built.positions);

    world.runtime.app().setFramesShown(true);
    world.seconds(0.5);
    EXPECT_GT(centre(net).z, 0.05f);
}

TEST_F(ClothTest, DisabledClothIsFrozenAndOutOfTheSimulation) {
    Cloth& net = makeNet();
    net.externalAcceleration = {0, 0, 10};
    world.seconds(0.3);
    net.setEnabled(false);
    const Mesh frozen = mesh(net);
    world.seconds(1.0);
    EXPECT_EQ(module.simulatedCount(), 0u);
    EXPECT_EQ(mesh(net).version, frozen.version);
    EXPECT_EQ(mesh(net).positions, frozen.positions);

    net.setEnabled(true);  // picks up where it stopped
    world.seconds(0.2);
    EXPECT_GT(mesh(net).version, frozen.version);
    EXPECT_NE(mesh(net).positions, frozen.positions);
}

TEST_F(ClothTest, AGivenMeshIsCopiedSoSharingRenderersStayStill) {
    auto shared = Cloth::makeGrid(21, 21, {2.0f, 2.0f});
    const auto original = shared->positions;
    Cloth& net = makeNet();
    net.entity().get<MeshRenderer>()->mesh = shared;
    net.externalAcceleration = {0, 0, 10};
    world.seconds(0.3);
    EXPECT_NE(net.entity().get<MeshRenderer>()->mesh, shared);
    EXPECT_EQ(shared->positions, original);
    EXPECT_GT(centre(net).z, 0.01f);
}

TEST(ClothSetup, MissingModuleOrRendererLeavesTheClothStillWithAnError) {
    testing_support::TestWorld world;
    world.create("a").add<Cloth>();
    EXPECT_EQ(world.log.lines().size(), 1u);
    EXPECT_EQ(world.log.lines()[0].level, engine::LogLevel::Error);

    world.runtime.addModule<ClothModule>();
    world.create("b").add<Cloth>();  // no renderer
    world.seconds(0.1);
    EXPECT_EQ(world.log.lines().size(), 2u);
}

}  // namespace

namespace {

// A net left alone settles and then sleeps (its mesh stops changing); a ball coming close wakes it.
TEST_F(ClothTest, ASettledNetSleepsUntilABallComesNear) {
    Cloth& net = makeNet();
    Entity& ball = world.create("ball");
    ball.transform().setPosition({0.0f, 0.0f, -8.0f});
    auto& slide = ball.add<Slide>();
    net.setCapsules({ClothCapsule{engine::Handle<Entity>(&ball), 0.11f, 0.22f}});
    world.seconds(6.0);
    const auto settled = mesh(net).version;
    world.seconds(1.0);
    EXPECT_EQ(mesh(net).version, settled);  // asleep: nothing stepped
    slide.velocity = {0.0f, 0.0f, 8.0f};
    world.seconds(1.0);
    EXPECT_GT(mesh(net).version, settled);
}

}  // namespace

namespace {

// A goal net sleeps from its first step while the ball is far, even unsettled; the ball coming
// into reach wakes it, and so does the push of a goal with the ball away.
TEST_F(ClothTest, ANetThatSleepsOutOfReachStepsOnlyForANearBallOrAPush) {
    Cloth& net = makeNet();
    net.sleepsOutOfReach = true;
    Entity& ball = world.create("ball");
    ball.transform().setPosition({0.0f, 0.0f, -8.0f});
    auto& slide = ball.add<Slide>();
    slide.velocity = {0.0f, 0.0f, 0.5f};  // moving, but far away
    net.setCapsules({ClothCapsule{engine::Handle<Entity>(&ball), 0.11f, 0.22f}});
    world.seconds(0.2);
    const auto first = mesh(net).version;
    world.seconds(2.0);
    EXPECT_EQ(mesh(net).version, first);  // never settled, yet asleep
    const glm::vec3 hung = centre(net);

    slide.velocity = {0.0f, 0.0f, 8.0f};  // through the net
    world.seconds(1.0);
    EXPECT_GT(mesh(net).version, first);
    EXPECT_GT(glm::distance(centre(net), hung), 0.05f);

    slide.velocity = glm::vec3(0.0f);
    ball.transform().setPosition({0.0f, 0.0f, 20.0f});
    world.seconds(0.5);
    const auto away = mesh(net).version;
    world.seconds(0.5);
    EXPECT_EQ(mesh(net).version, away);
    net.externalAcceleration = {0.0f, 0.0f, 10.0f};
    world.seconds(0.2);
    EXPECT_GT(mesh(net).version, away);
}

}  // namespace
