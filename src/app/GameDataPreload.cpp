#include "app/GameDataPreload.h"

#include "scenes/GameData.h"

namespace velmora::app {

GameDataPreload::GameDataPreload()
    : reading_([] {
          try {
              GameData::get();
          } catch (...) {
              // Thrown again on the main thread, which reports it.
          }
      }) {}

void GameDataPreload::wait() {
    if (reading_.joinable()) reading_.join();
}

}  // namespace velmora::app
