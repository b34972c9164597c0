/*
 * Looks up components by type before and after a change to a small scene and compares the ids
 * found with a written-out list. Each case gets a scene of its own, so no change carries over to
 * the next. Both a base type and its subclass are looked up, since one change can affect the two
 * results differently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using engine::Component;
using engine::Entity;

namespace {

struct Tagged : Component {
    std::string id;
    explicit Tagged(std::string i) : id(std::move(i)) {}
};
// Must be found both as itself and as a Tagged, while a plain Tagged must not be found as this.
struct TaggedMore : Tagged {
    using Tagged::Tagged;
};
// Shares an entity with a Tagged to show that unrelated components stay out of the results.
struct Other : Component {};

template <class T>
std::vector<std::string> ids(const std::vector<T*>& found) {
    std::vector<std::string> out;
    for (const T* t : found) out.push_back(t->id);
    return out;
}

// The scene the cases change: a parent with a child, and a second root.
struct Scene {
    testing_support::TestWorld world;
    Entity& a = world.create("a");
    Entity& child = world.create("child", &a);
    Entity& b = world.create("b");
    Scene() {
        a.add<Tagged>("a1");
        a.add<Other>();
        child.add<TaggedMore>("child1");
        b.add<Tagged>("b1");
        world.frame();
    }
};

// Lookups are kept between structural changes: each change must show in the very next lookup,
// in scene order, exactly as a fresh scan of the scene would give.
TEST(FindComponents, EveryChangeToTheSceneShowsInTheNextLookup) {
    using Ids = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        Ids tagged;  // every Tagged, subclasses included
        Ids more;    // only the TaggedMore ones
    };
    // Scene order goes through an entity's components, then its children, then the next root: a2
    // is added last yet comes before child1.
    const std::vector<Case> cases = {
        {"nothing", [](Scene&) {}, {"a1", "child1", "b1"}, {"child1"}},
        {"component added to an existing entity",
         [](Scene& s) { s.a.add<Tagged>("a2"); },
         {"a1", "a2", "child1", "b1"},
         {"child1"}},
        {"entity created",
         [](Scene& s) { s.world.create("c").add<TaggedMore>("c1"); },
         {"a1", "child1", "b1", "c1"},
         {"child1", "c1"}},
        {"component destroyed",
         [](Scene& s) {
             // The entity stays, so its child is still found; only its one Tagged goes.
             s.world.runtime.destroy(*s.a.get<Tagged>());
             s.world.frame();
         },
         {"child1", "b1"},
         {"child1"}},
        {"entity destroyed, awaiting the end of the frame",
         [](Scene& s) { s.world.runtime.destroy(s.child); },
         {"a1", "b1"},
         {}},
        {"parent destroyed with its child",
         [](Scene& s) {
             s.world.runtime.destroy(s.a);
             s.world.frame();
         },
         {"b1"},
         {}},
        {"parent deactivated", [](Scene& s) { s.a.setActive(false); }, {"b1"}, {}},
        {"parent deactivated and active again",
         [](Scene& s) {
             s.a.setActive(false);
             s.a.setActive(true);
         },
         {"a1", "child1", "b1"},
         {"child1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        engine::Runtime& rt = s.world.runtime;
        // These lookups also matter as preparation: they give the runtime results to keep, so one
        // left stale by the change would show below.
        ASSERT_EQ(ids(rt.findAll<Tagged>()), (Ids{"a1", "child1", "b1"}));
        ASSERT_EQ(ids(rt.findAll<TaggedMore>()), Ids{"child1"});
        c.change(s);
        EXPECT_EQ(ids(rt.findAll<Tagged>()), c.tagged);
        EXPECT_EQ(ids(rt.findAll<TaggedMore>()), c.more);
        // The single lookup has to agree with the front of the full list, also when the former
        // first component has gone.
        const Tagged* first = rt.findFirst<Tagged>();
        EXPECT_EQ(first ? first->id : "", c.tagged.empty() ? "" : c.tagged.front());
    }
}

}  // namespace
