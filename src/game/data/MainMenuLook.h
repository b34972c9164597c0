#pragma once
#include <string>
#include <vector>

namespace velmora {

// The main-menu overlay's pictures (assets/ui/main_menu.json): sprite names from the UI sprite
// library, checked against it when the file is read.
struct MainMenuLook {
    std::string backdrop;
    std::string header;
    std::vector<std::string> environmentSprites;  // one per environment in level order, at least 2

    // The level strip: five slots, each a disc with its number, a finished mark over it, the mark
    // of the level to play next and a lock.
    static constexpr int kStripSlots = 5;
    std::string stripSlot;
    std::string stripFinished;
    std::string stripCurrent;
    std::string stripLock;

    // The key display: one icon per key a chest needs, over an empty outline.
    static constexpr int kKeyIcons = 3;
    std::string keyIcon;
    std::string keyOutline;

    std::string playButton;
    std::string playIcon;
    std::string sideButton;  // the round button behind each side icon
    std::string settingsIcon;
    std::string customizeIcon;
    std::string rewardIcon;
    std::string storeIcon;
    std::string coinIcon;
    std::string pill;  // the rounded plate behind the coin balance and the keys
};

}  // namespace velmora
