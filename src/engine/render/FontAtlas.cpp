#include "engine/render/FontAtlas.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

FontAtlas::State& FontAtlas::state() {
    static State s;
    return s;
}

void FontAtlas::load(const char* path) {
    State& s = state();
    s = State{};
    s.atlas = ImGui::GetIO().Fonts;
    s.path = path;
    std::error_code ec;
    s.trueType = path && std::filesystem::is_regular_file(path, ec);
    if (!s.trueType) {
        Log::warning(std::string("Font '") + (path ? path : "") + "' not found; using the built-in font");
        s.built.push_back({13.0f, s.atlas->AddFontDefault()});
        s.atlas->Build();
    }
}

void FontAtlas::unload() { state() = State{}; }

float FontAtlas::sizeFor(float pixelSize) {
    for (float size : kSizes)
        if (size >= pixelSize) return size;
    return kSizes[std::size(kSizes) - 1];
}

ImFont* FontAtlas::nearestBuilt(float size) {
    const State& s = state();
    ImFont* best = nullptr;
    float bestGap = 0.0f;
    for (const Entry& e : s.built) {
        const float gap = std::abs(e.size - size);
        if (!best || gap < bestGap) {
            best = e.font;
            bestGap = gap;
        }
    }
    return best;
}

void FontAtlas::add(float size) {
    State& s = state();
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 2;
    if (ImFont* f = s.atlas->AddFontFromFileTTF(s.path, size, &config)) {
        s.built.push_back({size, f});
        return;
    }
    // A file that is there but does not load: every size from now on is the built-in font.
    Log::warning(std::string("Font '") + s.path + "' did not load; using the built-in font");
    s.trueType = false;
    s.built.insert(s.built.begin(), {13.0f, s.atlas->AddFontDefault()});
}

ImFont* FontAtlas::forPixelSize(float pixelSize) {
    State& s = state();
    if (!s.atlas) return nullptr;
    if (!s.trueType) return s.built.front().font;
    const float size = sizeFor(pixelSize);
    for (const Entry& e : s.built)
        if (e.size == size) return e.font;
    // Unlocked and not yet on the GPU (before the view's first frame): built at once, so the first
    // frame already draws in it. Otherwise the texture must be uploaded again, which waits for
    // the next frame's start.
    if (!s.atlas->Locked && !s.atlas->TexID) {
        add(size);
        s.atlas->Build();
        return nearestBuilt(size);
    }
    if (std::find(s.wanted.begin(), s.wanted.end(), size) == s.wanted.end()) s.wanted.push_back(size);
    return nearestBuilt(size);
}

bool FontAtlas::buildPending() {
    State& s = state();
    if (!s.atlas || s.wanted.empty() || s.atlas->Locked) return false;
    for (float size : s.wanted) add(size);
    s.wanted.clear();
    // The fresh pixels are the overlay's to upload (OverlayFontTexture), before this frame draws.
    s.atlas->Build();
    return true;
}

std::vector<float> FontAtlas::builtSizes() {
    std::vector<float> sizes;
    for (const Entry& e : state().built) sizes.push_back(e.size);
    return sizes;
}

}  // namespace engine
