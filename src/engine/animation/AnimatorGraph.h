#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// A state machine of animation clips, as data: parameters with defaults, clips, states (one clip
// or a 1D/2D blend of clips by float parameters), transitions with conditions, exit times and
// cross-fade durations, and the default state. Built by AnimatorGraphLoader from JSON and
// shared read-only by every Animator that uses it.
class AnimatorGraph {
  public:
    enum class ParameterKind { Bool, Float, Int, Trigger };
    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
        bool defaultBool = false;  // bool and trigger
        int defaultInt = 0;
        float defaultFloat = 0.0f;
    };

    enum class ConditionKind { IfTrue, IfFalse, Greater, Less, Equals, NotEqual, Trigger };
    struct Condition {
        int parameter = 0;
        ConditionKind kind = ConditionKind::IfTrue;
        float value = 0.0f;  // threshold of the numeric conditions
    };

    enum class BlendKind { Single, Linear1D, Freeform2D };
    struct Motion {
        int clip = 0;
        glm::vec2 at{0.0f};  // threshold (1D uses x) or position in the 2D parameter space
    };
    struct State {
        std::string name;
        float speed = 1.0f;
        bool loop = false;
        BlendKind blend = BlendKind::Single;
        int xParameter = -1;  // float parameters driving a blend
        int yParameter = -1;
        std::vector<Motion> motions;  // one for a single clip; 1D blends sorted by threshold
    };

    static constexpr int kAnyState = -1;
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalized time of the state being left
        float duration = 0.0f;  // cross-fade, seconds of playback; 0 switches at once
    };

    AnimatorGraph() = default;
    // The transition lists point into this object's own storage: moving keeps them, copying would not.
    AnimatorGraph(const AnimatorGraph&) = delete;
    AnimatorGraph& operator=(const AnimatorGraph&) = delete;
    AnimatorGraph(AnimatorGraph&&) = default;
    AnimatorGraph& operator=(AnimatorGraph&&) = default;

    int addParameter(Parameter p);
    int addClip(AnimationClip clip);
    int addState(State s);
    void addTransition(Transition t);
    void setDefaultState(int state) { defaultState_ = state; }
    // The index of a bone name, registering it on first use.
    int boneIndex(const std::string& name);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<std::string>& bones() const { return bones_; }
    int defaultState() const { return defaultState_; }
    // Transitions that leave `state`: those from any state first (never one leading back into `state`
    // itself, which would restart it every step), then the state's own, in data order.
    const std::vector<const Transition*>& transitionsFrom(int state) const;

    int parameterIndex(std::string_view name) const { return find(parameterIndex_, name); }
    int clipIndex(std::string_view name) const { return find(clipIndex_, name); }
    int stateIndex(std::string_view name) const { return find(stateIndex_, name); }

  private:
    static int find(const std::unordered_map<std::string, int>& map, std::string_view name);
    void rebuildTransitionLists();

    std::vector<Parameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> bones_;
    std::unordered_map<std::string, int> parameterIndex_, clipIndex_, stateIndex_, boneIndex_;
    std::vector<std::vector<const Transition*>> outgoing_;
    int defaultState_ = 0;
};

}  // namespace engine
