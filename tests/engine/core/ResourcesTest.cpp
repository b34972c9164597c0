/*
 * Registers two templates under one name and checks that a lookup gives the later one, that an
 * unknown name gives an empty template, and that upper and lower case differ.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

TEST(Resources, ANameGivesItsTemplateAndAnUnknownOneAnEmptyOne) {
    engine::Runtime rt;
    EXPECT_FALSE(rt.resources().load("Dialog"));
    int built = 0;
    rt.resources().add(engine::Prefab("Dialog", [&built](engine::Runtime& r) -> engine::Entity& {
        ++built;
        return r.create("first");
    }));
    rt.resources().add(engine::Prefab("Dialog", [&built](engine::Runtime& r) -> engine::Entity& {
        // Adds 10 where the first builder adds 1, so a total of 10 proves that only this one ran.
        built += 10;
        return r.create("second");
    }));
    const engine::Prefab dialog = rt.resources().load("Dialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog.instantiate(rt).name(), "second");  // a later registration replaces the earlier
    EXPECT_EQ(built, 10);
    EXPECT_FALSE(rt.resources().load("dialog"));
}

}  // namespace
