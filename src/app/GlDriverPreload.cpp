#include "app/GlDriverPreload.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace velmora::app {

namespace {

// Where Mesa looks for its drivers unless told otherwise, set when the game is built.
#ifndef VELMORA_GL_DRIVER_DIR
#define VELMORA_GL_DRIVER_DIR "/usr/lib/dri"
#endif

std::string driverFile() {
    std::string dir = VELMORA_GL_DRIVER_DIR;
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path) {
        dir = path;
        dir = dir.substr(0, dir.find(':'));
    }
    // Mesa's drivers are one library under several names: the software one is always there.
    return dir + "/swrast_dri.so";
}

}  // namespace

GlDriverPreload::GlDriverPreload()
    : loading_([file = driverFile()] {
          // Never closed: the window keeps the driver loaded for the rest of the run anyway.
          (void)dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
      }) {}

}  // namespace velmora::app
