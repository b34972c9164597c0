#pragma once
#include <string>

namespace engine {

// `text` fit for an error line: valid UTF-8 is kept, and every byte that is not part of a valid
// sequence, and every control character, becomes "\xNN". A data file's stray bytes then cannot
// garble the terminal or the log.
std::string printableText(const std::string& text);

}  // namespace engine
