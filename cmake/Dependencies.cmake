# Every third-party library the engine links, behind one interface target.
set(OpenGL_GL_PREFERENCE GLVND)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(glm REQUIRED CONFIG)
find_package(Bullet REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)

add_library(velmora_thirdparty INTERFACE)
target_include_directories(velmora_thirdparty SYSTEM INTERFACE
  ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR} ${TWEENY_INCLUDE_DIR} /usr/include/imgui /usr/include/imgui/backends)
target_link_libraries(velmora_thirdparty INTERFACE
  SDL2::SDL2 OpenGL::OpenGL OpenGL::EGL PkgConfig::EPOXY PkgConfig::IMGUI PkgConfig::STB
  SQLite::SQLite3 nlohmann_json::nlohmann_json glm::glm
  ${BULLET_LIBRARIES} ${RECAST_LIB} ${DETOUR_LIB} ${DETOUR_CROWD_LIB})
# SDL_mixer is only compiled against: the audio module loads it when it opens a device.
target_include_directories(velmora_thirdparty SYSTEM INTERFACE
  $<TARGET_PROPERTY:SDL2_mixer::SDL2_mixer,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(velmora_thirdparty INTERFACE GLM_FORCE_SILENT_WARNINGS GLM_ENABLE_EXPERIMENTAL)
