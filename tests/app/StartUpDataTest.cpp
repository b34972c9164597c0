/*
 * Copies the game and its assets into a temporary folder, damages one data file there and starts
 * that copy. A damaged copy must exit with status 1, name the problem in its error output and
 * trace no scene load. An undamaged copy must start, which shows that the failures come from the
 * damage and not from the copying.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/VelmoraProcess.h"

using app_tests::runVelmoraAt;
using app_tests::TempFolder;
namespace fs = std::filesystem;

namespace {

// A copy of the game with its own assets/ beside it, to be damaged one file at a time.
class InstalledCopy {
  public:
    // The assets go next to the binary so that the shipped ones stay untouched. The solutions are
    // removed from the copy, so the passing start below also shows that the game starts without
    // them.
    InstalledCopy() {
        fs::copy_file(VELMORA_BINARY, binary());
        fs::copy(fs::path(VELMORA_TEST_DIR) / ".." / "assets", assets(), fs::copy_options::recursive);
        fs::remove_all(assets() / "solutions");
    }
    fs::path binary() const { return folder_.path() / "velmora"; }
    fs::path assets() const { return folder_.path() / "assets"; }
    // Nothing here creates this folder; the run is given a path that does not exist yet.
    fs::path data() const { return folder_.path() / "data"; }
    // The reading stream is a temporary that closes with its statement, before the write truncates
    // the same file. It is const because only the file on disk changes. A file that is not valid
    // JSON makes the parse throw, so edits need an intact file.
    void edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(assets() / file));
        change(doc);
        std::ofstream(assets() / file) << doc.dump();
    }

  private:
    TempFolder folder_;
};

// Every data file is read and checked before the first scene, so a broken one that play would
// only meet at a later level (the keeper, the emojis) stops the game at once with its name.
TEST(StartUpData, ABrokenOrMissingFileStopsTheGameBeforeTheFirstScene) {
    using nlohmann::json;
    const struct {
        const char* file;
        std::function<void(const InstalledCopy&)> damage;
        // A part of the expected error text, matched as a substring: some cases pin the path
        // inside the document and the reason, others just the file name.
        const char* message;
    } cases[] = {
        {"goalkeeper.json",
         [](const InstalledCopy& c) {
             c.edit("animation/goalkeeper.json", [](json& d) { d["transitions"] = json::array(); });
         },
         "goalkeeper.json: states[1].name: no transition leads to \"LeftDive\""},
        {"fieldplayer.json", [](const InstalledCopy& c) { fs::remove(c.assets() / "animation" / "fieldplayer.json"); },
         "fieldplayer.json: cannot open the file (it does not exist)"},
        {"humanoid.json",
         [](const InstalledCopy& c) { std::ofstream(c.assets() / "animation" / "humanoid.json") << "{"; },
         "humanoid.json"},
        {"emojis.json", [](const InstalledCopy& c) { c.edit("ui/emojis.json", [](json& d) { d = json::array(); }); },
         "emojis.json"},
        {"sprites.json", [](const InstalledCopy& c) { fs::remove(c.assets() / "ui" / "sprites.json"); },
         "sprites.json: cannot open the file"},
        {"tuning.json", [](const InstalledCopy& c) { c.edit("tuning.json", [](json& d) { d["ball"] = 5; }); },
         "tuning.json: ball: expected an object"},
        {"tuning.json", [](const InstalledCopy& c) { c.edit("tuning.json", [](json& d) { d.erase("swipe"); }); },
         "tuning.json: swipe: missing"},
        {"tuning.json",
         [](const InstalledCopy& c) { c.edit("tuning.json", [](json& d) { d["ball"].erase("force"); }); },
         "tuning.json: ball.force: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh copy for each case, so that damage from an earlier one cannot stop the game
        // first and hide this case's message.
        InstalledCopy copy;
        c.damage(copy);
        const auto r = runVelmoraAt(
            copy.binary(), {"--headless", "--seconds", "0.1", "--trace", "-", "--data-dir", copy.data().string()});
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The trace goes to standard output, so a scene load there would mean that the file was
        // checked too late.
        EXPECT_EQ(r.out.find("sceneLoaded"), std::string::npos) << r.out;
    }
}

TEST(StartUpData, TheShippedCopyStarts) {
    InstalledCopy copy;
    const auto r = runVelmoraAt(copy.binary(), {"--headless", "--seconds", "0.1", "--data-dir", copy.data().string()});
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
