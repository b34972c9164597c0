/*
 * Checks that a JSON input script becomes a list of pointer samples in time order, and that the
 * input system plays the list back during frames. Swipes are expanded into a press, moves and a
 * release, then merged with samples given directly. Faulty scripts must raise an AssetError that
 * names the file and the field, and load() must refuse paths that are not ordinary files of
 * limited size.
 */
#include "engine/platform/InputScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/data/AssetError.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

using engine::AssetError;
using engine::InputScript;
using engine::PointerSample;

namespace {

// Two legs with a bend at the middle point, shared by the parsing and the playback test.
const char* kSwipe = R"({"swipes": [{"t": 2.0, "points": [[540,1500],[560,1200],[600,900]], "duration": 0.3}]})";

TEST(InputScript, SwipeBecomesPressStepsAlongThePathAndRelease) {
    const auto s = InputScript::parse(kSwipe, "swipe.json");
    // At least four samples, so that front(), back() and the moves between them exist.
    ASSERT_GE(s.size(), 4u);
    EXPECT_TRUE(s.front().down);
    EXPECT_DOUBLE_EQ(s.front().t, 2.0);
    EXPECT_EQ(s.front().position, glm::vec2(540, 1500));
    EXPECT_FALSE(s.back().down);
    EXPECT_DOUBLE_EQ(s.back().t, 2.3);
    EXPECT_EQ(s.back().position, glm::vec2(600, 900));

    // Moves in between: held, one per frame, evenly spaced along the bent path.
    const float pathLength = glm::length(glm::vec2(20, -300)) + glm::length(glm::vec2(40, -300));
    // Leaves out the press and the release.
    const std::size_t moves = s.size() - 2;
    EXPECT_EQ(moves, 18u);  // 0.3 s at 60 frames a second
    float travelled = 0.0f;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        EXPECT_TRUE(s[i].down);
        EXPECT_GT(s[i].t, s[i - 1].t);
        const float step = glm::length(s[i].position - s[i - 1].position);
        // The path is about 603 pixels long, so a move covers about 33.5. The move that crosses
        // the bend cuts the corner and is slightly shorter, hence the tolerance of one pixel.
        EXPECT_NEAR(step, pathLength / moves, 1.0f) << "move " << i;
        travelled += step;
    }
    EXPECT_NEAR(travelled, pathLength, 2.0f);
}

TEST(InputScript, SamplesAndSwipesMergeInTimeOrder) {
    const auto s = InputScript::parse(R"({"samples": [{"t": 5, "x": 1, "y": 2, "down": true},
                                                     {"t": 0.5, "x": 3, "y": 4, "down": false}],
                                          "swipes": [{"t": 1, "points": [[0,0],[0,10]], "duration": 0}]})",
                                      "mixed.json");
    ASSERT_EQ(s.size(), 5u);  // 2 samples + press, one move, release
    // Equal times are allowed: with duration 0 the press, the move and the release all fall at t
    // 1.
    for (std::size_t i = 1; i < s.size(); ++i) EXPECT_LE(s[i - 1].t, s[i].t);
    EXPECT_DOUBLE_EQ(s.front().t, 0.5);
    // The sample at t 5 comes first in the text but must end up last.
    EXPECT_EQ(s.back().position, glm::vec2(1, 2));
    EXPECT_TRUE(InputScript::parse("{}", "empty.json").empty());
}

TEST(InputScript, DrivesThePointerThroughTheFrameLoop) {
    testing_support::TestWorld world;
    world.runtime.input().setScript(InputScript::parse(kSwipe, "swipe.json"));
    // Negative until seen, so a press or release that never came fails the checks below.
    double downAt = -1, upAt = -1;
    glm::vec2 upPosition{0};
    while (world.runtime.time().realTime < 3.0) {
        world.frame();
        const auto& in = world.runtime.input();
        if (in.pointerDown()) downAt = world.runtime.time().realTime;
        if (in.pointerUp()) {
            upAt = world.runtime.time().realTime;
            upPosition = in.pointerPosition();
        }
    }
    // A sample takes effect in a frame, so it can be seen up to one frame away from its scripted
    // time.
    EXPECT_NEAR(downAt, 2.0, 1.0 / 60);
    EXPECT_NEAR(upAt, 2.3, 1.0 / 60);
    EXPECT_EQ(upPosition, glm::vec2(600, 900));
}

struct BadScript {
    const char* text;
    const char* field;  // "" when the fault is in the file as a whole
};

TEST(InputScript, BadFilesNameFileAndField) {
    // The field is a path into the JSON with indices from 0, down to the value at fault:
    // "points[1]" when one point is malformed, "points" when there are too few.
    const BadScript cases[] = {
        {R"({"samples": [{"t": 1, "x": 1, "y": 2}]})", "samples[0].down"},
        {R"({"samples": [{"t": -1, "x": 1, "y": 2, "down": true}]})", "samples[0].t"},
        {R"({"samples": [{"t": 1, "x": "left", "y": 2, "down": true}]})", "samples[0].x"},
        {R"({"samples": {"t": 1}})", "samples"},
        {R"({"swipes": [{"t": 1, "points": [[0,0]], "duration": 0.2}]})", "swipes[0].points"},
        {R"({"swipes": [{"t": 1, "points": [[0,0],[1]], "duration": 0.2}]})", "swipes[0].points[1]"},
        {R"({"swipes": [{"t": 1, "points": [[0,0],[1,1]]}]})", "swipes[0].duration"},
        {R"({"swipes": [{"t": 1, "points": [[0,0],[1,1]], "duration": 1e9}]})", "swipes[0].duration"},
        // Far past any screen a float holds infinity, and every ray through the point is no number.
        {R"({"swipes": [{"t": 0, "points": [[0,0],[1e300,1e300]], "duration": 1}]})", "swipes[0].points[1]"},
        {R"({"samples": [{"t": 1, "x": 1, "y": -1e39, "down": true}]})", "samples[0].y"},
        {R"([1, 2])", ""},
        {R"({"samples": [)", "samples[0]"},
    };
    std::vector<BadScript> all(std::begin(cases), std::end(cases));
    // Bounded as a whole: many long swipes, one swipe of too many points.
    std::string longSwipes = R"({"swipes": [)";
    // A swipe of 60 s makes about 3600 samples, so no single one is too long. Their sum passes the
    // limit at the 56th swipe, index 55, and the error names that one.
    for (int i = 0; i < 60; ++i)
        longSwipes += std::string(i ? "," : "") + R"({"t": 1, "points": [[0,0],[1,1]], "duration": 60})";
    longSwipes += "]}";
    // Stores a bare pointer into the string, which must therefore stay alive and unchanged until
    // the loop below is done.
    all.push_back({longSwipes.c_str(), "swipes[55]"});
    std::string manyPoints = R"({"swipes": [{"t": 1, "duration": 1, "points": [)";
    // Writes 10001 points, as the bound is included.
    for (int i = 0; i <= 10000; ++i) manyPoints += std::string(i ? "," : "") + "[0,0]";
    manyPoints += "]}]}";
    all.push_back({manyPoints.c_str(), "swipes[0].points"});
    for (const BadScript& c : all) {
        try {
            InputScript::parse(c.text, "script.json");
            // Reached when parse() did not throw.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), "script.json") << c.text;
            EXPECT_EQ(e.field(), c.field) << c.text;
            EXPECT_FALSE(e.reason().empty()) << c.text;
        }
    }
}

// Only a regular file of bounded size is read: a device reads forever, a pipe blocks on open.
TEST(InputScript, OnlyABoundedRegularFileIsRead) {
    testing_support::TempFolder dir;
    const auto fifo = dir.path() / "fifo";
    // The pipe has to exist, or its case would fail for a different reason.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto big = dir.path() / "big.json";
    // Valid JSON padded with spaces to 4194306 bytes, two over the limit, so that size is the one
    // ground for refusing it.
    std::ofstream(big) << "{}" << std::string(4u * 1024u * 1024u, ' ');
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    for (const Case& c :
         {Case{"/nonexistent/input.json", "does not exist"}, Case{"/dev/zero", "not a regular file"},
          Case{fifo, "not a regular file"}, Case{dir.path(), "is a folder"}, Case{big, "larger than 4194304 bytes"}}) {
        try {
            InputScript::load(c.file);
            ADD_FAILURE() << "accepted: " << c.file;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), c.file.string());
            // Looks for a part of the reason, which may say more than these words.
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
