#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Pose.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationModule;

// Plays an AnimatorGraph on its entity; stepped by the AnimationModule in scaled time.
//
// Playback speed scales every step; 0 freezes the current frame: time, transitions and clip
// events all hold (parameters may still change and take effect once playback runs again). When
// a clip event itself sets the speed to 0, playback stops exactly on that event's frame.
//
// Clip events fire when playback passes their time, once per loop. An event calls its operation
// on every component of the entity that has it, enabled or not (the event belongs to the clip, not
// to the component's update). That some component has it is checked when playback starts (the
// whole object exists by then) and whenever the controller is replaced afterwards: each missing
// operation is logged once, as an error naming the clip and the remedy. During a
// cross-fade both the state being left and the state being entered keep firing their events, so
// an event near the end of a clip (typically one that clears the parameter that started it) is
// not lost because a fade began. A blend state fires the events of its heaviest clip only.
//
// Normalized time is cumulative: its whole part counts the loops of a looping state, and a state
// that does not loop holds its last frame once it passes 1.
class Animator : public Component {
  public:
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph = nullptr);

    void setGraph(std::shared_ptr<const AnimatorGraph> graph);
    const std::shared_ptr<const AnimatorGraph>& graph() const { return graph_; }

    void setBool(const std::string& name, bool value);
    void setFloat(const std::string& name, float value);
    void setInteger(const std::string& name, int value);
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool getBool(const std::string& name) const;
    float getFloat(const std::string& name) const;
    int getInteger(const std::string& name) const;
    bool isTriggerSet(const std::string& name) const;

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool on) { applyRootMotion_ = on; }

    const std::string& currentStateName() const;
    double normalizedTime() const { return current_.time; }
    bool inTransition() const { return fading_; }
    const std::string& nextStateName() const;  // empty outside a cross-fade
    // Jumps to a state at a normalized time, ending any cross-fade. False for an unknown state.
    bool play(const std::string& state, double normalizedTime = 0.0);

    // One step of `dt` seconds (before playback speed).
    void step(double dt);
    // The pose of the current frame, cross-fades and blends included.
    void samplePose(Pose& out) const;
    // Samples and writes the pose onto descendants named after the bones.
    void applyPose();
    // Looks the bone entities up again (after the hierarchy under this entity changed).
    void rebindBones() { bonesBound_ = false; }

    void onEnable() override;
    void onStart() override;
    void onDisable() override;

  private:
    struct Value {
        bool b = false;
        int i = 0;
        float f = 0.0f;
    };
    struct Playhead {
        int state = -1;
        double time = 0.0;             // normalized, cumulative
        bool resumeExclusive = false;  // an event at `time` already fired (playback froze on it)
    };
    using Kind = AnimatorGraph::ParameterKind;

    int parameter(const std::string& name, Kind kind) const;
    void reset();
    const AnimatorGraph::State& stateOf(const Playhead& p) const;
    void motionWeights(const AnimatorGraph::State& s, std::vector<float>& out) const;
    double stateLength(const AnimatorGraph::State& s, const std::vector<float>& weights) const;
    bool advance(Playhead& p, double dt, float rootWeight, glm::vec3& root);
    bool conditionsHold(const AnimatorGraph::Transition& t) const;
    void take(const AnimatorGraph::Transition& t);
    void fire(const ClipEvent& event, const AnimationClip& clip);
    void checkClipEvents();
    void samplePlayhead(const Playhead& p, float weight, Pose& out) const;
    void bindBones();

    std::shared_ptr<const AnimatorGraph> graph_;
    std::vector<Value> values_;
    Playhead current_, next_;
    bool fading_ = false;
    double fadeElapsed_ = 0.0;
    double fadeDuration_ = 0.0;
    float speed_ = 1.0f;
    bool applyRootMotion_ = false;
    bool playbackStarted_ = false;
    unsigned jumps_ = 0;  // bumped by play(); an event handler that jumps ends the step

    mutable std::set<std::string> reported_;
    mutable std::vector<float> weights_;
    std::vector<AnimationClip::Crossing> crossings_;
    std::vector<Handle<Entity>> boneEntities_;
    bool bonesBound_ = false;
    bool anyBone_ = false;
    Pose pose_;
    AnimationModule* module_ = nullptr;
};

}  // namespace engine
