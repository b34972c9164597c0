/*
 * Paints ImGui's output into a texture and lays that texture over the scene, repainting it only
 * when the draw data, the size or the font texture changes. An update compares signatures, finds
 * the tiles that may hold something visible and redraws the texture; blend then covers just those
 * tiles. Both share the target and the rectangle list, so update has to come before blend in a
 * frame.
 */
#include "engine/render/OverlayLayer.h"

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <algorithm>
#include <cmath>

#include "engine/render/ShaderSources.h"

namespace engine {

OverlayLayer::OverlayLayer(GlslDialect dialect)
    : program_(dialect, ShaderSources::layerVertex, ShaderSources::layerFragment, "overlayLayer") {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // The vertex array remembers the buffer's name, so update can refill the buffer later without
    // describing the attribute again.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

OverlayLayer::~OverlayLayer() {
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

// Gathers what decides the painted result: geometry, clip rectangles, textures and offsets.
// Textures count by id only, so new pixels under an old id go unnoticed here; update takes
// texturesChanged for that case.
DrawSignature OverlayLayer::signature(const ImDrawData& data, glm::ivec2 size) {
    DrawSignature out;
    out.add(size);
    out.add(data.DisplayPos);
    out.add(data.DisplaySize);
    out.add(data.FramebufferScale);
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const ImDrawList& list = *data.CmdLists[i];
        out.add(list.VtxBuffer.Size);
        out.add(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size));
        out.add(list.IdxBuffer.Size);
        out.add(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size));
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            out.add(cmd.ClipRect);
            out.add(cmd.TextureId);
            out.add(cmd.VtxOffset);
            out.add(cmd.IdxOffset);
            out.add(cmd.ElemCount);
            out.add(cmd.UserCallback);
            out.add(cmd.UserCallbackData);
        }
    }
    return out;
}

void OverlayLayer::findTiles(const ImDrawData& data, glm::ivec2 size) {
    // Rounds up so a partly filled last tile counts: if kTile were 64, 130 pixels would need (130
    // + 63) / 64 = 3 tiles.
    const glm::ivec2 tiles = (size + kTile - 1) / kTile;
    std::vector<bool> used(static_cast<std::size_t>(tiles.x) * static_cast<std::size_t>(tiles.y), false);
    const glm::vec2 origin(data.DisplayPos.x, data.DisplayPos.y);
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const ImDrawList& list = *data.CmdLists[i];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            // The box starts inside out, so a command with no visible triangle keeps lo above hi
            // and is dropped by the test below.
            glm::vec2 lo(INFINITY), hi(-INFINITY);
            for (unsigned k = 0; k + 2 < cmd.ElemCount; k += 3) {
                const ImDrawVert* corners[3];
                bool seen = false;
                for (unsigned c = 0; c < 3; ++c) {
                    // Indices are relative to the command's own vertex offset, which has to be
                    // added before the lookup.
                    const unsigned index = cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + k + c)];
                    corners[c] = &list.VtxBuffer[static_cast<int>(index)];
                    seen = seen || (corners[c]->col & IM_COL32_A_MASK) != 0;
                }
                // A triangle clear at every corner is clear throughout: it leaves the layer as it was.
                if (!seen) continue;
                // One box covers the whole command, so tiles between far-apart triangles are
                // marked too; that costs some blending but loses nothing.
                for (const ImDrawVert* v : corners) {
                    lo = glm::min(lo, glm::vec2(v->pos.x, v->pos.y));
                    hi = glm::max(hi, glm::vec2(v->pos.x, v->pos.y));
                }
            }
            // Within what the command may touch, its clip rectangle, and a pixel wider for rounding.
            lo = glm::max(lo, glm::vec2(cmd.ClipRect.x, cmd.ClipRect.y)) - origin - 1.0f;
            hi = glm::min(hi, glm::vec2(cmd.ClipRect.z, cmd.ClipRect.w)) - origin + 1.0f;
            if (lo.x >= hi.x || lo.y >= hi.y) continue;
            // Rows counted from the top, as ImGui's coordinates are.
            const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(lo)) / kTile, glm::ivec2(0), tiles - 1);
            // Clamping keeps the tile indices inside `used` even when the box reaches past the
            // screen edge.
            const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(hi)) / kTile, glm::ivec2(0), tiles - 1);
            for (int y = from.y; y <= to.y; ++y)
                for (int x = from.x; x <= to.x; ++x) used[static_cast<std::size_t>(y * tiles.x + x)] = true;
        }
    }
    quads_.clear();
    // One rectangle per run of used tiles along a row.
    for (int y = 0; y < tiles.y; ++y) {
        // Tiles used, used, empty, used become two rectangles, the first two tiles wide.
        for (int x = 0; x < tiles.x;) {
            if (!used[static_cast<std::size_t>(y * tiles.x + x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < tiles.x && used[static_cast<std::size_t>(y * tiles.x + end)]) ++end;
            // GL rows count from the bottom.
            const float x0 = static_cast<float>(x * kTile), x1 = static_cast<float>(std::min(end * kTile, size.x));
            const float y1 = static_cast<float>(size.y - y * kTile);
            // The bottom row may be cut short: with a height of 100 and tiles of 64, row 1 spans y
            // from 0 to 36.
            const float y0 = static_cast<float>(std::max(size.y - (y + 1) * kTile, 0));
            const float corners[] = {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1};
            quads_.insert(quads_.end(), std::begin(corners), std::end(corners));
            x = end;
        }
    }
}

// Returns true only when the layer was painted again. On a false return the old texture and
// rectangles still stand, unless the target could not be made.
bool OverlayLayer::update(const ImDrawData& data, glm::ivec2 size, bool texturesChanged) {
    DrawSignature now = signature(data, size);
    if (!texturesChanged && now == drawn_ && target_.size() == size) return false;
    drawn_ = std::move(now);
    if (!target_.ensure(size, 0, false)) {
        // Forgets the signature, so the failed frame is not remembered as painted, and empties the
        // rectangles so blend draws nothing.
        drawn_.clear();
        quads_.clear();
        return false;
    }
    findTiles(data, size);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(float)), quads_.data(),
                 GL_STATIC_DRAW);
    target_.bindForDrawing();
    // glClear obeys the scissor box, so one left enabled would keep old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Each layer blends its colour by its alpha and its alpha over what is below
    // (src + (1 - src) × dst): the texture ends up holding colour premultiplied by coverage.
    ImGui_ImplOpenGL3_RenderDrawData(const_cast<ImDrawData*>(&data));
    target_.resolve();
    return true;
}

void OverlayLayer::blend(std::uint32_t output, glm::ivec2 size) {
    // A target of another size would not line up with the output's pixels, so nothing is drawn
    // from it.
    if (quads_.empty() || target_.size() != size) return;
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The colour is already multiplied by alpha. Half-covered white is stored as 0.5 and adds 0.5
    // over black; multiplying by alpha again would give 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.texture());
    glUniform1i(program_.uniform("uLayer"), 0);
    glUniform2f(program_.uniform("uSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    glBindVertexArray(vertexArray_);
    // Two floats make a vertex, so a rectangle's 12 floats draw as 6 vertices, or two triangles.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads_.size() / 2));
    glBindVertexArray(0);
    glUseProgram(0);
    // Blending is switched off again, but depth testing and culling stay disabled and `output`
    // stays bound, so later drawing must set its own state.
    glDisable(GL_BLEND);
}

}  // namespace engine
