/*
 * Paints the UI each frame into ImGui's background draw list. draw() first adds sprite images
 * standing in the 3D scene, then walks the nodes from UiTree::collect and adds each one's image
 * and after it its text, so call order decides what lies on top. Images become convex polygons
 * from SpriteGeometry, mapped to screen pixels and filled through fillConvex. Text goes from
 * markup to coloured spans, to words, to wrapped lines, and is then placed word by word. The only
 * state kept between frames here is the font provider and the name of the last sprite that was not
 * found.
 */
#include "engine/ui/UiOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteGeometry.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

ImU32 packColor(glm::vec4 c) {
    c = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// ImGui fringes filled shapes correctly only for clockwise points on screen.
void fillConvex(ImDrawList& list, std::vector<ImVec2>& pts, ImU32 color) {
    // Shoelace sum, twice the signed area. With y down, a positive sum means clockwise: (0,0),
    // (10,0), (10,10) gives 0 + 100 + 0 = 100 and keeps its order. A negative sum reverses the
    // caller's vector in place.
    float area = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const ImVec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0.0f) std::reverse(pts.begin(), pts.end());
    list.AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), color);
}

// The smallest unit wrapping can move: text in a single colour, or an empty entry with lineBreak
// set that stands for a newline. A colour change inside a word yields two entries.
struct Word {
    std::string text;
    glm::vec4 color;
    bool lineBreak = false;
};

// Words keep their trailing space so that measured widths add up along a line.
std::vector<Word> splitWords(const std::vector<TextSpan>& spans) {
    // "Hi you\nall" becomes "Hi ", "you", a break and "all". The newline itself never reaches a
    // word's text, and whatever is left at a span's end is flushed so that it keeps that span's
    // colour.
    std::vector<Word> words;
    for (const TextSpan& s : spans) {
        std::string cur;
        for (char c : s.text) {
            if (c == '\n') {
                if (!cur.empty()) words.push_back({cur, s.color});
                cur.clear();
                words.push_back({"", s.color, true});
                continue;
            }
            cur += c;
            if (c == ' ') {
                words.push_back({cur, s.color});
                cur.clear();
            }
        }
        if (!cur.empty()) words.push_back({cur, s.color});
    }
    return words;
}

struct Line {
    std::vector<Word> words;
    float width = 0.0f;
};

std::vector<Line> wrap(const std::vector<Word>& words, float maxWidth, const ImFont& font, float size) {
    auto measure = [&](const std::string& s) { return font.CalcTextSizeA(size, FLT_MAX, 0.0f, s.c_str()).x; };
    // Starts with one line so that back() is valid from the first word on; two breaks in a row
    // leave an empty line that still takes up height.
    std::vector<Line> lines(1);
    for (const Word& w : words) {
        if (w.lineBreak) {
            lines.emplace_back();
            continue;
        }
        const float ww = measure(w.text);
        // Greedy fill: with maxWidth 100, a line at 70 refuses a word of 40 and a new line opens.
        // An empty line accepts a word of any width, so one wider than maxWidth overflows instead
        // of leaving a blank line before it.
        if (!lines.back().words.empty() && lines.back().width + ww > maxWidth) {
            // A trailing space at the end of a line should not count towards its alignment.
            Line& full = lines.back();
            std::string& last = full.words.back().text;
            if (!last.empty() && last.back() == ' ') {
                full.width -= measure(" ");
                last.pop_back();
            }
            lines.emplace_back();
        }
        lines.back().words.push_back(w);
        lines.back().width += ww;
    }
    return lines;
}

}  // namespace

UiOverlay::UiOverlay(FontProvider font) : font_(std::move(font)) {
    // An empty provider is allowed; calling an empty std::function would throw, hence the test
    // here and in drawText.
    if (font_) font_();
}

void UiOverlay::drawWorldImages(ImDrawList& list, Runtime& runtime, glm::ivec2 screen) const {
    const Camera* camera = Camera::main();
    if (!camera || screen.y <= 0) return;
    // At distance 1 the view is 2·tan(fov/2) units high. A 90 degree field of view on 1000 pixels
    // gives 1000 / 2 = 500 pixels per unit, and dividing by the depth later makes that 50 at
    // distance 10.
    const float pixelsPerUnitAtOne =
        static_cast<float>(screen.y) / (2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
    for (Image* img : runtime.findAll<Image>()) {
        // Images with a RectTransform are left to drawImage. An empty sprite name draws nothing
        // here, whereas a UI image without one shows a plain rectangle.
        if (!img->isActiveAndEnabled() || img->entity().get<RectTransform>() || img->sprite.empty()) continue;
        const SpriteDef* def = SpriteLibrary::shared().find(img->sprite);
        if (!def) continue;
        const Transform& t = img->entity().transform();
        const float scale = t.lossyScale().x;
        const glm::vec3 at = camera->worldToScreenPoint(t.position(), screen);
        // Depth is a divisor below, so points at or before the near plane are dropped first, as
        // are objects scaled to almost nothing.
        if (at.z <= camera->nearClip || scale <= 1e-3f) continue;
        const float px = img->worldSize * scale * pixelsPerUnitAtOne / at.z;
        const glm::vec2 lo(at.x - px * 0.5f, at.y - px * 0.5f);
        std::vector<ImVec2> pts;
        for (const SpritePolygon& p : SpriteGeometry::build(*def, img->fillAmount)) {
            pts.clear();
            for (glm::vec2 u : p.points) pts.emplace_back(lo.x + u.x * px, lo.y + (1.0f - u.y) * px);
            fillConvex(list, pts, packColor(p.color * img->color));
        }
    }
}

void UiOverlay::draw(Runtime& runtime, glm::ivec2 screen) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    drawWorldImages(list, runtime, screen);
    for (const UiNode& node : UiTree::collect(runtime, screen)) {
        // Nodes arrive back to front, so this loop must keep their order.
        if (!node.rect || node.alpha <= 0.0f) continue;
        drawImage(list, node);
        drawText(list, node);
    }
}

void UiOverlay::drawImage(ImDrawList& list, const UiNode& node) const {
    const Image* img = node.entity->get<Image>();
    if (!img || !img->isActiveAndEnabled()) return;
    glm::vec4 tint = img->color;
    // Alphas multiply: image 0.8, button tint 0.5 and canvas groups 0.5 leave 0.2. A disabled
    // button adds no tint.
    if (const Button* b = node.entity->get<Button>(); b && b->isActiveAndEnabled()) tint *= b->tint();
    tint.a *= node.alpha;
    if (tint.a <= 0.0f) return;

    const SpriteDef* def = img->sprite.empty() ? nullptr : SpriteLibrary::shared().find(img->sprite);
    // This runs every frame, so the last missing name is remembered to keep the same warning from
    // repeating. The element is still drawn, as a plain rectangle.
    if (!img->sprite.empty() && !def) {
        static std::string lastMissing;
        if (lastMissing != img->sprite) Log::warning("UI sprite \"" + img->sprite + "\" is not in the sprite list");
        lastMissing = img->sprite;
    }
    const auto polys = def ? SpriteGeometry::build(*def, img->fillAmount) : SpriteGeometry::plainRect(img->fillAmount);

    // Where the unit square of the sprite lands in the element's own frame (y up).
    glm::vec2 lo = node.bounds.min, size = node.bounds.size();
    // Fits the sprite inside the element and centres it: a square sprite in a 200 by 100 element
    // gets fit 100 by 100 and lo moves right by 50. The size checks keep the divisions away from
    // zero.
    if (img->preserveAspect && def && size.x > 0 && size.y > 0) {
        const float aspect = def->size.x / def->size.y;
        glm::vec2 fit = size;
        if (size.x / size.y > aspect)
            fit.x = size.y * aspect;
        else
            fit.y = size.x / aspect;
        lo += (size - fit) * 0.5f;
        size = fit;
    }
    std::vector<ImVec2> pts;
    for (const SpritePolygon& p : polys) {
        pts.clear();
        for (glm::vec2 u : p.points) {
            // Sprite y runs down and the element's frame runs up, so 1 - u.y puts the sprite's top
            // edge at the top. screenPoint then applies the parent chain's rotation and scale.
            const glm::vec2 s = node.bounds.screenPoint({lo.x + u.x * size.x, lo.y + (1.0f - u.y) * size.y});
            pts.emplace_back(s.x, s.y);
        }
        fillConvex(list, pts, packColor(p.color * tint));
    }
}

void UiOverlay::drawText(ImDrawList& list, const UiNode& node) const {
    const Text* txt = node.entity->get<Text>();
    if (!txt || !txt->isActiveAndEnabled() || txt->text.empty()) return;
    ImFont* font = font_ ? font_() : nullptr;
    if (!font) font = ImGui::GetFont();
    if (!font) return;

    const float px = txt->fontSize * node.bounds.pixelScale();
    if (px < 1.0f) return;
    glm::vec4 base = txt->color;
    base.a *= node.alpha;

    // Text is laid out upright in the element's screen bounds; rotation only moves it.
    const auto corners = node.bounds.screenCorners();
    // Rotation can make any corner the extreme one, so all four are compared. A 100 by 20 element
    // turned by 90 degrees wraps its text in a box 20 wide and 100 high.
    glm::vec2 lo = corners[0], hi = corners[0];
    for (glm::vec2 c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    // The wrap width never drops below one font size, even when the element is collapsed to no
    // width.
    const auto lines = wrap(splitWords(RichText::parse(txt->text, base)), std::max(hi.x - lo.x, px), *font, px);
    glm::vec4 rim = txt->outlineColor;
    rim.a *= node.alpha;
    const float rimPx = txt->outlineWidth * node.bounds.pixelScale();
    glm::vec4 shadow = txt->shadowColor;
    shadow.a *= txt->color.a * node.alpha;  // a label fading out takes its shadow with it
    const float shadowPx = txt->shadowOffset * node.bounds.pixelScale();
    const float lineHeight = px * 1.15f;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());

    // Relies on TextAlign listing its values row by row, three to a row: Right is 5, giving column
    // 2 and row 1. Reordering the enum would misplace labels.
    const int align = static_cast<int>(txt->alignment);
    const int col = align % 3, row = align / 3;
    float y = row == 0 ? lo.y : row == 1 ? (lo.y + hi.y - blockHeight) * 0.5f : hi.y - blockHeight;
    for (const Line& line : lines) {
        float x = col == 0 ? lo.x : col == 1 ? (lo.x + hi.x - line.width) * 0.5f : hi.x - line.width;
        for (const Word& w : line.words) {
            const ImU32 color = packColor(w.color);
            // The second pass shifts with the font size: 1 pixel up to 28 pixel text, 2 pixels at
            // 56.
            const float bolder = txt->bold ? std::max(1.0f, px / 28.0f) : 0.0f;
            // Shadow, rim and face are added in this order because later calls paint over earlier
            // ones. The shadow keeps its single colour whatever the word's markup says.
            if (shadow.a > 0.0f) {
                const ImU32 shadowColor = packColor(shadow);
                list.AddText(font, px, ImVec2(x, y + shadowPx), shadowColor, w.text.c_str());
                if (txt->bold) list.AddText(font, px, ImVec2(x + bolder, y + shadowPx), shadowColor, w.text.c_str());
            }
            if (rimPx > 0.0f) {
                // The glyphs drawn round about in the rim colour, then the face over them.
                const ImU32 rimColor = packColor(rim);
                for (int k = 0; k < 16; ++k) {
                    const float a = static_cast<float>(k) * 0.3927f;  // sixteenths of a turn
                    // Half the bold shift centres the ring between the two face passes; for
                    // regular text bolder is 0.
                    const ImVec2 at(x + bolder * 0.5f + rimPx * std::cos(a), y + rimPx * std::sin(a));
                    list.AddText(font, px, at, rimColor, w.text.c_str());
                }
            }
            list.AddText(font, px, ImVec2(x, y), color, w.text.c_str());
            // No bold face is loaded: a second pass a pixel over thickens the strokes.
            if (txt->bold) list.AddText(font, px, ImVec2(x + bolder, y), color, w.text.c_str());
            // Advances by the same measure wrap() used, leaving out the bold shift, so the words
            // fill exactly the width the alignment was computed from.
            x += font->CalcTextSizeA(px, FLT_MAX, 0.0f, w.text.c_str()).x;
        }
        y += lineHeight;
    }
}

}  // namespace engine
