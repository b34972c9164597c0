/*
 * Turns JSON text into a shared, read-only document and walks it with small cursor objects. Each
 * reader holds the document, a pointer to one node and the path that led there; at() and items()
 * make child readers with a longer path, and the as...() methods check and convert the node
 * itself. The keyed accessors are built from those two steps, so a failure is reported against the
 * exact member. Errors leave through AssetError, mostly by way of fail().
 */
#include "engine/data/JsonReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data/BoundedFile.h"
#include "engine/data/JsonErrorPath.h"

namespace engine {

using nlohmann::json;

std::shared_ptr<const json> JsonReader::parseFile(const std::filesystem::path& file) {
    return parseText(readBoundedFile(file), file.string());
}

namespace {

// The library's message without its "[json.exception.parse_error.101] parse error at " prefix.
std::string plainMessage(const json::exception& e) {
    std::string m = e.what();
    if (const auto close = m.find("] "); m.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        m.erase(0, close + 2);
    if (m.rfind("parse error at ", 0) == 0) m.erase(0, 15);
    return m;
}

}  // namespace

// out_of_range derives from json::exception, so its handler has to come first or the general one
// would take it. Both handlers parse the text a second time, through jsonErrorPath(), to find the
// field; a valid file pays for one parse.
std::shared_ptr<const json> JsonReader::parseText(const std::string& text, const std::string& name) {
    try {
        return std::make_shared<const json>(json::parse(text));
    } catch (const json::out_of_range& e) {
        // A number no double holds (1e400): the library reports it as a range error, not a parse error.
        throw AssetError(name, jsonErrorPath(text), "number out of range (" + plainMessage(e) + ")");
    } catch (const json::exception& e) {
        throw AssetError(name, jsonErrorPath(text), "not valid JSON (" + plainMessage(e) + ")");
    } catch (const std::bad_alloc&) {
        throw AssetError(name, "", "not enough memory to read the file");
    }
}

// `doc` is copied, not moved, because the next initialiser still reads it; after a move node_
// would be null.
JsonReader::JsonReader(std::shared_ptr<const json> doc, std::string file)
    : doc_(doc), node_(doc.get()), file_(std::move(file)) {}

// `node` must point into `doc`. Sharing ownership of the whole document keeps that pointer valid
// for as long as this reader lives.
JsonReader::JsonReader(std::shared_ptr<const json> doc, const json* node, std::string file, std::string path)
    : doc_(std::move(doc)), node_(node), file_(std::move(file)), path_(std::move(path)) {}

void JsonReader::fail(const std::string& reason) const { throw AssetError(file_, path_, reason); }

bool JsonReader::has(const std::string& key) const { return node_->is_object() && node_->contains(key); }
bool JsonReader::isNull() const { return node_->is_null(); }
bool JsonReader::isObject() const { return node_->is_object(); }
bool JsonReader::isArray() const { return node_->is_array(); }

// A missing member is reported under its own path, not this node's: asking "mates" for "position"
// names "mates.position".
JsonReader JsonReader::at(const std::string& key) const {
    if (!node_->is_object()) fail("expected an object");
    auto it = node_->find(key);
    const std::string p = path_.empty() ? key : path_ + "." + key;
    if (it == node_->end()) throw AssetError(file_, p, "missing");
    return JsonReader(doc_, &*it, file_, p);
}

// Returns nothing both for an absent key and for a node that is not an object, where at() would
// throw. A member that is present but null still yields a reader.
std::optional<JsonReader> JsonReader::find(const std::string& key) const {
    if (!has(key)) return std::nullopt;
    return at(key);
}

// Elements count from zero in the path, so the third element of "mates" is "mates[2]". An empty
// array gives an empty list.
std::vector<JsonReader> JsonReader::items() const {
    if (!node_->is_array()) fail("expected an array");
    std::vector<JsonReader> out;
    for (std::size_t i = 0; i < node_->size(); ++i)
        out.push_back(JsonReader(doc_, &(*node_)[i], file_, path_ + "[" + std::to_string(i) + "]"));
    return out;
}

std::vector<JsonReader> JsonReader::items(const std::string& key) const { return at(key).items(); }

// The library's default object type sorts its members, so names come back in alphabetical order,
// not in the order of the file.
std::vector<std::string> JsonReader::keys() const {
    if (!node_->is_object()) fail("expected an object");
    std::vector<std::string> out;
    for (auto it = node_->begin(); it != node_->end(); ++it) out.push_back(it.key());
    return out;
}

std::size_t JsonReader::size() const { return node_->is_array() || node_->is_object() ? node_->size() : 0; }

double JsonReader::asNumber() const {
    if (!node_->is_number()) fail("expected a number");
    const double v = node_->get<double>();
    if (!std::isfinite(v)) fail("expected a finite number");
    return v;
}

// Tests how the number was written, not just its value: 3 is accepted, while 3.0 is stored as a
// floating-point number and refused.
int JsonReader::asInt() const {
    if (!node_->is_number_integer()) fail("expected a whole number");
    // A value past the signed 64-bit range reads back wrapped, so it is checked unsigned first.
    if (node_->is_number_unsigned() && node_->get<unsigned long long>() > 2147483647ULL)
        fail("whole number out of range");
    const auto v = node_->get<long long>();
    // The range is symmetric, so -2147483648 is refused although an int could hold it.
    if (v < -2147483647LL || v > 2147483647LL) fail("whole number out of range");
    return static_cast<int>(v);
}

bool JsonReader::asBool() const {
    if (!node_->is_boolean()) fail("expected true or false");
    return node_->get<bool>();
}

std::string JsonReader::asString() const {
    if (!node_->is_string()) fail("expected a text");
    return node_->get<std::string>();
}

glm::vec2 JsonReader::asVec2() const {
    if (!node_->is_array() || node_->size() != 2) fail("expected [x, y]");
    auto it = items();
    return {static_cast<float>(it[0].asNumber()), static_cast<float>(it[1].asNumber())};
}

glm::vec3 JsonReader::asVec3() const {
    if (!node_->is_array() || node_->size() != 3) fail("expected [x, y, z]");
    auto it = items();
    return {static_cast<float>(it[0].asNumber()), static_cast<float>(it[1].asNumber()),
            static_cast<float>(it[2].asNumber())};
}

// Two hex digits make one channel, divided by 255: "#ff8000" gives 1, 128/255 (about 0.5) and 0.
// Alpha is 1 when the text or the array leaves it out.
glm::vec4 JsonReader::asColor() const {
    if (node_->is_string()) {
        const std::string s = node_->get<std::string>();
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        // Checked before converting, because std::stoi would throw its own exception on bad digits
        // instead of an AssetError.
        if (!ok) fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        auto byte = [&](std::size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    if (node_->is_array() && (node_->size() == 3 || node_->size() == 4)) {
        glm::vec4 c(1.0f);
        auto it = items();
        for (std::size_t i = 0; i < it.size(); ++i) {
            const double v = it[i].asNumber();
            // Failing on the element, not on this node, puts the channel's index in the reported
            // path.
            if (v < 0.0 || v > 1.0) it[i].fail("colour channel outside 0..1");
            c[static_cast<int>(i)] = static_cast<float>(v);
        }
        return c;
    }
    fail("expected a colour");
}

double JsonReader::number(const std::string& key) const { return at(key).asNumber(); }

// Both bounds are allowed values. The child reader does the failing, so the message names the
// member and not the object around it.
double JsonReader::number(const std::string& key, double min, double max) const {
    JsonReader r = at(key);
    const double v = r.asNumber();
    if (v < min || v > max) r.fail("must be between " + std::to_string(min) + " and " + std::to_string(max));
    return v;
}

int JsonReader::integer(const std::string& key) const { return at(key).asInt(); }

int JsonReader::integer(const std::string& key, int min, int max) const {
    JsonReader r = at(key);
    const int v = r.asInt();
    if (v < min || v > max) r.fail("must be between " + std::to_string(min) + " and " + std::to_string(max));
    return v;
}

bool JsonReader::boolean(const std::string& key) const { return at(key).asBool(); }
std::string JsonReader::text(const std::string& key) const { return at(key).asString(); }
glm::vec3 JsonReader::vec3(const std::string& key) const { return at(key).asVec3(); }
glm::vec4 JsonReader::color(const std::string& key) const { return at(key).asColor(); }

// Argument count picks the overload: three arguments mean key, min, max, and four put the fallback
// before the bounds. The fallback is returned without a range check. A member set to null counts
// as present and fails as a wrong type.
double JsonReader::number(const std::string& key, double fallback, double min, double max) const {
    return has(key) ? number(key, min, max) : fallback;
}
int JsonReader::integer(const std::string& key, int fallback, int min, int max) const {
    return has(key) ? integer(key, min, max) : fallback;
}
bool JsonReader::boolean(const std::string& key, bool fallback) const { return has(key) ? boolean(key) : fallback; }
std::string JsonReader::text(const std::string& key, const std::string& fallback) const {
    return has(key) ? text(key) : fallback;
}
glm::vec3 JsonReader::vec3(const std::string& key, const glm::vec3& fallback) const {
    return has(key) ? vec3(key) : fallback;
}
glm::vec4 JsonReader::color(const std::string& key, const glm::vec4& fallback) const {
    return has(key) ? color(key) : fallback;
}

// The match is exact, including case. With "easy" and "hard" allowed, "Hard" fails with: "Hard" is
// not one of: easy, hard.
std::string JsonReader::choice(const std::string& key, const std::vector<std::string>& allowed) const {
    JsonReader r = at(key);
    const std::string v = r.asString();
    for (const auto& a : allowed)
        if (a == v) return v;
    std::string list;
    for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
    r.fail("\"" + v + "\" is not one of: " + list);
}

}  // namespace engine
