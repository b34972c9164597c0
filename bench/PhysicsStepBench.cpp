/*
 * Builds one scene twice and times a fixed step of each, alone and then in turn within one run.
 * EngineLevel and RawLevel take their pieces, start positions and chased points from the same
 * functions, and both offer advance(), which lets the stepLevel template drive either. Their
 * advance() keeps one order: reset the ball when a shot is due, set new destinations, move the
 * crowd, then step the physics. A change to the scene or to that order has to reach both builds,
 * or the ratio compares different work.
 */
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/DragLaw.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// One fixed step of a level-sized scene, through the engine's navigation and physics layers and
// through raw Detour and Bullet calls on the same agents and bodies, so the layers' overhead shows
// as a ratio. Both builds read the same scene description below: the players run over a baked
// navigation mesh of the pitch, their capsules follow them as kinematic bodies, and the ball is
// shot down the pitch through them again and again.
namespace {

constexpr float kDt = 0.02f;
constexpr int kPlayers = 24;
constexpr float kBallRadius = 0.11f;
constexpr float kBallMass = 0.45f;
constexpr float kBallDrag = 0.35f;
// At 0.02 s a step, 120 steps make each shot last 2.4 simulated seconds.
constexpr int kStepsPerShot = 120;  // the ball is put back and shot again this often

// --- the scene, shared by both builds

struct Piece {
    enum Kind { Box, Capsule } kind;
    glm::vec3 position;
    // The capsule height is the full one, with both round caps included; the raw build subtracts
    // them for Bullet.
    glm::vec3 size;  // box: edges; capsule: radius, height
    bool trigger = false;
};

// Positions are centres, not feet: a post 2.44 high is placed at y 1.22, so it reaches from the
// ground up to 2.44, the height of the crossbar's centre.
std::vector<Piece> levelPieces() {
    return {
        // goal frame at the larger-x end
        {Piece::Capsule, {0, 1.22f, -3.66f}, {0.06f, 2.44f, 0}},
        {Piece::Capsule, {0, 1.22f, 3.66f}, {0.06f, 2.44f, 0}},
        {Piece::Box, {0, 2.44f, 0}, {0.12f, 0.12f, 7.32f}},
        // boundaries around the pitch (-100..0 along x, -35..35 along z)
        {Piece::Box, {-50, 1, -36}, {102, 2, 1}},
        {Piece::Box, {-50, 1, 36}, {102, 2, 1}},
        {Piece::Box, {-101, 1, 0}, {1, 2, 72}},
        {Piece::Box, {1.5f, 1, 0}, {1, 2, 72}},
        // the goal trigger and a boundary trigger behind it
        {Piece::Box, {0.6f, 1.2f, 0}, {1, 2.4f, 7.2f}, true},
        {Piece::Box, {0.6f, 1.2f, 12}, {1, 2.4f, 16}, true},
    };
}

constexpr float kPlayerRadius = 0.3f;
constexpr float kPlayerHeight = 1.8f;
// Half of kPlayerHeight, so the capsule's foot touches the ground; the two must change together.
constexpr float kPlayerCentre = 0.9f;  // capsule centre above the ground
constexpr float kPlayerSpeed = 6.0f;
constexpr float kPlayerAcceleration = 8.0f;

// Two rows of twelve at z -6 and 6, with x running from -8 down to -46.5. Players 0 and 12 share x
// -8. A player 24 would land on player 12's place, so more than 24 players need another layout.
glm::vec3 playerStart(int player) {
    const float x = -8.0f - 3.5f * static_cast<float>(player % 12);
    return {x, 0.0f, player < 12 ? -6.0f : 6.0f};
}

// Each player chases its own point, which sweeps the pitch faster than the players run, so every
// step replans toward a moved destination the way field players chase a rolling ball.
glm::vec3 chasedPoint(int player, int step) {
    // Time comes from the step number, not from a clock, so both builds chase identical points at
    // the same step.
    const float t = static_cast<float>(step) * kDt;
    const float phase = 0.7f * static_cast<float>(player);
    // The sines keep x within -95 to -5 and z within -30 to 30, at least five units inside the
    // mesh edges set in pitchMesh().
    return {-50.0f + 45.0f * std::sin(0.35f * t + phase), 0.0f, 30.0f * std::sin(0.5f * t + 2.0f * phase)};
}

engine::NavBuildInput pitchMesh() { return engine::NavBuildInput::rectangle({-100.0f, -35.0f}, {0.0f, 35.0f}); }

// With its centre one radius up, the ball starts touching the ground plane without sinking into
// it.
constexpr glm::vec3 kBallStart{-30, kBallRadius, 0};
// At 25 units per second along x, the 30 units to the goal frame would take 1.2 s if nothing
// slowed the ball, half the length of a shot.
constexpr glm::vec3 kShot{25, 3, 0.5f};

// --- through the engine layer

struct EngineLevel {
    // The runtime must be declared before the two module references, because members are
    // initialised in order and both are obtained from it.
    engine::Runtime runtime;
    engine::PhysicsModule& physics = runtime.addModule<engine::PhysicsModule>(runtime);
    engine::NavigationModule& navigation = runtime.addModule<engine::NavigationModule>();
    // The index is the player number that chasedPoint() expects.
    std::vector<engine::NavAgent*> players;
    engine::Rigidbody* ball = nullptr;
    int step = 0;

    EngineLevel() {
        // A failed bake throws, so no time is ever reported for players without a mesh to run on.
        if (!navigation.bake(pitchMesh())) throw std::runtime_error("the pitch did not bake");
        runtime.create("ground").add<engine::PlaneCollider>();
        for (const Piece& p : levelPieces()) {
            engine::Entity& e = runtime.create("piece");
            e.transform().setPosition(p.position);
            // The two add() calls yield different collider types, so one arm is cast to the base
            // to give the conditional a common type.
            engine::Collider& c = p.kind == Piece::Box
                                      ? static_cast<engine::Collider&>(e.add<engine::BoxCollider>(p.size))
                                      : e.add<engine::CapsuleCollider>(p.size.x, p.size.y);
            c.setTrigger(p.trigger);
        }
        for (int i = 0; i < kPlayers; ++i) {
            engine::Entity& e = runtime.create("player");
            e.transform().setPosition(playerStart(i) + glm::vec3(0, kPlayerCentre, 0));
            e.add<engine::CapsuleCollider>(kPlayerRadius, kPlayerHeight);
            e.add<engine::Rigidbody>().setKinematic(true);
            auto& agent = e.add<engine::NavAgent>();
            agent.setRadius(kPlayerRadius);
            agent.setHeight(kPlayerHeight);
            // The entity stands at the capsule's centre, so the agent needs this offset of 0.9;
            // the raw build adds the same amount to each ground position.
            agent.setBaseOffset(kPlayerCentre);
            agent.setSpeed(kPlayerSpeed);
            agent.setAcceleration(kPlayerAcceleration);
            // A capsule looks the same whichever way it faces; the raw build does not turn either.
            agent.setUpdateRotation(false);
            players.push_back(&agent);
        }
        engine::Entity& b = runtime.create("ball");
        b.add<engine::SphereCollider>(kBallRadius);
        ball = &b.add<engine::Rigidbody>();
        ball->setMass(kBallMass);
        ball->drag = kBallDrag;
        ball->setContinuousCollision(true);
    }

    void advance() {
        // Step 0 passes this test too, so the first call places and shoots the ball and the
        // constructor need not position it.
        if (step % kStepsPerShot == 0) {
            ball->transform().setPosition(kBallStart);
            ball->setVelocity(kShot);
        }
        ++step;
        for (int i = 0; i < kPlayers; ++i) players[static_cast<std::size_t>(i)]->setDestination(chasedPoint(i, step));
        // The modules are called directly and not through runtime.frame(), which keeps the rest of
        // a frame out of the time.
        navigation.onFrame(runtime, kDt);
        physics.step(kDt);
    }
};

// --- the same agents and bodies with raw Detour and Bullet calls

// The pitch baked once by the engine's baker (the bake is not what is measured), handed to a raw crowd.
struct RawCrowd {
    // Owned here together with the query and the crowd, and freed in the destructor.
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtCrowd* crowd = dtAllocCrowd();
    dtQueryFilter filter;
    float lift = 0.0f;  // the baked surface lies one cell height above the source plane
    // Half sizes of the search box: 2 to either side along x and z, 4 up and down.
    static constexpr float kExtents[3] = {2.0f, 4.0f, 2.0f};

    RawCrowd() {
        const engine::NavBuildInput input = pitchMesh();
        std::string error;
        mesh = engine::NavMeshBaker::bake(input, error);
        if (!mesh || dtStatusFailed(query->init(mesh, 2048)) ||
            !crowd->init(input.settings.maxAgents, input.settings.maxAgentRadius, mesh))
            throw std::runtime_error("the pitch did not bake: " + error);
        lift = input.settings.cellHeight;
    }
    ~RawCrowd() {
        // The crowd and the query both point at the mesh, so it is freed last.
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    // A copy would free the same three Detour objects a second time.
    RawCrowd(const RawCrowd&) = delete;
    RawCrowd& operator=(const RawCrowd&) = delete;

    // Lifts a ground point to the baked surface and finds the nearest polygon in the search box.
    // Detour reports success even when the box holds no polygon and leaves the reference 0, hence
    // the second test. When this returns false, out must not be used.
    bool snap(const glm::vec3& ground, dtPolyRef& ref, float* out) const {
        const glm::vec3 p = ground + glm::vec3(0, lift, 0);
        return dtStatusSucceed(query->findNearestPoly(&p.x, kExtents, &filter, &ref, out)) && ref;
    }

    void addAgent(const glm::vec3& ground) {
        dtCrowdAgentParams params{};
        params.radius = kPlayerRadius;
        params.height = kPlayerHeight;
        params.maxAcceleration = kPlayerAcceleration;
        params.maxSpeed = kPlayerSpeed;
        // With a radius of 0.3 the two ranges come to 3.6 and 9 units.
        params.collisionQueryRange = kPlayerRadius * 12.0f;
        params.pathOptimizationRange = kPlayerRadius * 30.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                             DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        dtPolyRef ref = 0;
        float at[3];
        // Detour returns -1 when no agent slot is free, so a maxAgents below kPlayers ends here
        // too, not just a start position away from the mesh.
        if (!snap(ground, ref, at) || crowd->addAgent(at, &params) < 0)
            throw std::runtime_error("a player found no mesh");
    }

    // If the point finds no polygon, no request is made and the agent keeps the target it had.
    void chase(int agent, const glm::vec3& ground) {
        dtPolyRef ref = 0;
        float target[3];
        if (snap(ground, ref, target)) crowd->requestMoveTarget(agent, ref, target);
    }

    // Takes the lift off again, so callers get a height on the source plane and can add
    // kPlayerCentre to it directly.
    glm::vec3 groundOf(int agent) const {
        const float* p = crowd->getAgent(agent)->npos;
        return {p[0], p[1] - lift, p[2]};
    }
};

struct RawLevel {
    RawCrowd crowd;
    // The world is handed pointers to the four objects declared before it, so they must stay ahead
    // of it in this order.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Bodies and the world keep raw pointers to what these vectors own. Growing a vector moves
    // only the owning pointers, so those addresses stay valid.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    // Entries 0 to 23 belong to the players in order, which advance() relies on; the ball's state
    // is added after them.
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> players;
    std::unique_ptr<btRigidBody> ball;
    int step = 0;

    static btVector3 bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

    void addStatic(btCollisionShape* shape, const glm::vec3& at, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at)));
        // The object still reports overlaps but pushes nothing away, so the ball can fly through
        // it.
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet pairs two objects only if each one's group is in the other's mask. The ball
        // accepts all groups and meets walls, triggers and players. Players meet the ball and the
        // triggers, but not the walls, as neither mask names the other's group. Triggers and walls
        // do not pair either, because the trigger mask leaves static objects out.
        world.addCollisionObject(o.get(), trigger ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter,
                                 trigger ? (btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::KinematicFilter)
                                         : (btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::SensorTrigger));
        statics.push_back(std::move(o));
    }

    RawLevel() {
        world.setGravity(btVector3(0, -9.81f, 0));
        shapes.push_back(std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f));
        addStatic(shapes.back().get(), glm::vec3(0), false);
        for (const Piece& p : levelPieces()) {
            // Bullet wants half edges for a box and, for a capsule, the height between the cap
            // centres. The crossbar's 7.32 becomes 3.66, and a post of height 2.44 and radius 0.06
            // becomes 2.44 - 0.12 = 2.32.
            if (p.kind == Piece::Box)
                shapes.push_back(std::make_unique<btBoxShape>(bt(p.size * 0.5f)));
            else
                shapes.push_back(std::make_unique<btCapsuleShape>(p.size.x, p.size.y - 2 * p.size.x));
            addStatic(shapes.back().get(), p.position, p.trigger);
        }
        // One shape serves all players; its inner height is 1.8 - 0.6 = 1.2.
        shapes.push_back(std::make_unique<btCapsuleShape>(kPlayerRadius, kPlayerHeight - 2 * kPlayerRadius));
        btCollisionShape* capsule = shapes.back().get();
        for (int i = 0; i < kPlayers; ++i) {
            // The agent must exist before groundOf(i) is read below. Agents are added in player
            // order to an empty crowd, so player i gets agent index i, and advance() uses one
            // number for both.
            crowd.addAgent(playerStart(i));
            motions.push_back(std::make_unique<btDefaultMotionState>(
                btTransform(btQuaternion::getIdentity(), bt(crowd.groundOf(i) + glm::vec3(0, kPlayerCentre, 0)))));
            auto body = std::make_unique<btRigidBody>(0.0f, motions.back().get(), capsule);
            // Mass 0 makes Bullet flag the body as static. That flag is swapped for the kinematic
            // one before the body joins the world, so the body can be moved by code and push the
            // ball without being pushed back.
            body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            world.addRigidBody(body.get(), btBroadphaseProxy::KinematicFilter,
                               btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::SensorTrigger);
            // Bullet stops reading the motion state of a sleeping kinematic body, so a player that
            // fell asleep would stay behind its agent.
            body->forceActivationState(DISABLE_DEACTIVATION);
            players.push_back(std::move(body));
        }
        shapes.push_back(std::make_unique<btSphereShape>(kBallRadius));
        btVector3 inertia;
        // Without an inertia from the shape, the ball could not be set spinning by contacts.
        shapes.back()->calculateLocalInertia(kBallMass, inertia);
        motions.push_back(std::make_unique<btDefaultMotionState>());
        ball = std::make_unique<btRigidBody>(kBallMass, motions.back().get(), shapes.back().get(), inertia);
        // Drag is applied by hand in advance(); damping here as well would slow the ball twice.
        ball->setDamping(0, 0);
        // At 25 units per second the ball moves 0.5 per step, more than its own 0.22 diameter, and
        // could skip a thin post. Bullet sweeps it once it moves more than 0.055 in a step, using
        // a sphere of radius 0.088.
        ball->setCcdMotionThreshold(kBallRadius * 0.5f);
        ball->setCcdSweptSphereRadius(kBallRadius * 0.8f);
        world.addRigidBody(ball.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }

    void advance() {
        if (step % kStepsPerShot == 0) {
            const btTransform start(btQuaternion::getIdentity(), bt(kBallStart));
            ball->setCenterOfMassTransform(start);
            ball->getMotionState()->setWorldTransform(start);
            ball->setLinearVelocity(bt(kShot));
            // Clears the spin left from the previous shot, so that it does not bend the next one.
            ball->setAngularVelocity(btVector3(0, 0, 0));
            // The ball may have come to rest and fallen asleep, and setting a velocity does not
            // wake it.
            ball->activate(true);
        }
        ++step;
        for (int i = 0; i < kPlayers; ++i) crowd.chase(i, chasedPoint(i, step));
        crowd.crowd->update(kDt, nullptr);
        // Bullet reads these motion states when the step starts and derives each player's velocity
        // from the change, so the crowd has to be updated first.
        for (int i = 0; i < kPlayers; ++i)
            motions[static_cast<std::size_t>(i)]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), bt(crowd.groundOf(i) + glm::vec3(0, kPlayerCentre, 0))));
        ball->setLinearVelocity(ball->getLinearVelocity() * engine::dragFactor(kBallDrag, kDt));
        // With 0 as the substep limit Bullet takes a single step of exactly kDt, without gathering
        // time into fixed steps of its own.
        world.stepSimulation(kDt, 0);
    }
};

template <class Level>
void stepLevel(benchmark::State& state, const char* label) {
    Level level;
    // One whole shot runs untimed. It leaves the step counter at 120, so the first timed step
    // begins a new shot.
    for (int i = 0; i < kStepsPerShot; ++i) level.advance();
    for (auto _ : state) level.advance();
    state.SetLabel(label);
}

void BM_PhysicsStepEngine(benchmark::State& state) {
    stepLevel<EngineLevel>(state, "time per fixed step, engine layer");
}
BENCHMARK(BM_PhysicsStepEngine)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepRaw(benchmark::State& state) {
    stepLevel<RawLevel>(state, "time per fixed step, raw Detour and Bullet");
}
BENCHMARK(BM_PhysicsStepRaw)->Unit(benchmark::kMicrosecond);

// Both builds stepped in turn within one run; the counters give the layer's cost over raw.
void BM_PhysicsLayerOverhead(benchmark::State& state) {
    EngineLevel engineLevel;
    RawLevel rawLevel;
    using Clock = std::chrono::steady_clock;
    // The library times an iteration as a whole, so each build's share is measured by hand. Taking
    // turns exposes both to the same changes in machine load.
    Clock::duration engineTime{}, rawTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // A full shot per build and iteration weighs flight, bounces and rest equally on both
        // sides.
        for (int i = 0; i < kStepsPerShot; ++i) engineLevel.advance();
        const auto t1 = Clock::now();
        for (int i = 0; i < kStepsPerShot; ++i) rawLevel.advance();
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
    }
    // Steps per build: 10 iterations make 1200.
    const double steps = static_cast<double>(state.iterations()) * kStepsPerShot;
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / steps;
    const double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / steps;
    state.counters["engine_us_per_step"] = engineUs;
    state.counters["raw_us_per_step"] = rawUs;
    // A ratio of 1.2 means the engine layer costs 20 percent more than the raw calls; a raw time
    // of zero gives 0, not a division by zero.
    state.counters["ratio"] = rawUs > 0 ? engineUs / rawUs : 0.0;
}
// Milliseconds, because one iteration covers 240 steps, 120 in each build.
BENCHMARK(BM_PhysicsLayerOverhead)->Unit(benchmark::kMillisecond);

}  // namespace
