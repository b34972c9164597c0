/*
 * Builds an AnimatorGraph from JSON, checking names, ranges and references on the way. Both entry
 * points wrap the parsed document in a JsonReader and pass it to read(), which takes parameters,
 * clips, states and transitions in that order. The order matters because names are turned into
 * indices at once, so whatever is referred to must already be in the graph. Problems are reported
 * through fail() on the reader of the offending value, and the code after such a call relies on it
 * not returning, for instance when it goes on to use an index that was just tested for -1.
 */
#include "engine/animation/AnimatorGraphLoader.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/JsonReader.h"

namespace engine {

namespace {

// The latest time a key or event may sit at: the clip's length as written in the file, which
// a float rounds slightly below (0.7 becomes 0.69999999).
double endOf(const AnimationClip& clip) { return static_cast<double>(clip.length) + 1e-6; }

using Kind = AnimatorGraph::ParameterKind;
using Cond = AnimatorGraph::ConditionKind;

// Accepted only as the source of a transition. readStates() refuses it as a state name, since a
// state called this could not be told apart there.
const char* kAnyStateName = "any state";

std::string nonEmptyText(const JsonReader& r, const std::string& key) {
    std::string s = r.text(key);
    if (s.empty()) r.at(key).fail("must not be empty");
    return s;
}

// The section may be absent. Duplicate names are refused because lookup by name can reach only one
// of them.
void readParameters(const JsonReader& root, AnimatorGraph& c) {
    auto list = root.find("parameters");
    if (!list) return;
    for (const JsonReader& p : list->items()) {
        AnimatorGraph::Parameter param;
        param.name = nonEmptyText(p, "name");
        if (c.parameterIndex(param.name) >= 0) p.at("name").fail("duplicate parameter \"" + param.name + "\"");
        const std::string type = p.choice("type", {"bool", "float", "int", "trigger"});
        // A trigger shares the boolean default, so it can start out set and be spent by the first
        // transition that uses it.
        if (type == "bool" || type == "trigger") {
            param.kind = type == "bool" ? Kind::Bool : Kind::Trigger;
            param.defaultBool = p.boolean("default", false);
        } else if (type == "float") {
            param.kind = Kind::Float;
            param.defaultFloat = static_cast<float>(p.number("default", 0.0, -1e9, 1e9));
        } else {
            param.kind = Kind::Int;
            param.defaultInt = p.integer("default", 0, -2147483647, 2147483647);
        }
        c.addParameter(std::move(param));
    }
}

// The clip's length must already be read, because it bounds the event times.
void readEvents(const JsonReader& clipReader, AnimationClip& clip) {
    auto list = clipReader.find("events");
    if (!list) return;
    for (const JsonReader& e : list->items()) {
        ClipEvent ev;
        ev.time = static_cast<float>(e.number("time", 0.0, endOf(clip)));
        ev.operation = nonEmptyText(e, "operation");
        // Giving neither is fine and leaves the argument at its default.
        if (e.has("int") && e.has("string")) e.fail("an event carries an int or a string, not both");
        if (e.has("int")) ev.argument = OpArg(e.integer("int"));
        if (e.has("string")) ev.argument = OpArg(e.text("string"));
        clip.events.push_back(std::move(ev));
    }
    // Events may be written in any order. Those with equal times keep their file order, so 0.5,
    // 0.2, 0.5 becomes 0.2 followed by the two at 0.5 as listed.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

template <class Key>
void requireAscending(const JsonReader& keyReader, const std::vector<Key>& keys, float time) {
    if (!keys.empty() && time < keys.back().time) keyReader.at("time").fail("key times must not decrease");
}

void readBones(const JsonReader& clipReader, AnimationClip& clip, AnimatorGraph& c) {
    auto bones = clipReader.find("bones");
    if (!bones) return;
    for (const std::string& boneName : bones->keys()) {
        const JsonReader keysReader = bones->at(boneName);
        AnimationClip::BoneTrack track;
        // The bone list belongs to the graph, so the same bone name in several clips maps to one
        // index, and a pose has one slot for it.
        track.bone = c.boneIndex(boneName);
        const auto keys = keysReader.items();
        if (keys.empty()) keysReader.fail("a bone needs at least one key");
        // The first key decides for the whole track, and each later key is held to that choice. A
        // track therefore has positions throughout or not at all.
        track.hasPosition = keys.front().has("position");
        for (const JsonReader& k : keys) {
            AnimationClip::BoneKey key;
            key.time = static_cast<float>(k.number("time", 0.0, endOf(clip)));
            requireAscending(k, track.keys, key.time);
            // Angles are converted once at load, so sampling works on rotations and not on Euler
            // angles.
            key.rotation = Transform::fromEuler(k.vec3("rotation"));
            if (k.has("position") != track.hasPosition) k.fail("give a position on every key of a bone or on none");
            if (track.hasPosition) key.position = k.vec3("position");
            track.keys.push_back(key);
        }
        clip.tracks.push_back(std::move(track));
    }
}

void readRootMotion(const JsonReader& clipReader, AnimationClip& clip) {
    auto root = clipReader.find("rootMotion");
    if (!root) return;
    // The two flags are equal both when neither form is given and when both are, so one test
    // rejects either mistake.
    if (root->has("velocity") == root->has("displacement")) root->fail("give either \"velocity\" or \"displacement\"");
    if (root->has("velocity")) {
        clip.rootMotion = AnimationClip::RootMotion::Velocity;
        clip.rootVelocity = root->vec3("velocity");
        return;
    }
    clip.rootMotion = AnimationClip::RootMotion::Displacement;
    const auto keys = root->items("displacement");
    if (keys.empty()) root->at("displacement").fail("needs at least one key");
    for (const JsonReader& k : keys) {
        AnimationClip::RootKey key;
        key.time = static_cast<float>(k.number("time", 0.0, endOf(clip)));
        requireAscending(k, clip.rootCurve, key.time);
        key.offset = k.vec3("position");
        clip.rootCurve.push_back(key);
    }
}

// Clips are added only when complete, but their bones are registered with the graph while they are
// being read.
void readClips(const JsonReader& root, AnimatorGraph& c) {
    for (const JsonReader& r : root.items("clips")) {
        AnimationClip clip;
        clip.name = nonEmptyText(r, "name");
        if (c.clipIndex(clip.name) >= 0) r.at("name").fail("duplicate clip \"" + clip.name + "\"");
        // Read before events, bones and root motion, since all three limit their times by it. The
        // lower bound keeps the length above zero, and advance() divides by it when an event
        // freezes playback.
        clip.length = static_cast<float>(r.number("length", 1e-3, 3600.0));
        clip.loop = r.boolean("loop", false);
        readEvents(r, clip);
        readBones(r, clip, c);
        readRootMotion(r, clip);
        c.addClip(std::move(clip));
    }
}

int clipNamed(const JsonReader& r, const std::string& key, const AnimatorGraph& c) {
    const std::string name = r.text(key);
    const int index = c.clipIndex(name);
    if (index < 0) r.at(key).fail("no clip named \"" + name + "\"");
    return index;
}

// The kind is checked because blending reads the float member of the value directly; an int
// parameter would leave that member at its default, and the blend would never move.
int floatParameter(const JsonReader& r, const std::string& key, const AnimatorGraph& c) {
    const std::string name = r.text(key);
    const int index = c.parameterIndex(name);
    if (index < 0) r.at(key).fail("no parameter named \"" + name + "\"");
    if (c.parameters()[static_cast<std::size_t>(index)].kind != Kind::Float)
        r.at(key).fail("a blend needs a float parameter, \"" + name + "\" is not one");
    return index;
}

// Motions of a 1D blend may be listed in any order, as addState() sorts them. At least one is
// required because the weight calculation writes to the first without checking.
void readBlend(const JsonReader& b, AnimatorGraph::State& s, const AnimatorGraph& c) {
    const bool twoD = b.choice("type", {"1d", "2d"}) == "2d";
    s.blend = twoD ? AnimatorGraph::BlendKind::Freeform2D : AnimatorGraph::BlendKind::Linear1D;
    if (twoD) {
        s.xParameter = floatParameter(b, "x", c);
        s.yParameter = floatParameter(b, "y", c);
    } else {
        s.xParameter = floatParameter(b, "parameter", c);
    }
    const auto motions = b.items("motions");
    if (motions.empty()) b.at("motions").fail("a blend needs at least one motion");
    for (const JsonReader& m : motions) {
        AnimatorGraph::Motion motion;
        motion.clip = clipNamed(m, "clip", c);
        if (twoD) {
            motion.at = m.at("at").asVec2();
        } else {
            motion.at.x = static_cast<float>(m.number("threshold"));
        }
        s.motions.push_back(motion);
    }
}

void readStates(const JsonReader& root, AnimatorGraph& c) {
    const auto states = root.items("states");
    if (states.empty()) root.at("states").fail("needs at least one state");
    for (const JsonReader& r : states) {
        AnimatorGraph::State s;
        s.name = nonEmptyText(r, "name");
        if (s.name == kAnyStateName) r.at("name").fail("\"any state\" is reserved for transitions");
        if (c.stateIndex(s.name) >= 0) r.at("name").fail("duplicate state \"" + s.name + "\"");
        if (r.has("clip") == r.has("blend")) r.fail("a state has either \"clip\" or \"blend\"");
        // A single clip passes its own loop flag on as the default, while a blend, whose clips may
        // disagree, loops by default. An explicit "loop" on the state overrides either.
        bool clipLoops = true;
        if (r.has("clip")) {
            const int clip = clipNamed(r, "clip", c);
            s.motions.push_back({clip, glm::vec2(0.0f)});
            clipLoops = c.clips()[static_cast<std::size_t>(clip)].loop;
        } else {
            readBlend(r.at("blend"), s, c);
        }
        // A speed of 0 is allowed and holds the state at its entry time. Its transitions are still
        // examined, so conditions can lead out of it.
        s.speed = static_cast<float>(r.number("speed", 1.0, 0.0, 100.0));
        s.loop = r.boolean("loop", clipLoops);
        c.addState(std::move(s));
    }
}

// Returns kAnyState, which is -1, only when allowAny is set. Elsewhere the reserved name fails
// like an unknown state, so a transition cannot lead to it and it cannot be the default.
int stateNamed(const JsonReader& r, const std::string& key, const AnimatorGraph& c, bool allowAny) {
    const std::string name = r.text(key);
    if (allowAny && name == kAnyStateName) return AnimatorGraph::kAnyState;
    const int index = c.stateIndex(name);
    if (index < 0) r.at(key).fail("no state named \"" + name + "\"");
    return index;
}

AnimatorGraph::Condition readCondition(const JsonReader& r, const AnimatorGraph& c) {
    AnimatorGraph::Condition cond;
    const std::string name = r.text("parameter");
    cond.parameter = c.parameterIndex(name);
    if (cond.parameter < 0) r.at("parameter").fail("no parameter named \"" + name + "\"");
    const Kind kind = c.parameters()[static_cast<std::size_t>(cond.parameter)].kind;
    const std::string is = r.choice("is", {"true", "false", "greater", "less", "equals", "notEqual", "trigger"});
    // Matching the test to the parameter's kind here lets conditionsHold() read the value without
    // checking it. Equality is offered for ints only; a float can be tested just by greater or
    // less.
    const bool fits = (kind == Kind::Bool && (is == "true" || is == "false")) ||
                      (kind == Kind::Trigger && is == "trigger") ||
                      (kind == Kind::Float && (is == "greater" || is == "less")) ||
                      (kind == Kind::Int && (is == "greater" || is == "less" || is == "equals" || is == "notEqual"));
    if (!fits) r.at("is").fail("\"" + is + "\" does not apply to the parameter \"" + name + "\"");
    if (is == "true")
        cond.kind = Cond::IfTrue;
    else if (is == "false")
        cond.kind = Cond::IfFalse;
    else if (is == "trigger")
        cond.kind = Cond::Trigger;
    else {
        cond.kind = is == "greater"  ? Cond::Greater
                    : is == "less"   ? Cond::Less
                    : is == "equals" ? Cond::Equals
                                     : Cond::NotEqual;
        // Boolean and trigger tests return with the value at 0, which they do not use.
        cond.value = kind == Kind::Int ? static_cast<float>(r.integer("value")) : static_cast<float>(r.number("value"));
    }
    return cond;
}

void readTransitions(const JsonReader& root, AnimatorGraph& c) {
    auto list = root.find("transitions");
    if (!list) return;
    // File order is kept and decides between transitions of the same source when several could be
    // taken in one step.
    for (const JsonReader& r : list->items()) {
        AnimatorGraph::Transition t;
        t.from = stateNamed(r, "from", c, true);
        t.to = stateNamed(r, "to", c, false);
        if (auto conds = r.find("conditions"))
            for (const JsonReader& cr : conds->items()) t.conditions.push_back(readCondition(cr, c));
        t.hasExitTime = r.boolean("hasExitTime", false);
        // Measured in loops of the state being left, so 2.5 means halfway through the third. The
        // default of 1 waits for one full pass. The number is read even without hasExitTime, but
        // step() then ignores it.
        t.exitTime = static_cast<float>(r.number("exitTime", 1.0, 0.0, 1000.0));
        t.duration = static_cast<float>(r.number("duration", 0.0, 0.0, 60.0));
        c.addTransition(std::move(t));
    }
}

std::shared_ptr<const AnimatorGraph> read(const JsonReader& root) {
    if (!root.isObject()) root.fail("expected an object");
    auto c = std::make_shared<AnimatorGraph>();
    readParameters(root, *c);
    readClips(root, *c);
    readStates(root, *c);
    // When the key is absent the default index stays 0, the first state listed, which exists
    // because readStates() demands at least one.
    if (root.has("defaultState")) c->setDefaultState(stateNamed(root, "defaultState", *c, false));
    readTransitions(root, *c);
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorGraph> AnimatorGraphLoader::fromFile(const std::filesystem::path& file) {
    return read(JsonReader(JsonReader::parseFile(file), file.string()));
}

// The name stands in for a file path, going to both the parser and the reader.
std::shared_ptr<const AnimatorGraph> AnimatorGraphLoader::fromText(const std::string& text, const std::string& name) {
    return read(JsonReader(JsonReader::parseText(text, name), name));
}

}  // namespace engine
