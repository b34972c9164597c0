/*
 * Scans the text once from left to right, collecting characters into a run and keeping a stack of
 * colours whose top applies to that run. A colour tag first closes the pending run, then changes
 * the stack, so earlier characters keep their colour. Whatever is not recognised as a tag goes
 * into the run as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <map>

namespace engine {

namespace {

const std::map<std::string, glm::vec4>& namedColors() {
    // Built on the first call and shared afterwards. Keys must be lower case, because parseColor
    // lowers the value before looking it up.
    static const std::map<std::string, glm::vec4> colors = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    return colors;
}

// The caller must make sure that at + 1 is inside the string. "8f" gives 8 * 16 + 15 = 143, and a
// non-hex character in either place gives -1.
int hexByte(const std::string& s, std::size_t at) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    };
    const int hi = digit(s[at]), lo = digit(s[at + 1]);
    return (hi < 0 || lo < 0) ? -1 : hi * 16 + lo;
}

}  // namespace

bool RichText::parseColor(const std::string& value, glm::vec4& out) {
    if (!value.empty() && value[0] == '#' && (value.size() == 7 || value.size() == 9)) {
        glm::vec4 c(1.0f);
        // i / 2 is the channel: "#rrggbb" fills 0 to 2 and leaves alpha at 1, the longer form
        // fills 3 too. The result goes to out only after every pair has parsed.
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
            const int b = hexByte(value, i + 1);
            if (b < 0) return false;
            c[static_cast<int>(i / 2)] = static_cast<float>(b) / 255.0f;
        }
        out = c;
        return true;
    }
    std::string lower;
    for (char ch : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto it = namedColors().find(lower);
    if (it == namedColors().end()) return false;
    out = it->second;
    return true;
}

std::vector<TextSpan> RichText::parse(const std::string& text, const glm::vec4& baseColor) {
    std::vector<TextSpan> spans;
    // The base colour stays at the bottom and is not popped, so back() is valid throughout.
    std::vector<glm::vec4> stack{baseColor};
    std::string run;
    // Neighbouring runs of equal colour are joined: two red tags in a row around "a" and "b" give
    // one span "ab".
    auto flush = [&] {
        if (run.empty()) return;
        if (!spans.empty() && spans.back().color == stack.back())
            spans.back().text += run;
        else
            spans.push_back({run, stack.back()});
        run.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                glm::vec4 c;
                bool handled = true;
                if (tag.rfind("color=", 0) == 0 && parseColor(tag.substr(6), c)) {
                    flush();
                    // Scaled by the label's alpha, not the enclosing tag's, so fading the label
                    // fades its coloured words and nesting does not multiply alpha again.
                    c.a *= baseColor.a;
                    stack.push_back(c);
                } else if (tag == "/color") {
                    flush();
                    if (stack.size() > 1) stack.pop_back();
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
                           tag.rfind("size=", 0) == 0) {
                    // Emphasis and size changes are not drawn; the words still are.
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the '<' itself is consumed, so a real tag before the same '>' is still found: "1 <
        // <b>2" becomes "1 < 2".
        run += text[i++];
    }
    flush();
    return spans;
}

}  // namespace engine
