#pragma once
#include <chrono>

namespace velmora::app {

// The earliest moment the game can read its own clock: the app layer's static initialisation,
// after exec, the dynamic loader and the libraries' own initialisers, before main. What comes
// before it (a few milliseconds of loading) only a clock outside the process can see.
class ProcessStart {
  public:
    static std::chrono::steady_clock::time_point time();
};

}  // namespace velmora::app
