#pragma once
#include <thread>

namespace velmora::app {

// Reads the game's data files on a thread of its own while the rest of start-up (modules, the
// settings store, the services) goes on. The loaders write no log and touch nothing the main
// thread uses before wait(). A bad file is left for the main thread's own GameData::get(),
// which reads it again and throws there, naming the file, field and reason as ever.
class GameDataPreload {
  public:
    GameDataPreload();

    void wait();

  private:
    std::jthread reading_;  // joined by wait(), or when the preload goes
};

}  // namespace velmora::app
