#include "engine/platform/InputScript.h"

#include <algorithm>
#include <cmath>

#include "engine/data/JsonReader.h"

namespace engine {
namespace {

// Times must not be negative; the upper bounds only reject absurd values (a swipe expands into
// one sample per frame of its duration, so that bound also caps the memory a script can take).
constexpr double kMaxTime = 1e7;
constexpr double kMaxSwipeDuration = 60.0;
// The file as a whole is bounded too: the samples it expands into (about an hour of one per
// frame) and the points of one swipe.
constexpr std::size_t kMaxSamples = 200000;
constexpr std::size_t kMaxSwipePoints = 10000;
// Pointer positions are screen pixels; far beyond any screen, a value (1e300) becomes infinity in
// a float and every ray, distance and swipe length through it turns into no number at all.
constexpr double kMaxCoordinate = 1e6;

void checkSampleCount(const JsonReader& node, std::size_t count) {
    if (count > kMaxSamples)
        node.fail("the script expands to more than " + std::to_string(kMaxSamples) + " pointer samples");
}

// {"t", "tap": name}: a press at the element's centre, released one frame later.
void readTap(const JsonReader& r, std::vector<PointerSample>& out) {
    PointerSample press;
    press.t = r.number("t", 0.0, kMaxTime);
    press.tap = r.text("tap");
    if (press.tap.empty()) r.at("tap").fail("expected the name of a UI element");
    press.down = true;
    PointerSample release = press;
    release.down = false;
    release.t = press.t + InputScript::kSwipeStep;
    out.push_back(press);
    out.push_back(release);
}

AppStateChange readAppState(const JsonReader& r) {
    return {r.number("t", 0.0, kMaxTime), r.choice("app", {"background", "foreground"}) == "background"};
}

PointerSample readSample(const JsonReader& r) {
    PointerSample s;
    s.t = r.number("t", 0.0, kMaxTime);
    s.position = {static_cast<float>(r.number("x", -kMaxCoordinate, kMaxCoordinate)),
                  static_cast<float>(r.number("y", -kMaxCoordinate, kMaxCoordinate))};
    s.down = r.boolean("down");
    return s;
}

std::vector<PointerSample> readSwipe(const JsonReader& r) {
    const double start = r.number("t", 0.0, kMaxTime);
    const double duration = r.number("duration", 0.0, kMaxSwipeDuration);
    const JsonReader pointsNode = r.at("points");
    if (pointsNode.size() > kMaxSwipePoints)
        pointsNode.fail("more than " + std::to_string(kMaxSwipePoints) + " points");
    std::vector<glm::vec2> points;
    for (const JsonReader& p : pointsNode.items()) {
        const glm::vec2 point = p.asVec2();
        if (!(std::fabs(point.x) <= kMaxCoordinate && std::fabs(point.y) <= kMaxCoordinate))
            p.fail("a point more than " + std::to_string(static_cast<long>(kMaxCoordinate)) + " pixels off the screen");
        points.push_back(point);
    }
    if (points.size() < 2) pointsNode.fail("a swipe needs at least two points");
    return InputScript::expandSwipe(start, points, duration);
}

// The point at `distance` along the polyline.
glm::vec2 alongPath(const std::vector<glm::vec2>& points, double distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = glm::length(points[i] - points[i - 1]);
        if (distance <= segment && segment > 0.0) {
            return points[i - 1] + (points[i] - points[i - 1]) * static_cast<float>(distance / segment);
        }
        distance -= segment;
    }
    return points.back();
}

struct Script {
    std::vector<PointerSample> samples;
    std::vector<AppStateChange> appStates;
};

Script read(const JsonReader& root) {
    if (!root.isObject()) root.fail("expected an object with \"samples\" and/or \"swipes\"");
    Script script;
    std::vector<PointerSample>& out = script.samples;
    if (auto samples = root.find("samples")) {
        checkSampleCount(*samples, samples->size());
        for (const JsonReader& s : samples->items()) {
            if (s.isObject() && s.has("tap"))
                readTap(s, out);
            else if (s.isObject() && s.has("app"))
                script.appStates.push_back(readAppState(s));
            else
                out.push_back(readSample(s));
        }
    }
    if (auto taps = root.find("taps")) {
        checkSampleCount(*taps, out.size() + 2 * taps->size());
        for (const JsonReader& s : taps->items()) readTap(s, out);
    }
    if (auto swipes = root.find("swipes")) {
        for (const JsonReader& s : swipes->items()) {
            auto expanded = readSwipe(s);
            checkSampleCount(s, out.size() + expanded.size());
            out.insert(out.end(), expanded.begin(), expanded.end());
        }
    }
    // Input::setScript sorts too; sorting here keeps the result readable for callers and tests.
    std::stable_sort(out.begin(), out.end(), [](const PointerSample& a, const PointerSample& b) { return a.t < b.t; });
    std::stable_sort(script.appStates.begin(), script.appStates.end(),
                     [](const AppStateChange& a, const AppStateChange& b) { return a.t < b.t; });
    return script;
}

}  // namespace

std::vector<PointerSample> InputScript::expandSwipe(double start, const std::vector<glm::vec2>& points,
                                                    double duration) {
    std::vector<PointerSample> out;
    if (points.empty()) return out;
    out.push_back({start, true, points.front()});
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::length(points[i] - points[i - 1]);
    const int steps = std::max(1, static_cast<int>(std::ceil(duration / kSwipeStep - 1e-9)));
    for (int k = 1; k <= steps; ++k) {
        const double f = static_cast<double>(k) / steps;
        out.push_back({start + duration * f, true, alongPath(points, length * f)});
    }
    out.push_back({start + duration, false, points.back()});
    return out;
}

std::vector<PointerSample> InputScript::parse(const std::string& text, const std::string& name) {
    return read(JsonReader(JsonReader::parseText(text, name), name)).samples;
}

std::vector<PointerSample> InputScript::load(const std::filesystem::path& file) {
    return read(JsonReader(JsonReader::parseFile(file), file.string())).samples;
}

std::vector<AppStateChange> InputScript::parseAppStates(const std::string& text, const std::string& name) {
    return read(JsonReader(JsonReader::parseText(text, name), name)).appStates;
}

std::vector<AppStateChange> InputScript::loadAppStates(const std::filesystem::path& file) {
    return read(JsonReader(JsonReader::parseFile(file), file.string())).appStates;
}

}  // namespace engine
