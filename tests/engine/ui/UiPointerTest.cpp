#include <gtest/gtest.h>

#include <vector>

#include "engine/core/NamedOps.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct ClickTarget : Component {
    std::vector<int> got;
    void take(int v) { got.push_back(v); }
    const OpTable* operations() const override {
        static const OpTable t = OpTable::of<ClickTarget>({{"Take", &ClickTarget::take}});
        return &t;
    }
};

class UiPointer : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    UiModule& ui = world.runtime.addModule<UiModule>();

    Entity& canvas(int sortOrder = 0) {
        Entity& e = world.create("canvas");
        e.add<Canvas>().sortOrder = sortOrder;
        return e;
    }
    // A 200×200 element centred at screen pixel `at` on the reference screen.
    Entity& element(Entity& parent, const std::string& name, glm::vec2 at) {
        Entity& e = world.create(name, &parent);
        e.add<RectTransform>().place({0, 1}, {at.x, -at.y}, {200, 200});
        return e;
    }
    Button& button(Entity& parent, const std::string& name, glm::vec2 at, int& clicks) {
        Entity& e = element(parent, name, at);
        e.add<Image>();
        Button& b = e.add<Button>();
        b.onClick.add(&clicks, [&clicks] { ++clicks; });
        return b;
    }
    void down(glm::vec2 at) {
        world.runtime.input().press(at);
        world.frame();
    }
    void up(glm::vec2 at) {
        world.runtime.input().release(at);
        world.frame();
    }
};

TEST_F(UiPointer, HitTestTakesTheTopMostPointerTarget) {
    Entity& low = canvas(0);
    Entity& high = canvas(5);
    Entity& under = element(low, "under", {500, 500});
    under.add<Image>();
    Entity& later = element(low, "later sibling", {520, 520});
    later.add<Image>();
    EXPECT_EQ(UiModule::hitTest(world.runtime, {510, 510}), &later);

    // A higher canvas wins even though it was made first... or last: sort order decides.
    Entity& top = element(high, "top", {530, 530});
    top.add<Image>();
    EXPECT_EQ(UiModule::hitTest(world.runtime, {510, 510}), &top);

    // Elements that do not take the pointer are looked through.
    top.get<Image>()->raycastTarget = false;
    Entity& label = element(high, "label", {510, 510});
    label.add<Text>();  // texts let the pointer through by default
    EXPECT_EQ(UiModule::hitTest(world.runtime, {510, 510}), &later);
    later.setActive(false);
    EXPECT_EQ(UiModule::hitTest(world.runtime, {510, 510}), &under);
    high.add<CanvasGroup>();
    top.get<Image>()->raycastTarget = true;
    high.get<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(UiModule::hitTest(world.runtime, {510, 510}), &under);
    EXPECT_EQ(UiModule::hitTest(world.runtime, {900, 1500}), nullptr);
}

TEST_F(UiPointer, PointerOverUiFollowsThePointerAndHeldPresses) {
    Entity& c = canvas();
    int clicks = 0;
    button(c, "b", {300, 300}, clicks);
    world.runtime.input().move({300, 300});
    world.frame();
    EXPECT_TRUE(UiModule::isPointerOverUi(world.runtime));
    world.runtime.input().move({800, 1500});
    world.frame();
    EXPECT_FALSE(UiModule::isPointerOverUi(world.runtime));

    // While a press that began on the UI is held, the pointer belongs to the UI wherever it goes.
    down({300, 300});
    world.runtime.input().move({800, 1500});
    world.frame();
    EXPECT_TRUE(UiModule::isPointerOverUi(world.runtime));
    up({800, 1500});
    EXPECT_FALSE(UiModule::isPointerOverUi(world.runtime));
}

// A slow frame can carry the pointer on after the press: where it went down decides, both for
// the button it presses and for whether the touch is the UI's.
TEST_F(UiPointer, APressIsJudgedWhereItWentDownNotWhereTheFrameFindsThePointer) {
    Entity& c = canvas();
    int clicks = 0;
    Button& b = button(c, "b", {300, 300}, clicks);

    world.runtime.input().press({300, 300});
    world.runtime.input().move({800, 1500});
    world.frame();
    EXPECT_TRUE(b.pressed());
    EXPECT_TRUE(UiModule::isPointerOverUi(world.runtime));
    up({300, 300});
    EXPECT_EQ(clicks, 1);

    // And the other way round: a press beside the button that slides onto it is not the UI's.
    world.runtime.input().press({800, 1500});
    world.runtime.input().move({300, 300});
    world.frame();
    EXPECT_FALSE(b.pressed());
    EXPECT_FALSE(UiModule::isPointerOverUi(world.runtime));
    up({300, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, ClickNeedsDownAndUpOnTheSameInteractableButton) {
    Entity& c = canvas();
    int a = 0, b = 0;
    Button& ba = button(c, "a", {300, 300}, a);
    button(c, "b", {700, 300}, b);

    down({300, 300});
    EXPECT_TRUE(ba.pressed());
    EXPECT_EQ(a, 0);  // nothing on the way down
    up({300, 310});
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(ba.pressed());

    down({300, 300});
    up({700, 300});  // released over another button
    down({700, 1500});
    up({300, 300});  // pressed off every button
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    ba.interactable = false;
    down({300, 300});
    up({300, 300});
    EXPECT_EQ(a, 1);
    ba.click();  // direct clicks obey the same rule
    EXPECT_EQ(a, 1);

    ba.interactable = true;
    c.add<CanvasGroup>().interactable = false;
    down({300, 300});
    up({300, 300});
    EXPECT_EQ(a, 1);
}

TEST_F(UiPointer, PressOnAChildGoesToItsButtonAndBoundOperationsRun) {
    Entity& c = canvas();
    int clicks = 0;
    Button& b = button(c, "b", {300, 300}, clicks);
    Entity& icon = world.create("icon", &b.entity());
    icon.add<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {50, 50});
    icon.add<Image>();
    auto& target = world.create("screen").add<ClickTarget>();
    b.bind(target, "Take", 7);

    down({300, 300});
    up({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(target.got, std::vector<int>{7});

    // A destroyed target is skipped without harm.
    world.runtime.destroy(target.entity());
    world.frame();
    down({300, 300});
    up({300, 300});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointer, SliderWholeNumbersAndChangeEvents) {
    Entity& c = canvas();
    Entity& e = element(c, "slider", {540, 960});
    e.get<RectTransform>()->sizeDelta = {400, 40};  // spans x 340..740
    Slider& s = e.add<Slider>();
    s.minValue = 0;
    s.maxValue = 4;
    s.wholeNumbers = true;
    std::vector<float> seen;
    s.onValueChanged.add(&seen, [&seen](float v) { seen.push_back(v); });

    s.setValue(2.4f);
    s.setValue(2.2f);  // still 2: no event
    s.setValue(9.0f);
    EXPECT_EQ(seen, (std::vector<float>{2, 4}));
    s.setValueWithoutNotify(1.0f);
    EXPECT_EQ(seen.size(), 2u);

    // Dragging: press at a quarter of the track, slide to the right end and beyond.
    down({440, 960});
    EXPECT_EQ(s.value(), 1.0f);
    world.runtime.input().move({700, 990});
    world.frame();
    EXPECT_EQ(s.value(), 4.0f);
    world.runtime.input().move({2000, 990});
    world.frame();
    up({2000, 990});
    EXPECT_EQ(s.value(), 4.0f);
    EXPECT_EQ(seen, (std::vector<float>{2, 4, 4}));

    s.wholeNumbers = false;
    s.setNormalizedValue(0.3f);
    EXPECT_FLOAT_EQ(s.value(), 1.2f);
}

}  // namespace
