#pragma once
#include <algorithm>
#include <cctype>
#include <string>

// Lower case for the ASCII texts the services compare (ad kinds, remote booleans), whatever the
// process's locale.
inline std::string asciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return text;
}
