#include <memory>

#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/GamesAdsController.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/ball/LineRendererScript.h"
#include "game/level/GameManager.h"
#include "game/level/LevelSpowner.h"
#include "game/players/PlayerManager.h"
#include "game/screens/SaveFailedNotice.h"
#include "scenes/CameraRigFactory.h"
#include "scenes/EnvironmentTemplate.h"
#include "scenes/GameData.h"
#include "scenes/MatchExtras.h"
#include "scenes/ResultPanelButtons.h"
#include "scenes/SceneBuilders.h"
#include "scenes/level/Layers.h"
#include "scenes/level/LevelTemplate.h"
#include "scenes/level/SportMeshes.h"
#include "scenes/ui/UiFactory.h"
#include "store/GameConstants.h"

namespace velmora {

namespace {

void buildSun(engine::Runtime& rt) {
    engine::Entity& sun = rt.create("Sun");
    sun.transform().setEulerAngles({55.0f, 60.0f, 0.0f});
    sun.add<engine::Light>();
}

BallController& buildBall(engine::Runtime& rt, const Tuning& tuning) {
    engine::Entity& ball = rt.create("Ball");
    ball.setTag("ball");
    ball.setLayer(layers::kBall);
    auto& rb = ball.add<engine::Rigidbody>();
    rb.setMass(tuning.ball.mass);
    rb.setContinuousCollision(true);
    rb.setKinematic(true);
    auto& capsule = ball.add<engine::CapsuleCollider>(tuning.ball.radius, tuning.ball.capsuleHeight);
    capsule.setMaterial({0.6f, 0.45f});
    auto& look = ball.add<engine::MeshRenderer>();
    look.mesh = SportMeshes::ball(tuning.ball.radius);
    look.material.pattern = "football";
    look.material.color = {0.97f, 0.97f, 0.97f, 1.0f};
    look.material.secondaryColor = {0.08f, 0.08f, 0.1f, 1.0f};

    auto& controller = ball.add<BallController>();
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
    line.outlineWidth = tuning.swipe.width * 0.25f;
    line.outlineColor = {0.07f, 0.07f, 0.1f, 0.95f};
    auto& script = e.add<LineRendererScript>();
    script.line = &line;
    script.minDis = tuning.swipe.minDis;
    script.lineThreshold = tuning.swipe.lineThreshold;
}

// A result panel with a title and one button; the finished screens replace these. Its buttons
// component sits on the panel (hidden before the component is added), so it is enabled when the panel shows.
engine::Entity& resultPanel(engine::Runtime& rt, engine::Entity& canvas, const std::string& name,
                            const std::string& title, const std::string& caption, const std::string& sprite,
                            const std::string& operation, bool announcesLevelComplete) {
    engine::Entity& panel = ui::panel(rt, canvas, name);
    panel.setActive(false);
    auto& buttons = panel.add<ResultPanelButtons>();
    buttons.announcesLevelComplete = announcesLevelComplete;
    ui::image(rt, panel, "Card", "panel", {0.5f, 0.5f}, {0.0f, 60.0f}, {860.0f, 700.0f});
    ui::label(rt, panel, title, {0.5f, 0.5f}, {0.0f, 240.0f}, {800.0f, 140.0f}, 96.0f).bold = true;
    ui::button(rt, panel, caption, caption, sprite, {0.5f, 0.5f}, {0.0f, -120.0f}, {480.0f, 170.0f})
        .bind(buttons, operation);
    return panel;
}

void buildScreens(engine::Runtime& rt) {
    engine::Entity& canvas = ui::canvas(rt, "Canvas", 0);

    UiElements panels;
    panels.mainMenuPanel = &ui::panel(rt, canvas, "MainMenuPanel");
    panels.customizePanel = &ui::panel(rt, canvas, "CustomizePanel");
    engine::Entity& play = ui::panel(rt, canvas, "GamePlayPanel");
    auto& title =
        ui::label(rt, play, "LEVEL " + std::to_string(GameConstants::shownLevelNumber(GameConstants::getLevelNumber())),
                  {0.5f, 1.0f}, {0.0f, -140.0f}, {700.0f, 120.0f}, 80.0f);
    title.bold = true;
    // White on a dark rim reads over the bright sky of the day pitches and the night sky alike.
    title.outlineColor = {0.06f, 0.08f, 0.14f, 1.0f};
    title.outlineWidth = 5.0f;
    panels.gamePlayPanel = &play;
    panels.levelPassedPanel =
        &resultPanel(rt, canvas, "LevelPassedPanel", "GOAL!", "NEXT", "button_green", "Next", true);
    panels.chestboxPanel = &ui::panel(rt, canvas, "ChestboxPanel");
    panels.levelFailedPanel =
        &resultPanel(rt, canvas, "LevelFailedPanel", "MISSED", "RETRY", "button_orange", "Retry", false);
    panels.mainMenuPanel->setActive(false);
    panels.customizePanel->setActive(false);
    panels.chestboxPanel->setActive(false);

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
    rt.create("SaveFailedNotice").add<SaveFailedNotice>().noticePanel = &notice;

    engine::Entity& driver = rt.create("GameManager");
    auto& gm = driver.add<GameManager>();
    gm.myCurrentState = GameState::gamePlay;
    gm.uiElements = panels;
    gm.fadeImage = &fade;
}

std::shared_ptr<LevelInfo> levelTemplates(const GameData& data, const std::shared_ptr<LevelContext>& context) {
    auto info = std::make_shared<LevelInfo>();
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
    const GameData& data = GameData::get();
    auto context = std::make_shared<LevelContext>();
    context->tuning = data.tuning;

    buildSun(runtime);
    buildCameraRig(runtime, context);
    BallController& ball = buildBall(runtime, data.tuning);
    context->ball = &ball.entity();
    context->ballController = &ball;
    context->input = &runtime.create("InputManager").add<InputManager>();
    buildSwipeLine(runtime, data.tuning);
    auto& players = runtime.create("PlayerManager").add<PlayerManager>();
    players.data = data.celebration;
    context->players = &players;
    buildScreens(runtime);
    runtime.create("GamesAdsController").add<GamesAdsController>();
    buildMatchExtras(runtime, context);

    engine::Entity& tutorial = runtime.create("Tutorial");
    tutorial.setActive(false);
    auto& spawner = runtime.create("LevelSpowner").add<LevelSpowner>();
    spawner.levels = levelTemplates(data, context);
    spawner.enviromentsData = environmentTemplates(data);
    spawner.tutrial = &tutorial;
}

}  // namespace velmora
