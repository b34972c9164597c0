#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/VelmoraProcess.h"

namespace {

// Sets or clears an environment variable for the test's run of the game, and puts it back.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Started over a remote shell or on a server: no window system to reach.
struct NoWindowSystem {
    EnvironmentVariable x11{"DISPLAY", nullptr};
    EnvironmentVariable wayland{"WAYLAND_DISPLAY", nullptr};
};

TEST(NoDisplayRun, AWindowWithNothingToShowItOnStopsWithOneLineSayingWhatToDo) {
    NoWindowSystem none;
    EnvironmentVariable automatic{"SDL_VIDEODRIVER", nullptr};
    app_tests::TempFolder data;
    const auto r = app_tests::runVelmora({"--seconds", "5", "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(app_tests::linesWith(r.errLines(), {"velmora: error:"}), 1) << r.err;
    EXPECT_EQ(app_tests::linesWith(r.errLines(), {"velmora: error:", "no display", "xvfb-run -a", "--headless"}), 1)
        << r.err;
}

TEST(NoDisplayRun, ADriverTheUserChoseIsTheirs) {
    NoWindowSystem none;
    // SDL's driver without a screen, asked for by name: the game tries it (and here finds no GL
    // window on it) instead of refusing it as a fallback.
    EnvironmentVariable chosen{"SDL_VIDEODRIVER", "dummy"};
    app_tests::TempFolder data;
    const auto r = app_tests::runVelmora({"--seconds", "1", "--data-dir", data.path().string()});
    EXPECT_EQ(app_tests::linesWith(r.errLines(), {"no display to show the window on"}), 0) << r.err;
    EXPECT_EQ(app_tests::linesWith(r.errLines(), {"velmora: error:", "no window could be opened"}), 1) << r.err;
}

}  // namespace
