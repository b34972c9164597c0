#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

// The bytes of everything a cached drawing was made from, to tell whether drawing it again
// would give the same pixels. Compared whole rather than hashed: a false match would show stale
// pixels, and comparing a few hundred kilobytes costs microseconds.
class DrawSignature {
  public:
    template <class T>
    void add(const T* items, std::size_t count) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (count == 0) return;
        const std::size_t at = bytes_.size();
        bytes_.resize(at + count * sizeof(T));
        std::memcpy(bytes_.data() + at, items, count * sizeof(T));
    }
    template <class T>
    void add(const T& item) {
        add(&item, 1);
    }
    void clear() { bytes_.clear(); }
    bool empty() const { return bytes_.empty(); }
    bool operator==(const DrawSignature&) const = default;

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
