/*
 * Puts the game scene together and wires its objects by hand. One shared LevelContext is filled
 * step by step: tuning first, because the camera rig reads it, then the kit, ball, input and
 * players. The rig and the level templates are handed that same context, so they can be made
 * before or after the parts they look up in it. The screens follow, with GameManager receiving
 * their panels, and the spawner comes last with a template for each level and environment in the
 * data.
 */
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/ads/GamesAdsController.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/ball/LineRendererScript.h"
#include "game/level/GameManager.h"
#include "game/level/LevelSpowner.h"
#include "game/players/PlayerManager.h"
#include "game/screens/LevelCompleteScript.h"
#include "game/screens/MainMenuScript.h"
#include "game/screens/SaveFailedNotice.h"
#include "scenes/CameraRigFactory.h"
#include "scenes/EnvironmentTemplate.h"
#include "scenes/GameData.h"
#include "scenes/MatchExtras.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ShopLooks.h"
#include "scenes/level/Layers.h"
#include "scenes/level/LevelTemplate.h"
#include "scenes/level/SportMeshes.h"
#include "scenes/ui/ChestboxContents.h"
#include "scenes/ui/CustomizeScreen.h"
#include "scenes/ui/GamePlayHud.h"
#include "scenes/ui/LevelCompleteScreen.h"
#include "scenes/ui/LevelFailedScreen.h"
#include "scenes/ui/MainMenuOverlay.h"
#include "scenes/ui/SettingPanelLayout.h"
#include "scenes/ui/TutorialHints.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

// An environment template recolours the first light it finds when it is instantiated, so another
// light in the scene could take the sunlight's colour and intensity in place of this one.
void buildSun(engine::Runtime& rt) {
    engine::Entity& sun = rt.create("Sun");
    sun.transform().setEulerAngles({55.0f, 60.0f, 0.0f});
    sun.add<engine::Light>();
}

BallController& buildBall(engine::Runtime& rt, const Tuning& tuning, const CustomizationData& shop) {
    engine::Entity& ball = rt.create("Ball");
    ball.setTag("ball");
    ball.setLayer(layers::kBall);
    auto& rb = ball.add<engine::Rigidbody>();
    rb.setMass(tuning.ball.mass);
    // Continuous collision keeps a fast ball from passing through a thin body between two physics
    // steps.
    rb.setContinuousCollision(true);
    // A kinematic body ignores gravity and forces, so the ball stays where it is put until this is
    // switched off.
    rb.setKinematic(true);
    auto& capsule = ball.add<engine::CapsuleCollider>(tuning.ball.radius, tuning.ball.capsuleHeight);
    capsule.setMaterial({0.6f, 0.45f});
    auto& look = ball.add<engine::MeshRenderer>();
    look.mesh = SportMeshes::ball(tuning.ball.radius);
    // The worn ball's look, which the shop and the gift-ball screen change while it is in play.
    look.sharedMaterial = shop.footballMaterial;

    auto& controller = ball.add<BallController>();
    // The controller gets its body and collider here instead of searching for them, so both
    // components must be added before it is wired.
    controller.rb = &rb;
    controller.capsule = &capsule;
    controller.force = tuning.ball.force;
    controller.cutOff = tuning.ball.cutOff;
    controller.players = layers::kFieldPlayers;
    return controller;
}

void buildSwipeLine(engine::Runtime& rt, const Tuning& tuning) {
    engine::Entity& e = rt.create("SwipeLine");
    auto& line = e.add<engine::LineRenderer>();
    line.startWidth = tuning.swipe.width;
    line.endWidth = tuning.swipe.width * 0.6f;
    // A warm yellow stroke on a dark rim: one of the two stands out on every pitch and sky.
    line.startColor = {1.0f, 0.84f, 0.22f, 1.0f};
    line.endColor = {1.0f, 0.93f, 0.6f, 1.0f};
    // The rim scales with the stroke, at a quarter of its width, so a change to the tuned width
    // keeps the proportions.
    line.outlineWidth = tuning.swipe.width * 0.25f;
    line.outlineColor = {0.07f, 0.07f, 0.1f, 0.95f};
    auto& script = e.add<LineRendererScript>();
    script.line = &line;
    script.minDis = tuning.swipe.minDis;
    script.lineThreshold = tuning.swipe.lineThreshold;
}

// The menu opens and closes its sub-panels, so their close buttons go through the menu too: it
// lifts the input hold and refreshes the coin balance a panel may have changed.
void closeThroughMenu(engine::Entity& node, const std::string& closeButton, engine::Entity& subPanel,
                      MainMenuScript& menu) {
    if (engine::Button* button = node.get<engine::Button>(); button && node.name() == closeButton) {
        // The panel's own bindings go first, or one press would run both the old close action and
        // the menu's.
        button->clearBindings();
        button->bind(menu, "ClosePanel", subPanel);
    }
    // The walk goes on below a match as well, so several buttons with this name in one panel are
    // all rebound.
    for (engine::Entity* child : node.children()) closeThroughMenu(*child, closeButton, subPanel, menu);
}

void buildScreens(engine::Runtime& rt, engine::Entity& settingPanel, const std::shared_ptr<CustomizationData>& shop) {
    engine::Entity& canvas = ui::canvas(rt, "Canvas", 0);

    UiElements panels;
    panels.mainMenuPanel = &ui::panel(rt, canvas, "MainMenuPanel");
    MainMenuSubPanels subPanels;
    subPanels.settings = &settingPanel;
    MainMenuScript& menu = buildMainMenuOverlay(rt, *panels.mainMenuPanel, GameData::get().mainMenu, subPanels);
    // Needs the menu, which in turn needs the panel in `subPanels`, so the panel is built first
    // and its close button is redirected only now.
    closeThroughMenu(settingPanel, "SettingsCloseBtn", settingPanel, menu);
    panels.customizePanel = &ui::panel(rt, canvas, "CustomizePanel");
    // Hidden before the shop is added: it starts when the menu's skins button opens it.
    panels.customizePanel->setActive(false);
    buildCustomizeScreen(rt, *panels.customizePanel, shop, GameData::get().tuning.ball.radius);
    engine::Entity& play = ui::panel(rt, canvas, "GamePlayPanel");
    // The header carries the menu's own level caption and balance: the HUD waits until it has gone.
    buildGamePlayHud(rt, play, GameData::get().gamePlayHud,
                     menu.header ? menu.header->entity().get<engine::RectTransform>() : nullptr);
    panels.gamePlayPanel = &play;
    panels.levelPassedPanel = &buildLevelCompleteScreen(rt, canvas, GameData::get().resultScreens);
    // get() is used without a null check, so buildLevelCompleteScreen must return the very entity
    // that carries LevelCompleteScript, not a parent of it.
    panels.levelPassedPanel->get<LevelCompleteScript>()->customizationData = shop;
    panels.chestboxPanel = &ui::panel(rt, canvas, "ChestboxPanel");
    std::vector<std::string> footballPictures;
    // Keeps the order of the shop's list, so picture i belongs to football i.
    for (const Data& football : shop->footballData) footballPictures.push_back(football.productSprit);
    buildChestboxContents(rt, *panels.chestboxPanel, GameData::get().chestRoom,
                          panels.levelPassedPanel->get<LevelCompleteScript>(), footballPictures);
    panels.levelFailedPanel = &buildLevelFailedScreen(rt, canvas, GameData::get().resultScreens);
    // The level opens under the main menu with the play panel already live: no code ever
    // switches to the play state, so whatever the play panel shows must be up from the start.
    panels.customizePanel->setActive(false);
    panels.chestboxPanel->setActive(false);

    // Starts as opaque black over the whole screen and is handed to GameManager below. It is no
    // raycast target, so it does not swallow presses meant for the buttons under it.
    engine::Image& fade = ui::fullScreenImage(rt, canvas, "Fade", {0.0f, 0.0f, 0.0f, 1.0f});
    fade.raycastTarget = false;

    engine::Entity& notice = ui::panel(rt, canvas, "SaveFailedPanel");
    notice.setActive(false);
    // A notice only: presses go through it to the game.
    ui::image(rt, notice, "Card", "panel", {0.5f, 1.0f}, {0.0f, -330.0f}, {960.0f, 220.0f}).raycastTarget = false;
    ui::label(rt, notice, "PROGRESS IS NOT BEING SAVED", {0.5f, 1.0f}, {0.0f, -300.0f}, {900.0f, 90.0f}, 56.0f).bold =
        true;
    ui::label(rt, notice, "The game cannot write its data (is the disk full?)", {0.5f, 1.0f}, {0.0f, -380.0f},
              {900.0f, 70.0f}, 40.0f);
    // The script sits on an entity of its own because the panel starts inactive, and a component
    // on an inactive entity would not run to show it.
    rt.create("SaveFailedNotice").add<SaveFailedNotice>().noticePanel = &notice;

    engine::Entity& driver = rt.create("GameManager");
    auto& gm = driver.add<GameManager>();
    gm.myCurrentState = GameState::mainMenu;
    // The panels are assigned after the last one has been built; a pointer filled in later would
    // be missing from GameManager's set.
    gm.uiElements = panels;
    gm.fadeImage = &fade;
}

std::shared_ptr<LevelInfo> levelTemplates(const GameData& data, const std::shared_ptr<LevelContext>& context) {
    auto info = std::make_shared<LevelInfo>();
    // Templates keep the order of the data file, so level i is layout i. Each gets the shared
    // context itself, not a snapshot, so the ball and players set on it by then are what a level
    // sees.
    for (const LevelLayout& layout : data.levels) info->Levels.push_back(makeLevelTemplate(layout, context));
    return info;
}

std::shared_ptr<Enviroments> environmentTemplates(const GameData& data) {
    auto envs = std::make_shared<Enviroments>();
    for (const EnvironmentLook& look : data.environments)
        envs->enviromentData.push_back(EnviromentData{makeEnvironmentTemplate(look), look.pitchMaterial});
    return envs;
}

}  // namespace

void buildMainMenuScene(engine::Runtime& runtime) {
    // Read before anything is created, so a bad file throws while the scene is still empty.
    const GameData& data = GameData::get();
    auto context = std::make_shared<LevelContext>();
    // Has to come before buildCameraRig, which takes field of view, height and distances from the
    // context's tuning.
    context->tuning = data.tuning;

    buildSun(runtime);
    // The context has no ball yet, so the follow camera starts without a target; LevelCameraHookup
    // sets it once the ball and a carrier exist.
    buildCameraRig(runtime, context);
    // The stored choices are worn from the level's first frame.
    const auto shop = ShopLooks::customizationData(data.shop, data.tuning.ball.radius, engine::SpriteLibrary::shared());
    context->kitMaterial = shop->kitMaterial;
    BallController& ball = buildBall(runtime, data.tuning, *shop);
    // The ball's name is taken from its renderer, so the event reports the material really drawn
    // and not just the one the shop chose.
    runtime.emit("equippedLooks", {{"ball", ball.entity().get<engine::MeshRenderer>()->drawnMaterial().name},
                                   {"kit", shop->kitMaterial->name}});
    context->ball = &ball.entity();
    context->ballController = &ball;
    context->input = &runtime.create("InputManager").add<InputManager>();
    buildSwipeLine(runtime, data.tuning);
    auto& players = runtime.create("PlayerManager").add<PlayerManager>();
    players.data = data.celebration;
    context->players = &players;
    // The settings panel is an argument, so it is complete before buildScreens creates the main
    // canvas.
    buildScreens(runtime, buildSettingPanel(runtime, data.settingsLinks), shop);
    runtime.create("GamesAdsController").add<GamesAdsController>();
    // Placed after the ball, input and players are in the context, so the extras receive it with
    // those filled in.
    buildMatchExtras(runtime, context);

    engine::Entity& tutorial = runtime.create("Tutorial");
    buildTutorialHints(runtime, tutorial, data.tutorial);
    // Switched off once its hints are built; the spawner below holds the handle to it.
    tutorial.setActive(false);
    auto& spawner = runtime.create("LevelSpowner").add<LevelSpowner>();
    spawner.levels = levelTemplates(data, context);
    // These templates tint the main camera and the sun when instantiated, and both were created at
    // the top of this function.
    spawner.enviromentsData = environmentTemplates(data);
    spawner.tutrial = &tutorial;
}

}  // namespace velmora
