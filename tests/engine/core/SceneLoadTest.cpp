/*
 * Tests what loading a scene does to the world: which entities survive, which hooks run and when
 * the change happens. Scenes are registered as build functions, and a requested load is carried
 * out at the end of a frame, one frame later if asynchronous. Noter logs its hooks to the global
 * g_hooks; there is no fixture to empty it, so a test that reads it must clear it first. Loader
 * issues its request from within a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestWorld.h"

using engine::Component;
using engine::Entity;
using engine::Handle;
using engine::Runtime;

namespace {

std::vector<std::string> g_hooks;

struct Noter : Component {
    std::string id;
    explicit Noter(std::string i) : id(std::move(i)) {}
    void onWake() override { g_hooks.push_back(id + ".wake"); }
    void onDisable() override { g_hooks.push_back(id + ".disable"); }
    void onDestroy() override { g_hooks.push_back(id + ".destroy"); }
};

// Asks for a load from inside a frame, the way game code does.
struct Loader : Component {
    std::function<void(Runtime&)> load;
    void onFrame() override {
        // Empties load before calling it, so the request is made once even though this component
        // may survive the load and go on getting frames.
        if (load) std::exchange(load, nullptr)(runtime());
    }
};

// Sorted, so that the comparison does not depend on the order in which the runtime keeps its
// entities.
std::vector<std::string> entityNames(const Runtime& rt) {
    std::vector<std::string> out;
    for (auto& e : rt.entities()) out.push_back(e->name());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SceneLoad, EachWayOfLoadingKeepsExactlyThePersistentObjects) {
    struct Case {
        const char* name;
        std::function<void(Runtime&)> load;
        // Counts the extra frames during which the first scene must still be the active one.
        int framesBeforeDone;
    };
    const Case cases[] = {
        {"by index", [](Runtime& rt) { rt.loadScene(1); }, 0},
        {"by name", [](Runtime& rt) { rt.loadScene("Second"); }, 0},
        // An asynchronous load finishes at the end of the frame after the one that asked.
        {"async by index", [](Runtime& rt) { rt.loadSceneAsync(1); }, 1},
        {"async by name", [](Runtime& rt) { rt.loadSceneAsync("Second"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld world;
        world.runtime.addScene("First", [](Runtime& rt) {
            Entity& kept = rt.create("kept");
            kept.add<Noter>("kept");
            kept.add<Loader>();
            // Not marked itself: it survives because its parent is persistent.
            rt.create("keptChild", &kept);
            rt.markPersistent(kept);
            Entity& root = rt.create("root");
            rt.markPersistent(rt.create("markedChild", &root));  // keeps the whole hierarchy, from its root
            rt.create("dropped").add<Noter>("dropped");
            // Nothing in this hierarchy is marked, so parent and child must both go.
            rt.create("droppedChild", &rt.create("droppedParent"));
        });
        world.runtime.addScene("Second", [](Runtime& rt) { rt.create("second").add<Noter>("second"); });
        // Indices follow the order of registration: 0 is First, and the 1 used by the cases is
        // Second.
        world.runtime.loadScene(0);
        world.frame();
        ASSERT_EQ(world.runtime.activeSceneName(), "First");
        // Drops the wake notes from building First, leaving only what the load under test causes.
        g_hooks.clear();

        // This Loader sits on the persistent entity, so it outlives the scene change it asks for.
        world.runtime.findFirst<Loader>()->load = c.load;
        world.frame();
        for (int i = 0; i < c.framesBeforeDone; ++i) {
            EXPECT_EQ(world.runtime.activeSceneName(), "First");
            world.frame();
        }
        EXPECT_EQ(world.runtime.activeSceneName(), "Second");
        EXPECT_EQ(entityNames(world.runtime),
                  (std::vector<std::string>{"kept", "keptChild", "markedChild", "root", "second"}));
        // Persistent objects carry on untouched; the scene's own went through their end hooks.
        EXPECT_EQ(g_hooks, (std::vector<std::string>{"dropped.disable", "dropped.destroy", "second.wake"}));
    }
}

TEST(SceneLoad, AsyncLoadReportsDoneWhenTheSceneIsThere) {
    testing_support::TestWorld world;
    world.runtime.addScene("Second", [](Runtime& rt) { rt.create("second"); });
    std::shared_ptr<engine::SceneLoad> op;
    world.create("loader").add<Loader>().load = [&](Runtime& rt) { op = rt.loadSceneAsync("Second"); };
    // The Loader asks during this frame, which leaves the load pending; the next frame completes
    // it.
    world.frame();
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.runtime.findEntity("second"), nullptr);
    world.frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(world.runtime.findEntity("second"), nullptr);

    auto unknown = world.runtime.loadSceneAsync("Nowhere");
    // An unknown name still gives an object, already done, so code that waits for isDone does not
    // wait forever. The active scene stays as it was.
    EXPECT_TRUE(unknown->isDone);
    EXPECT_TRUE(world.log.contains("Scene 'Nowhere' is not in the build list", engine::LogLevel::Error));
    world.frames(2);
    EXPECT_EQ(world.runtime.activeSceneName(), "Second");
}

// A scene's build may give a surviving object another component; it wakes with the scene.
TEST(SceneLoad, AComponentAddedToASurvivorDuringTheBuildWakes) {
    g_hooks.clear();
    testing_support::TestWorld world;
    world.runtime.addScene("Empty", [](Runtime&) {});
    world.runtime.addScene("Adds", [](Runtime& rt) { rt.findEntity("survivor")->add<Noter>("added"); });
    world.runtime.loadScene("Empty");
    world.frame();
    // Must be persistent: the build of Adds looks it up by name and uses the result without a null
    // check.
    world.runtime.markPersistent(world.create("survivor"));
    world.runtime.loadScene("Adds");
    world.frame();
    // The survivor had no Noter before, and the load did not disable or destroy it, so a single
    // wake is all there is.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"added.wake"}));
    EXPECT_TRUE(world.runtime.findFirst<Noter>()->isActiveAndEnabled());
}

// An unloaded object's end hook that destroys a surviving object: the survivor must really go,
// not linger marked as doomed and never torn down.
struct TakesDownOnDestroy : Component {
    Handle<Entity> other;
    void onDestroy() override {
        // The handle is tested first because the other entity may already be gone when this hook
        // runs.
        if (other) runtime().destroy(*other);
    }
};

TEST(SceneLoad, DestructionAskedForWhileUnloadingIsCarriedOut) {
    g_hooks.clear();
    testing_support::TestWorld world;
    world.runtime.addScene("First", [](Runtime& rt) {
        Entity& survivor = rt.create("survivor");
        survivor.add<Noter>("survivor");
        rt.markPersistent(survivor);
        // Not persistent, so its destroy hook runs in the middle of the unload and asks for the
        // survivor's destruction there.
        rt.create("scene").add<TakesDownOnDestroy>().other = &survivor;
    });
    world.runtime.addScene("Second", [](Runtime&) {});
    world.runtime.loadScene("First");
    world.frame();
    world.runtime.loadScene("Second");
    // The first frame carries out the load; the second gives the destruction asked for during it a
    // further frame to be completed in.
    world.frames(2);
    // Second builds nothing, so an empty world means that the survivor went as well.
    EXPECT_EQ(world.runtime.entities().size(), 0u);
    // Exactly one: the end hook is neither skipped nor run twice.
    EXPECT_EQ(std::count(g_hooks.begin(), g_hooks.end(), "survivor.destroy"), 1);
}

}  // namespace
