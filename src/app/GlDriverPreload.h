#pragma once
#include <thread>

namespace velmora::app {

// Loads the system's OpenGL driver on a thread of its own while the settings store and the
// services start. Mesa's driver brings its shader compiler, a library large enough that loading
// and initialising it is a good part of the window's start; opened here first, the window's own
// load of it later finds it already in place. Nothing is lost if it is not found: the window then
// loads its driver the usual way.
class GlDriverPreload {
  public:
    GlDriverPreload();

  private:
    std::jthread loading_;  // joined when the preload goes
};

}  // namespace velmora::app
