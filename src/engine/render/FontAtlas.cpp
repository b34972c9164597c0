#include "engine/render/FontAtlas.h"

#include <imgui.h>
#include <filesystem>

#include "engine/platform/Log.h"

namespace engine {

std::vector<FontAtlas::Entry>& FontAtlas::entries() {
    static std::vector<Entry> loaded;
    return loaded;
}

void FontAtlas::load(const char* path) {
    ImGuiIO& io = ImGui::GetIO();
    auto& loaded = entries();
    loaded.clear();
    std::error_code ec;
    if (path && std::filesystem::is_regular_file(path, ec)) {
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 2;
        for (float size : kSizes)
            if (ImFont* f = io.Fonts->AddFontFromFileTTF(path, size, &config)) loaded.push_back({size, f});
    }
    if (loaded.empty()) {
        Log::warning(std::string("Font '") + (path ? path : "") + "' not found; using the built-in font");
        loaded.push_back({13.0f, io.Fonts->AddFontDefault()});
    }
    // Built now, so overlays can measure text before the first frame.
    io.Fonts->Build();
}

void FontAtlas::unload() { entries().clear(); }

ImFont* FontAtlas::forPixelSize(float pixelSize) {
    const auto& loaded = entries();
    if (loaded.empty()) return nullptr;
    for (const Entry& e : loaded)
        if (e.size >= pixelSize) return e.font;
    return loaded.back().font;
}

}  // namespace engine
