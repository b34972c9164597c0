#pragma once
#include <vector>

namespace engine {

// Process-wide state (static flags, events, live-instance handles, the SDK stand-ins and their
// journal) back to what a fresh launch has, in one call: in-process runs one after another (the
// tests, the soak's runs) must not inherit what the last one left. Each state registers where it
// is defined, with one namespace-scope object in the .cpp that owns it:
//
//     const engine::ProcessState::Registration kProcessState("AdConstants", &AdConstants::reset);
//
// Every layer is linked whole (see the top CMakeLists.txt), so a .cpp that nothing else calls into
// still brings its registration into every program that links its layer.
//
// Order. Within one phase the resets run in registration order, which is the static-init order
// and differs from one link to the next, so no reset may rely on another of its phase. The one
// dependency there is: tearing down an instance may still write to the SDK journal (the app-open
// ad manager's ad is destroyed with it and journals "DestroyAppOpen"), so the journal is reset
// in the later phase and never keeps a line from the run that ended.
//
// The shipped game never calls resetAll(): its live controllers persist across scene loads.
class ProcessState {
  public:
    enum class Phase {
        owners,   // instances, controllers, flags, events and the stand-ins: anything a teardown may write from
        records,  // what the others wrote down (the SDK journal): after every owner has been torn down
    };
    using Reset = void (*)();

    // A namespace-scope object only: it is its own list node and must outlive every resetAll().
    // Registering allocates nothing, before main, in whatever order the files come.
    class Registration {
      public:
        Registration(const char* name, Reset reset, Phase phase = Phase::owners);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

      private:
        friend class ProcessState;
        const char* name_;
        Reset reset_;
        Phase phase_;
        Registration* next_ = nullptr;
    };

    // Every registered state back to a fresh launch, phase by phase.
    static void resetAll();
    // The registered names in the order resetAll() takes them (for tests and for a reader's log).
    static std::vector<const char*> names();
};

}  // namespace engine
