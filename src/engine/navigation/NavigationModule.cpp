/*
 * Runs the crowd that moves agents over a baked mesh. A bake builds the mesh, a query object and a
 * crowd, then places the registered agents; each frame pushes agent settings into the crowd,
 * advances it and copies positions back to the transforms. Agents register through attach and stay
 * registered without a mesh, with crowdIndex_ at -1 until they are placed. Heights gain lift_ on
 * the way into the mesh and lose it on the way out, so values compared with each other must be on
 * the same side of that shift.
 */
#include "engine/navigation/NavigationModule.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/platform/Log.h"

namespace engine {

static_assert(std::is_same_v<dtPolyRef, unsigned int>, "the module header spells polygon references as unsigned int");

namespace {

constexpr float kArrivalSlack = 0.05f;   // arrival counts this close past the stopping distance
constexpr float kWarpThreshold = 1e-4f;  // transform moves smaller than this are float noise
constexpr float kTurnMinSpeed = 0.05f;   // below this the heading of the velocity is noise
// Bounds the corner buffer in pathDistance; a path with more corners is measured up to the last
// one that fits.
constexpr int kMaxStraightPath = 128;
// Half sizes of the search box: this one reaches 2 units sideways and 4 up or down.
const glm::vec3 kNearExtents(2.0f, 4.0f, 2.0f);
const glm::vec3 kFarExtents(500.0f, 200.0f, 500.0f);

glm::vec3 toVec(const float* v) { return {v[0], v[1], v[2]}; }

// The factor by which the crowd slows an agent near the end of its path (see dtCrowd::update).
float crowdEaseFactor(const dtCrowdAgent& ag, float radius) {
    // Easing applies only once the last known corner is the end of the path; before that the
    // factor is 1.
    if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return 1.0f;
    // With a radius of 0.5 the easing zone is 1 unit long: 0.4 from the end gives 0.4, and 0.05
    // from the end gives the floor of 0.1.
    const float* end = &ag.cornerVerts[(ag.ncorners - 1) * 3];
    const float d = std::hypot(end[0] - ag.npos[0], end[2] - ag.npos[2]);
    // Floored so the last centimetres still end in a short crawl rather than a huge requested speed.
    return std::clamp(d / (2.0f * radius), 0.1f, 1.0f);
}

glm::quat turnToward(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the absolute value gives the shorter
    // angle. The cap keeps rounding above 1 from turning acos into NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // With 90 degrees to go and 2 allowed this step, it covers 2/90 of the arc.
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

void NavigationModule::MeshFree::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void NavigationModule::QueryFree::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void NavigationModule::CrowdFree::operator()(dtCrowd* p) const { dtFreeCrowd(p); }

NavigationModule::NavigationModule() : filter_(std::make_unique<dtQueryFilter>()) {}

NavigationModule::~NavigationModule() {
    // Agents can outlive the module. Clearing their pointer keeps their destructors from calling
    // detach on a dead object.
    for (NavAgent* a : agents_) {
        a->module_ = nullptr;
        a->crowdIndex_ = -1;
    }
}

// ---------------------------------------------------------------- mesh

bool NavigationModule::bake(const NavBuildInput& input) {
    // The old mesh goes first, so a failed bake leaves no mesh at all, and registered agents wait
    // for the next one.
    clear();
    std::string error;
    dtNavMesh* mesh = NavMeshCache::mesh(input, error);
    if (!mesh) {
        Log::error("Navigation mesh bake failed: " + error);
        return false;
    }
    mesh_.reset(mesh);
    query_.reset(dtAllocNavMeshQuery());
    crowd_.reset(dtAllocCrowd());
    // The query and the crowd both refer to the mesh, so it has to be in place before either is
    // set up.
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), 2048)) || !crowd_ ||
        !crowd_->init(input.settings.maxAgents, input.settings.maxAgentRadius, mesh_.get())) {
        Log::error("Navigation mesh bake failed: could not set up the crowd");
        clear();
        return false;
    }
    settings_ = input.settings;
    // Must be set before the joins below, since placing an agent uses it. With a cell height of
    // 0.2, a point at y 0 is searched for at 0.2, and a result at 0.2 is reported as 0.
    lift_ = settings_.cellHeight;
    for (NavAgent* a : agents_) join(*a);
    return true;
}

void NavigationModule::clear() {
    // Agents leave while the crowd still exists; it and the query are then released before the
    // mesh they point into.
    for (NavAgent* a : agents_) leave(*a);
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    // Polygon references belong to one mesh. The new number makes the references remembered by
    // agents stale, so requestDestination searches again.
    ++bakes_;
}

bool NavigationModule::snap(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& out,
                            unsigned int& ref) const {
    if (!query_) return false;
    float nearest[3];
    ref = 0;
    // A search that finds nothing in the box still reports success, with a reference of 0, so both
    // are checked.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &halfExtents.x, filter_.get(), &ref, nearest)) || !ref)
        return false;
    out = toVec(nearest);
    return true;
}

bool NavigationModule::snapFar(const glm::vec3& point, glm::vec3& out, unsigned int& ref) const {
    // Most points lie on or just above the mesh; only strays pay for the wide search.
    return snap(point, kNearExtents, out, ref) || snap(point, kFarExtents, out, ref);
}

std::optional<glm::vec3> NavigationModule::nearestPoint(const glm::vec3& point, float searchRadius) const {
    glm::vec3 out;
    unsigned int ref;
    // The radius is half the side of a cube, and the minimum keeps that cube from being empty for
    // zero or negative input.
    const float r = std::max(searchRadius, 0.01f);
    if (!snap(point + glm::vec3(0, lift_, 0), glm::vec3(r), out, ref)) return std::nullopt;
    return out - glm::vec3(0, lift_, 0);
}

std::optional<NavRayHit> NavigationModule::raycast(const glm::vec3& from, const glm::vec3& to) const {
    glm::vec3 start;
    unsigned int ref;
    if (!snap(from + glm::vec3(0, lift_, 0), kNearExtents, start, ref)) return std::nullopt;
    const glm::vec3 end = to + glm::vec3(0, lift_, 0);
    float t = 0.0f;
    float normal[3] = {0, 0, 0};
    dtPolyRef path[64];
    int npath = 0;
    // Detour leaves t at a huge value when the ray reaches its end, so above 1 means nothing was
    // hit. No result can therefore mean a clear line, a start away from the mesh or a failed
    // query.
    if (dtStatusFailed(query_->raycast(ref, &start.x, &end.x, filter_.get(), &t, normal, path, &npath, 64)) || t > 1.0f)
        return std::nullopt;
    NavRayHit hit;
    hit.fraction = t;
    // The fraction runs from the snapped start, not from the point passed in.
    hit.point = start + (end - start) * t - glm::vec3(0, lift_, 0);
    hit.normal = toVec(normal);
    return hit;
}

// ---------------------------------------------------------------- agents

void NavigationModule::attach(NavAgent& agent) {
    // Attaching twice keeps one entry. This list changes here and in detach, so neither may be
    // called from within a loop over it.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
    agent.module_ = this;
    join(agent);
}

void NavigationModule::detach(NavAgent& agent) {
    leave(agent);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
    agent.module_ = nullptr;
}

void NavigationModule::join(NavAgent& agent) {
    // Without a crowd this does nothing, and onFrame tries again later.
    if (!crowd_ || agent.crowdIndex_ >= 0) return;
    placeAgent(agent, agent.transform().position());
}

void NavigationModule::leave(NavAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    // Reset even when there is no crowd, because other code takes a non-negative index as proof
    // that one exists.
    agent.crowdIndex_ = -1;
}

// Expects a crowd and an agent that is not in it: join checks both, and the other callers leave
// first. The transform is moved only on success.
bool NavigationModule::placeAgent(NavAgent& agent, const glm::vec3& entityPosition) {
    glm::vec3 onMesh;
    unsigned int ref;
    // An entity at y 1 with a base offset of 1 and a lift of 0.2 is looked up at y 0.2, the height
    // of its feet on the mesh.
    if (!snapFar(entityPosition + glm::vec3(0, lift_ - agent.baseOffset_, 0), onMesh, ref)) {
        // onFrame retries each frame, so the flag limits the log to one warning until a placement
        // succeeds.
        if (!agent.joinFailed_) Log::warning("NavAgent '" + agent.entity().name() + "' found no navigation mesh");
        agent.joinFailed_ = true;
        return false;
    }
    // Radius and height are enough to claim a slot; pushParameters needs the slot's index and
    // fills in the rest.
    dtCrowdAgentParams params{};
    params.radius = agent.radius_;
    params.height = agent.height_;
    const int index = crowd_->addAgent(&onMesh.x, &params);
    if (index < 0) {
        if (!agent.joinFailed_) Log::warning("NavAgent '" + agent.entity().name() + "' found the crowd full");
        agent.joinFailed_ = true;
        return false;
    }
    agent.joinFailed_ = false;
    agent.crowdIndex_ = index;
    pushParameters(agent);
    Transform& t = agent.transform();
    t.setPosition(onMesh + glm::vec3(0, agent.baseOffset_ - lift_, 0));
    // Read back from the transform instead of reusing the computed value, so that rounding inside
    // it is not mistaken for a move by game code.
    agent.writtenPosition_ = t.position();
    // A new crowd agent has no target, so a journey under way has to be requested again.
    if (agent.travelling_) requestDestination(agent);
    return true;
}

bool NavigationModule::requestDestination(NavAgent& agent) {
    const glm::vec3 asked = agent.destination_ + glm::vec3(0, lift_, 0);
    glm::vec3 target;
    unsigned int ref;
    // The comparison is bit for bit and tied to the current bake, so a remembered reference is
    // used only on the mesh it was found on.
    if (agent.snapBake_ == bakes_ && std::memcmp(&asked, &agent.snapAsked_, sizeof asked) == 0) {
        target = agent.snapFound_;
        ref = agent.snapRef_;
    } else if (snapFar(asked, target, ref)) {
        agent.snapAsked_ = asked;
        agent.snapFound_ = target;
        agent.snapRef_ = ref;
        agent.snapBake_ = bakes_;
    } else {
        // The journey ends here, but the destination stays recorded.
        agent.travelling_ = false;
        return false;
    }
    agent.destination_ = target - glm::vec3(0, lift_, 0);
    agent.travelling_ = true;
    const int index = agent.crowdIndex_;
    const dtCrowdAgent* ag = crowd_->getAgent(index);
    const glm::vec3 pos = toVec(ag->npos);

    // Already within reach along a clear line: arrived, nothing to plan (e.g. "stop where you are").
    const float reach = agent.stoppingDistance_ + kArrivalSlack;
    if (glm::distance(pos, target) <= reach) {
        float t = 0.0f;
        float normal[3];
        dtPolyRef path[16];
        int npath = 0;
        // Closeness alone is not enough: a target 0.03 away across a gap in the mesh still needs a
        // path, so the line must be clear as well.
        const dtStatus s = query_->raycast(ag->corridor.getFirstPoly(), &pos.x, &target.x, filter_.get(), &t, normal,
                                           path, &npath, 16);
        if (dtStatusSucceed(s) && t > 1.0f) {
            agent.travelling_ = false;
            crowd_->resetMoveTarget(index);
            return true;
        }
    }
    // Re-set every frame while chasing: an unchanged target keeps the corridor instead of replanning.
    const bool planned = ag->targetState == DT_CROWDAGENT_TARGET_VALID ||
                         ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                         ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                         ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    // After a failed or reset target the state is none of these, so the same point is then
    // requested afresh.
    if (planned && glm::distance(toVec(ag->targetPos), target) < 1e-3f) return true;
    return crowd_->requestMoveTarget(index, ref, &target.x);
}

void NavigationModule::stopAgent(NavAgent& agent, bool atOnce) {
    if (!crowd_ || agent.crowdIndex_ < 0) return;
    // resetPath clears travelling_ before calling, so the target is dropped. setStopped leaves it
    // set for an agent under way, which keeps its target and corridor for later.
    if (!agent.travelling_) crowd_->resetMoveTarget(agent.crowdIndex_);
    if (atOnce) {
        dtCrowdAgent* ag = crowd_->getEditableAgent(agent.crowdIndex_);
        // Clears the actual, the adjusted and the desired velocity together, so that none of them
        // carries motion into the next step.
        for (float* v : {ag->vel, ag->nvel, ag->dvel}) v[0] = v[1] = v[2] = 0.0f;
    }
    pushParameters(agent);
}

glm::vec3 NavigationModule::agentVelocity(const NavAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0) return glm::vec3(0.0f);
    return toVec(crowd_->getAgent(agent.crowdIndex_)->vel);
}

glm::vec3 NavigationModule::goalOf(const NavAgent& agent) const {
    // A planned path ends at the corridor's target: the destination, or the reachable point nearest
    // to it when the destination lies on a part of the mesh the agent cannot get to.
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0)
        return toVec(ag->corridor.getTarget());
    return agent.destination_ + glm::vec3(0, lift_, 0);
}

float NavigationModule::pathDistance(const NavAgent& agent) const {
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    const glm::vec3 pos = toVec(ag->npos);
    const glm::vec3 goal = goalOf(agent);
    // Without a finished path there are no corners to follow, so the straight distance stands in.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->corridor.getPathCount() == 0)
        return glm::distance(pos, goal);
    float verts[kMaxStraightPath * 3];
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(ag->corridor.getPos(), ag->corridor.getTarget(), ag->corridor.getPath(),
                                                ag->corridor.getPathCount(), verts, nullptr, nullptr, &count,
                                                kMaxStraightPath)) ||
        count == 0)
        return glm::distance(pos, goal);
    float sum = 0.0f;
    glm::vec3 prev = pos;
    // Adds up the legs between corners: from (0,0,0) by (3,0,0) to (3,0,4) is 7, where the
    // straight line is 5.
    for (int i = 0; i < count; ++i) {
        const glm::vec3 v = toVec(verts + 3 * i);
        sum += glm::distance(prev, v);
        prev = v;
    }
    return sum;
}

// Expects the agent to be in the crowd. It runs before each crowd update, which is how plain
// setters such as setSpeed take effect without calling the module.
void NavigationModule::pushParameters(NavAgent& agent) {
    dtCrowdAgentParams p{};
    p.radius = agent.radius_;
    p.height = agent.height_;
    p.maxAcceleration = agent.acceleration_;
    // Zero speed halts a stopped agent without touching its target.
    p.maxSpeed = agent.stopped_ ? 0.0f : agent.speed_;
    // Both ranges grow with the agent: a radius of 0.5 gives 6 and 15 units.
    p.collisionQueryRange = agent.radius_ * 12.0f;
    p.pathOptimizationRange = agent.radius_ * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = &agent;

    if (agent.travelling_ && p.maxSpeed > 0.0f) {
        const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
        // Auto braking caps the speed so that braking at the agent's acceleration ends at the stopping
        // distance. The cheap straight distance rules out most agents before the path is walked.
        if (agent.autoBraking_ && p.maxAcceleration > 0.0f) {
            // Braking distance is v² / 2a: at speed 3.5 and acceleration 8 it is about 0.77 units.
            const float brakeLength = p.maxSpeed * p.maxSpeed / (2.0f * p.maxAcceleration);
            const float straight = glm::distance(toVec(ag->npos), goalOf(agent));
            if (straight - agent.stoppingDistance_ < brakeLength) {
                const float room = std::max(0.0f, pathDistance(agent) - agent.stoppingDistance_);
                // The same formula solved for speed: with 0.25 units of room and acceleration 8
                // the cap is 2, and with no room it is 0.
                p.maxSpeed = std::min(p.maxSpeed, std::sqrt(2.0f * p.maxAcceleration * room));
            }
        }
        // The crowd scales the speed down linearly over the last two radii before the goal, harder
        // than the acceleration can follow (so agents overshoot), and it would stack on the braking
        // above. Dividing it out leaves the agent's own braking, or none, in charge.
        p.maxSpeed /= crowdEaseFactor(*ag, agent.radius_);
    }
    // The value sent may exceed the agent's speed. With a radius of 0.5 and the end 0.5 away the
    // factor is 0.5, so a cap of 2.8 goes in as 5.6 and the crowd eases it back to 2.8.
    crowd_->updateAgentParameters(agent.crowdIndex_, &p);
}

void NavigationModule::writeBack(NavAgent& agent, float dt) {
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    Transform& t = agent.transform();
    t.setPosition(toVec(ag->npos) + glm::vec3(0, agent.baseOffset_ - lift_, 0));
    agent.writtenPosition_ = t.position();

    const glm::vec3 flat(ag->vel[0], 0.0f, ag->vel[2]);
    // Height is left out so that slopes do not tilt the entity. The speed threshold also keeps
    // normalize away from a zero vector.
    if (agent.updateRotation_ && agent.angularSpeed_ > 0.0f && glm::length(flat) > kTurnMinSpeed)
        t.setRotation(
            turnToward(t.rotation(), Transform::lookRotation(glm::normalize(flat)), agent.angularSpeed_ * dt));

    if (!agent.travelling_) return;
    // Planning failed, so the agent stops counting as under way and keeps its destination on
    // record.
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.travelling_ = false;
        return;
    }
    // A path is never shorter than the straight line, so only agents that are close walk the path.
    const float reach = agent.stoppingDistance_ + kArrivalSlack;
    // Both distances must be within reach: a goal just across a gap is near in a straight line but
    // can be a long walk away.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && glm::distance(toVec(ag->npos), goalOf(agent)) <= reach &&
        pathDistance(agent) <= reach) {
        agent.travelling_ = false;
        crowd_->resetMoveTarget(agent.crowdIndex_);
    }
}

void NavigationModule::onFrame(Runtime&, double dt) {
    // A paused frame changes nothing, and a transform moved meanwhile is noticed on the next real
    // step.
    if (!crowd_ || dt <= 0.0) return;
    const float step = static_cast<float>(dt);
    for (NavAgent* a : agents_) {
        if (a->crowdIndex_ < 0) {
            // A successful join already pushes the parameters, so the rest of the loop body can be
            // skipped.
            join(*a);
            continue;
        }
        // Game code moved the entity since the last step: take it as a warp.
        if (glm::distance(a->transform().position(), a->writtenPosition_) > kWarpThreshold) {
            const glm::vec3 target = a->transform().position();
            leave(*a);
            // When placement fails the agent has no index, so it is passed over. Its transform
            // stays where game code put it, and the next frame tries again.
            if (!placeAgent(*a, target)) continue;
        }
        pushParameters(*a);
    }
    // Runs between the two loops because the crowd must see this frame's settings before it moves
    // agents, and the transforms need the positions that result.
    crowd_->update(step, nullptr);
    for (NavAgent* a : agents_)
        if (a->crowdIndex_ >= 0) writeBack(*a, step);
}

// Registered agents remain in the list and are placed again by the next bake.
void NavigationModule::onSceneUnloaded(Runtime&) { clear(); }

}  // namespace engine
