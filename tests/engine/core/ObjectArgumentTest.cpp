/*
 * Exercises operations bound by name together with an entity, from two sides. One test goes
 * through a Button: it binds, clicks, destroys the entity, clicks again and looks at what the Menu
 * received. The other hands matching and mismatching arguments straight to requireOperation and
 * reads the errors from the world's log. Menu's operation table supplies the names and the kind of
 * argument each one takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NamedOps.h"
#include "engine/ui/Button.h"
#include "support/TestWorld.h"

// An operation can take a scene object as its argument: a button bound to OpenPanel with the
// panel it opens. A mismatch between what is bound and what the operation takes is a wiring
// mistake, reported when it is bound.

namespace {

struct Menu : engine::Component {
    // Keeps each pointer as it was received, null included; the pointers are compared and not
    // followed.
    std::vector<engine::Entity*> opened;
    int played = 0;
    void OpenPanel(engine::Entity* panel) { opened.push_back(panel); }
    void Play() { ++played; }
    const engine::OpTable* operations() const override {
        // Built on the first call and shared by all Menus; being static, it stays valid after the
        // call returns its address.
        static const engine::OpTable table =
            engine::OpTable::of<Menu>({{"OpenPanel", &Menu::OpenPanel}, {"Play", &Menu::Play}});
        return &table;
    }
};

// Keeps the log's order, since the test compares the whole list with the order of its refused
// calls.
std::vector<std::string> errors(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
}

TEST(ObjectArgument, AButtonHandsTheObjectItNamesWhileItLivesAndNullptrAfter) {
    testing_support::TestWorld world;
    auto& menu = world.create("MainMenuPanel").add<Menu>();
    engine::Entity& settings = world.create("SettingsPanel");
    auto& button = world.create("SettingBtn").add<engine::Button>();
    button.bind(menu, "OpenPanel", settings);
    button.click();
    world.runtime.destroy(settings);
    // Destruction waits for the end of a frame; without this one the second click would still find
    // the object there.
    world.frame();
    button.click();
    EXPECT_EQ(menu.opened, (std::vector<engine::Entity*>{&settings, nullptr}));
}

TEST(ObjectArgument, BindingAnArgumentTheOperationCannotTakeIsAnError) {
    testing_support::TestWorld world;
    auto& menu = world.create("MainMenuPanel").add<Menu>();
    engine::Entity& settings = world.create("SettingsPanel");
    const std::string by = "Button 'SettingBtn'";

    EXPECT_TRUE(menu.requireOperation("OpenPanel", by, engine::OpArg(settings)));
    EXPECT_TRUE(menu.requireOperation("Play", by, engine::OpArg()));
    EXPECT_TRUE(errors(world.log).empty());

    // From here each refused call adds exactly one error, so the five messages below match the
    // five calls in order.
    EXPECT_FALSE(menu.requireOperation("OpenPanel", by, engine::OpArg()));
    EXPECT_FALSE(menu.requireOperation("OpenPanel", by, engine::OpArg("SettingsPanel")));
    EXPECT_FALSE(menu.requireOperation("Play", by, engine::OpArg(settings)));
    // Made while the entity is alive and used after it is gone: the argument must notice the loss
    // by itself.
    const engine::OpArg gone(settings);
    world.runtime.destroy(settings);
    world.frame();
    EXPECT_FALSE(menu.requireOperation("OpenPanel", by, gone));
    // Both the name and the argument are wrong here, and only the unknown name is reported.
    EXPECT_FALSE(menu.requireOperation("ClosePanel", by, gone));
    EXPECT_EQ(
        errors(world.log),
        (std::vector<std::string>{
            "Button 'SettingBtn': operation 'OpenPanel' on Menu takes an object but is bound with no argument; bind "
            "it with the argument it takes",
            "Button 'SettingBtn': operation 'OpenPanel' on Menu takes an object but is bound with a text; bind it "
            "with the argument it takes",
            "Button 'SettingBtn': operation 'Play' on Menu takes no argument but is bound with an object; bind it "
            "with the argument it takes",
            "Button 'SettingBtn': operation 'OpenPanel' on Menu is bound to an object that no longer exists; bind it "
            "with the argument it takes",
            "Button 'SettingBtn': no operation 'ClosePanel' on Menu; add it to Menu's operation table"}));
}

}  // namespace
