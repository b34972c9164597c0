#include "engine/core/ProcessState.h"

namespace engine {

namespace {

// The registrations in the order they ran. A function-local static: registrations run during
// static initialisation, in whatever order the linker laid the files out, so the list must exist
// before the first of them, whichever it is.
struct Registrations {
    ProcessState::Registration* first = nullptr;
    ProcessState::Registration* last = nullptr;
};

Registrations& registrations() {
    static Registrations list;
    return list;
}

constexpr ProcessState::Phase kPhases[] = {ProcessState::Phase::owners, ProcessState::Phase::records};

}  // namespace

ProcessState::Registration::Registration(const char* name, Reset reset, Phase phase)
    : name_(name), reset_(reset), phase_(phase) {
    Registrations& list = registrations();
    (list.last ? list.last->next_ : list.first) = this;
    list.last = this;
}

void ProcessState::resetAll() {
    for (const Phase phase : kPhases)
        for (const Registration* r = registrations().first; r; r = r->next_)
            if (r->phase_ == phase) r->reset_();
}

std::vector<const char*> ProcessState::names() {
    std::vector<const char*> out;
    for (const Phase phase : kPhases)
        for (const Registration* r = registrations().first; r; r = r->next_)
            if (r->phase_ == phase) out.push_back(r->name_);
    return out;
}

}  // namespace engine
