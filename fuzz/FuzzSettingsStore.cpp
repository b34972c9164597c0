// The settings store file as the game finds it at launch (<data-dir>/settings.db): whatever it
// holds, the progress and item states read back through the game's accessors, and a value the
// game writes afterwards is there when the store is opened again.
#include <filesystem>
#include <limits>

#include "FuzzInput.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "store/FootballData.h"
#include "store/GameConstants.h"
#include "store/KitData.h"

namespace {

void readEverything() {
    using velmora::GameConstants;
    const int level = GameConstants::getLevelNumber();
    (void)GameConstants::shownLevelNumber(level);
    (void)GameConstants::nextLevelNumber(level);
    (void)GameConstants::GetCoins();
    GameConstants::AddCollectedRewardKey();
    const int keys = GameConstants::GetCollectedRewardKeys();
    fuzz::check(keys >= 0 && keys <= 3, "a key count outside 0..3 after a key was added");
    (void)GameConstants::GetFillAmount();
    (void)GameConstants::GetIsFirstChestRoomVisit();
    (void)GameConstants::GetVubration();
    velmora::KitData kits;
    velmora::FootballData balls;
    for (int i = 0; i < 4; ++i) (void)(kits.GetData(i) + balls.GetData(i) + GameConstants::GetAnimation(i));
    GameConstants::SetFirstTimeKit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::scratchFolder() / "data";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "settings.db";
    fuzz::file(data, size, "settings.db");
    std::filesystem::rename(fuzz::scratchFolder() / "settings.db", file);

    constexpr int kAcknowledged = 123457;
    {
        engine::Runtime runtime;
        auto store = engine::SqliteSettingsStore::open(file);
        fuzz::check(store != nullptr, "a damaged store was not replaced by a fresh one");
        runtime.setSettings(std::move(store));
        readEverything();
        velmora::GameConstants::setLevelNumber(kAcknowledged);
    }
    auto again = engine::SqliteSettingsStore::open(file);
    fuzz::check(again && again->getInt(velmora::GameConstants::levelNum) == kAcknowledged,
                "a written level lost on reopening");
    return 0;
}
