#include "engine/render/OverlayFontTexture.h"

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <cstdint>

namespace engine {

OverlayFontTexture::~OverlayFontTexture() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool OverlayFontTexture::prepare() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (!rendererReady_) {
        // The renderer uploads whatever four-byte pixels the atlas holds when it makes its
        // objects: hand it one white texel, then put the real size back.
        static unsigned int white = 0xffffffffu;
        const int width = atlas.TexWidth, height = atlas.TexHeight;
        unsigned int* held = atlas.TexPixelsRGBA32;
        atlas.TexPixelsRGBA32 = &white;
        atlas.TexWidth = atlas.TexHeight = 1;
        rendererReady_ = ImGui_ImplOpenGL3_CreateDeviceObjects();
        atlas.TexPixelsRGBA32 = held;
        atlas.TexWidth = width;
        atlas.TexHeight = height;
    }
    if (!atlas.IsBuilt()) {
        // Nothing asked for a size yet (or the sizes changed): build, with ImGui's own font if
        // the atlas is empty, since a frame cannot start on an unbuilt atlas.
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    }
    if (!atlas.TexPixelsAlpha8) return false;  // nothing built since the last upload
    if (!texture_) glGenTextures(1, &texture_);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.TexWidth, atlas.TexHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.TexPixelsAlpha8);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture_)));
    atlas.ClearTexData();
    return true;
}

}  // namespace engine
