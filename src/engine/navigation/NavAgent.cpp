/*
 * Holds an agent's wishes (destination, stopped state, settings) and passes them to the navigation
 * module, which does the planning and moving. Enabling attaches the agent to the module, and that
 * sets module_; while it is null or crowdIndex_ is negative, calls only record state or fall back
 * to the bare transform.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/platform/Log.h"

namespace engine {

NavAgent::~NavAgent() {
    if (module_) module_->detach(*this);
}

void NavAgent::onEnable() {
    NavigationModule* module = runtime().module<NavigationModule>();
    if (!module) {
        Log::warning("NavAgent '" + entity().name() + "' has no navigation module to move it");
        return;
    }
    module->attach(*this);
}

void NavAgent::onDisable() {
    // The destination stays, so an agent switched off for a scripted move resumes its run.
    if (module_) module_->detach(*this);
}

bool NavAgent::setDestination(const glm::vec3& target) {
    if (!isActiveAndEnabled() || !module_) return false;
    destination_ = target;
    hasDestination_ = true;
    travelling_ = true;
    // placeAgent sees travelling_ and makes the request when the agent joins the crowd.
    if (crowdIndex_ < 0) return true;  // planned once the agent stands on a mesh
    return module_->requestDestination(*this);
}

void NavAgent::resetPath() {
    // Cleared before the call, because stopAgent drops the crowd's move target only when
    // travelling_ is false.
    travelling_ = false;
    hasDestination_ = false;
    if (module_) module_->stopAgent(*this, false);
}

void NavAgent::setStopped(bool stopped) {
    stopped_ = stopped;
    // Resuming needs no call here: the module pushes the speed again on its next step.
    if (stopped && module_) module_->stopAgent(*this, true);
}

glm::vec3 NavAgent::velocity() const { return module_ ? module_->agentVelocity(*this) : glm::vec3(0.0f); }

float NavAgent::remainingDistance() const {
    if (!hasDestination_) return 0.0f;
    if (module_ && crowdIndex_ >= 0 && travelling_) return module_->pathDistance(*this);
    return glm::distance(transform().position() - glm::vec3(0, baseOffset_, 0), destination_);
}

bool NavAgent::warp(const glm::vec3& position) {
    if (!isActiveAndEnabled() || !module_) return false;
    if (crowdIndex_ < 0) {
        transform().setPosition(position);
        return true;
    }
    // The crowd agent is removed and added anew at the position; placeAgent then requests the
    // destination again if the agent was travelling.
    module_->leave(*this);
    return module_->placeAgent(*this, position);
}

}  // namespace engine
