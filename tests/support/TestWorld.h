#pragma once
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace testing_support {

// A runtime for one test: fixed 1/60 s frames, an in-memory settings store (the runtime's
// default), an in-memory trace and a log capture.
class TestWorld {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    TestWorld() { runtime.trace().keepInMemory(true); }

    engine::Runtime runtime;
    engine::LogCapture log;

    void frame() { runtime.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) { runtime.runFor(s, kFrame); }
    engine::Entity& create(const std::string& name, engine::Entity* parent = nullptr) {
        return runtime.create(name, parent);
    }
};

}  // namespace testing_support
