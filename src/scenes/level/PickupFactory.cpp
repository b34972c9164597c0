/*
 * Builds the coins, placed keys and key spawner at once, and leaves two jobs as steps on the level
 * root's LevelBuiltHook: marking the players for replay and hanging keys over mates. Those steps
 * search the root's children, so the players must exist by the time they run. Keys of every kind
 * get their shape from keyLook(), while placedKey() makes both the keys laid out in the level and,
 * through placedKeyTemplate(), the spawned and bonus ones.
 */
#include "scenes/level/PickupFactory.h"

#include "engine/core/Runtime.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/replay/ReplayTarget.h"
#include "game/pickups/CoinScript.h"
#include "game/pickups/KeySpownerScript.h"
#include "game/pickups/RewardkeyController.h"
#include "game/pickups/keyScript.h"
#include "scenes/level/Layers.h"
#include "scenes/level/LevelBuiltHook.h"
#include "scenes/level/MeshPart.h"

namespace velmora {

namespace {

// The triggers are wider than what is drawn, so a near pass still collects: a coin's disc has a
// radius of 0.3 inside a trigger of 0.45.
constexpr float kCoinRadius = 0.45f;
constexpr float kKeyRadius = 0.55f;
const glm::vec4 kGold{1.0f, 0.8f, 0.15f, 1.0f};
const glm::vec3 kCarriedKeyOffset{0.0f, 2.35f, 0.0f};  // floats over the mate's head

// The key's look: a ring for the bow, a shaft and one bit.
engine::Entity& keyLook(engine::Runtime& rt, engine::Entity& parent) {
    // The three parts hang from one entity, so a key script can handle the whole shape through a
    // single pointer.
    engine::Entity& look = rt.create("Look", &parent);
    meshPart(rt, look, "Bow", engine::MeshBuilder::cylinder(0.14f, 0.05f), {0.0f, 0.2f, 0.0f}, kGold,
             {90.0f, 0.0f, 0.0f});
    meshPart(rt, look, "Shaft", engine::MeshBuilder::box({0.05f, 0.4f, 0.05f}), {0.0f, -0.05f, 0.0f}, kGold,
             glm::vec3(0.0f));
    meshPart(rt, look, "Bit", engine::MeshBuilder::box({0.12f, 0.06f, 0.05f}), {0.06f, -0.2f, 0.0f}, kGold,
             glm::vec3(0.0f));
    return look;
}

// A null parent is allowed: the template uses it to make a key outside any level, at the origin.
// The script needs both the trigger and the look, so they are made here with it.
engine::Entity& placedKey(engine::Runtime& rt, engine::Entity* parent, const std::string& name,
                          const glm::vec3& position) {
    engine::Entity& e = rt.create(name, parent);
    e.setLayer(layers::kPickups);
    e.transform().setPosition(position);
    auto& trigger = e.add<engine::SphereCollider>(kKeyRadius);
    trigger.setTrigger(true);
    auto& key = e.add<keyScript>();
    key.col = &trigger;
    key.key = &keyLook(rt, e);
    return e;
}

// The name is captured by value because the prefab can run its builder long after this call has
// returned. Each run builds a new key.
engine::Prefab placedKeyTemplate(const std::string& name) {
    return engine::Prefab(
        name, [name](engine::Runtime& rt) -> engine::Entity& { return placedKey(rt, nullptr, name, glm::vec3(0.0f)); });
}

void buildCoin(engine::Runtime& rt, engine::Entity& root, const glm::vec3& position, int index) {
    engine::Entity& e = rt.create("Coin" + std::to_string(index), &root);
    e.setLayer(layers::kPickups);
    e.transform().setPosition(position);
    auto& trigger = e.add<engine::SphereCollider>(kCoinRadius);
    trigger.setTrigger(true);

    // The look is a child while the sparkle sits on the coin itself, so the disc can be hidden
    // without taking the burst with it.
    engine::Entity& look = rt.create("Look", &e);
    look.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // stands on its rim
    auto& disc = look.add<engine::MeshRenderer>();
    disc.mesh = engine::MeshBuilder::cylinder(0.3f, 0.06f);
    disc.material.color = kGold;

    auto& sparkle = e.add<engine::ParticleSystem>();
    sparkle.burst = 24;
    sparkle.lifetime = 0.6f;
    sparkle.speed = 2.5f;
    sparkle.coneAngle = 60.0f;
    sparkle.gravity = {0.0f, -4.0f, 0.0f};
    sparkle.startColor = {1.0f, 0.9f, 0.35f, 1.0f};
    sparkle.endColor = {1.0f, 0.65f, 0.1f, 0.0f};
    // The index shifts the seed, so neighbouring coins scatter differently while a given coin has
    // the same seed in every build.
    sparkle.setSeed(0xC011 + static_cast<std::uint64_t>(index));

    auto& coin = e.add<CoinScript>();
    coin.col = &trigger;
    coin.coin = &look;
    coin.coinsEffect = &sparkle;
}

void buildKeySpawner(engine::Runtime& rt, engine::Entity& root, const std::vector<glm::vec3>& points) {
    engine::Entity& e = rt.create("KeySpowner", &root);
    auto& spawner = e.add<KeySpownerScript>();
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::Entity& point = rt.create("KeyPoint" + std::to_string(i), &e);
        point.transform().setPosition(points[i]);
        // Kept in the order of the layout's points, with each point a child of the spawner.
        spawner.keyTransforms.emplace_back(&point);
    }
    spawner.Keyprefab = placedKeyTemplate("SpawnedKey");
}

// Opponents are told by their layer, mates by their tag, which counts only on an entity that also
// has a collider.
bool isReplayedPlayer(const engine::Entity& e) {
    if (e.layer() == layers::kDefenders || e.layer() == layers::kKeeper) return true;
    const auto* collider = e.get<engine::Collider>();
    return collider && e.compareTag("Player");
}

// Walks the whole subtree, since limbs are entities of their own. The check keeps a second pass
// from adding a duplicate target.
void markSubtree(engine::Entity& e) {
    if (!e.get<engine::ReplayTarget>()) e.add<engine::ReplayTarget>();
    for (engine::Entity* child : e.children()) markSubtree(*child);
}

// Players and their animated parts, so the replay shows the run-ups and not sliding statues.
void markPlayersForReplay(engine::Entity& root) {
    // Only direct children of the root are tested; anything deeper is marked through the player
    // that holds it.
    for (engine::Entity* child : root.children())
        if (isReplayedPlayer(*child)) markSubtree(*child);
}

// Mates are named by their index in the layout.
void attachCarriedKeys(engine::Entity& root, const std::vector<MateLayout>& mates) {
    engine::Runtime& rt = root.runtime();
    for (std::size_t i = 0; i < mates.size(); ++i) {
        if (!mates[i].hasKey) continue;
        // The index counts mates without keys too: if only mates 0 and 2 have one, this looks for
        // "Mate0" and "Mate2". A mate that is not found is skipped.
        engine::Entity* mate = root.findChild("Mate" + std::to_string(i));
        if (!mate) continue;
        engine::Entity& holder = rt.create("CarriedKey", mate);
        holder.transform().setLocalPosition(kCarriedKeyOffset);
        // Unlike a placed key, this one has no trigger and leaves `col` at its default; playerKey
        // tells the script that a mate carries it.
        auto& key = holder.add<keyScript>();
        key.playerKey = true;
        key.key = &keyLook(rt, holder);
    }
}

}  // namespace

void buildPickups(engine::Runtime& rt, engine::Entity& levelRoot, const LevelLayout& layout, const LevelContext&) {
    // Coins reset the counter when they are enabled; a level without coins must start from 0 too,
    // or the passed screen would pay the previous level's coins again.
    CoinScript::coinCollected = 0;

    for (std::size_t i = 0; i < layout.coins.size(); ++i)
        buildCoin(rt, levelRoot, layout.coins[i], static_cast<int>(i));
    for (std::size_t i = 0; i < layout.keys.size(); ++i)
        placedKey(rt, &levelRoot, "Key" + std::to_string(i), layout.keys[i]);
    if (!layout.keySpawnPoints.empty()) buildKeySpawner(rt, levelRoot, layout.keySpawnPoints);

    // Made for every level, even one without keys in its layout.
    rt.create("RewardKey", &levelRoot).add<RewardkeyController>().Rewardkey = placedKeyTemplate("BonusKey");

    auto& hook = levelRoot.add<LevelBuiltHook>();
    // Listed ahead of the carried keys: with steps run in list order, those keys do not exist yet
    // and get no replay target.
    hook.steps.emplace_back(markPlayersForReplay);
    // The step runs after this function has returned, when `layout` may be gone, so it holds its
    // own copy of the mates.
    const std::vector<MateLayout> mates = layout.mates;
    hook.steps.emplace_back([mates](engine::Entity& root) { attachCarriedKeys(root, mates); });
}

}  // namespace velmora
