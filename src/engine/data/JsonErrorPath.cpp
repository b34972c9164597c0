#include "engine/data/JsonErrorPath.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// Follows the parse as a stack of open objects and arrays, so that at the fault the stack names
// the field being read.
class PathTracker : public nlohmann::json_sax<json> {
  public:
    std::string path;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& name) override {
        open_.back().key = name;
        open_.back().done = false;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Level& l = open_[i];
            const bool innermost = i + 1 == open_.size();
            if (l.array) {
                // An enclosing array is inside its last element; the innermost one at its next.
                path += "[" + std::to_string(innermost ? l.count : l.count - 1) + "]";
            } else if (!l.key.empty() && !(innermost && l.done)) {
                path += (path.empty() ? "" : ".") + l.key;
            }
        }
        return false;
    }

  private:
    struct Level {
        bool array = false;
        std::size_t count = 0;  // elements begun, arrays only
        std::string key;        // member being read, objects only
        bool done = false;      // that member's value is complete
    };
    std::vector<Level> open_;

    void begin() {
        if (open_.empty()) return;
        if (open_.back().array) ++open_.back().count;
    }
    bool value() {
        begin();
        if (!open_.empty()) open_.back().done = true;
        return true;
    }
    bool open(bool array) {
        begin();
        open_.push_back({array, 0, {}, false});
        return true;
    }
    bool close() {
        open_.pop_back();
        if (!open_.empty()) open_.back().done = true;
        return true;
    }
};

}  // namespace

std::string jsonErrorPath(const std::string& text) {
    PathTracker tracker;
    json::sax_parse(text, &tracker);
    return tracker.path;
}

}  // namespace engine
