/*
 * Connects a component to its entity's runtime and to its class's table of named operations.
 * Enabling, routines and delayed calls are passed on to the runtime or its scheduler, with this
 * component as the owner. Operations are looked up by name through operations(), which may return
 * null for a class without a table. The require and check methods report wiring mistakes in the
 * log and in their result, but stop nothing themselves.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

// Without an entity only the flag changes. It is set before the runtime is told, so code run from
// there already sees the new state.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!entity_) return;
    if (enabled)
        runtime().enable(*this);
    else
        runtime().disable(*this);
}

// Returns 0 when the routine is refused; the routine is then dropped, not kept for later
// activation.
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
    // The scheduler gets an absolute time: at time 10, a delay of 2.5 falls due at 12.5.
    runtime().scheduler().invoke(*this, operation, runtime().time().time + delaySeconds);
}

void Component::cancelInvoke(const std::string& operation) { runtime().scheduler().cancelInvoke(*this, operation); }

bool Component::isInvoking(const std::string& operation) const {
    return runtime().scheduler().isInvoking(*this, operation);
}

// False means only that the name was not found, and nothing is logged; the operation's own outcome
// is not reported.
bool Component::call(std::string_view operation, const OpArg& arg) {
    const OpTable* ops = operations();
    const OpTable::Fn* fn = ops ? ops->find(operation) : nullptr;
    if (!fn) return false;
    (*fn)(*this, arg);
    return true;
}

bool Component::call(std::string_view operation) { return call(operation, OpArg{}); }

bool Component::hasOperation(std::string_view operation) const {
    const OpTable* ops = operations();
    return ops && ops->find(operation);
}

bool Component::requireOperation(std::string_view operation, const std::string& boundBy) const {
    if (hasOperation(operation)) return true;
    const std::string cls = className();
    Log::error(boundBy + ": no operation '" + std::string(operation) + "' on " + cls + "; add it to " + cls +
               "'s operation table");
    return false;
}

bool Component::requireOperation(std::string_view operation, const std::string& boundBy, const OpArg& argument) const {
    // Has to come first: once it passes, operations() is known not to be null and can be used
    // below.
    if (!requireOperation(operation, boundBy)) return false;
    const std::string problem = operations()->argumentProblem(operation, argument);
    if (problem.empty()) return true;
    Log::error(boundBy + ": operation '" + std::string(operation) + "' on " + className() + " " + problem +
               "; bind it with the argument it takes");
    return false;
}

std::string Component::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result is released with free. If it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Searching back from the first '<' ignores scopes inside template arguments:
    // engine::Slot<engine::Mesh> becomes Slot<engine::Mesh>, not Mesh>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

int Component::checkRequiredReferences() const {
    int missing = 0;
    for (const RequiredReference& r : requiredReferences()) {
        if (r.set) continue;
        ++missing;
        Log::error(className() + " on '" + (entity_ ? entity_->name() : std::string()) + "': required reference '" +
                   r.name + "' is empty; set it where the scene builds this object");
    }
    return missing;
}

}  // namespace engine
