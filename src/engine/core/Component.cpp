#include "engine/core/Component.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!entity_) return;
    if (enabled)
        runtime().enable(*this);
    else
        runtime().disable(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    if (!entity_ || !entity_->activeInHierarchy()) {
        Log::warning("Routine couldn't be started because the object '" + (entity_ ? entity_->name() : "") +
                     "' is inactive");
        return 0;
    }
    return runtime().scheduler().start(*this, std::move(routine), runtime().time());
}

void Component::stopRoutine(RoutineId id) { runtime().scheduler().stop(id); }
void Component::stopAllRoutines() { runtime().scheduler().stopAll(*this); }

void Component::invoke(const std::string& operation, double delaySeconds) {
    runtime().scheduler().invoke(*this, operation, runtime().time().time + delaySeconds);
}

void Component::cancelInvoke(const std::string& operation) { runtime().scheduler().cancelInvoke(*this, operation); }

bool Component::isInvoking(const std::string& operation) const {
    return runtime().scheduler().isInvoking(*this, operation);
}

bool Component::call(std::string_view operation, const OpArg& arg) {
    const OpTable* ops = operations();
    const OpTable::Fn* fn = ops ? ops->find(operation) : nullptr;
    if (!fn) return false;
    (*fn)(*this, arg);
    return true;
}

bool Component::call(std::string_view operation) { return call(operation, OpArg{}); }

}  // namespace engine
