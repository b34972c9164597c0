#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Lookups in the name table of an enumeration numbered 0, 1, 2, … (analytics values are these names).
template <class E, std::size_t N>
const char* enumName(const std::array<const char*, N>& names, E value) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : "";
}

template <class E, std::size_t N>
std::optional<E> enumNamed(const std::array<const char*, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    return std::nullopt;
}
