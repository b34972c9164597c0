#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// A run of text in one colour.
struct TextSpan {
    std::string text;
    glm::vec4 color{1.0f};
};

// Splits "<color=#rrggbb>…</color>" / "<color=red>…</color>" markup (nestable) into coloured
// runs. Bold, italic and size tags are dropped; anything else that looks like a tag stays text.
class RichText {
  public:
    static std::vector<TextSpan> parse(const std::string& text, const glm::vec4& baseColor);
    // "#rrggbb", "#rrggbbaa" or a colour name; false when it is neither.
    static bool parseColor(const std::string& value, glm::vec4& out);
};

}  // namespace engine
