/*
 * Checks fieldplayer.json in two ways: as data, by comparing its parameters, clip events and bones
 * with what the game side expects, and in play, by setting parameters and watching which states
 * and events follow. In play, clip events reach a listener that logs them and then lowers a flag,
 * zeroes a turn parameter, or stops playback by setting the animator's speed to 0. A stopped clip
 * goes on only after the speed is set again, so the order of steps matters in the tests that hold
 * a pose. The log and the animator's parameters are the state the handlers and the tests share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/animation/HumanoidRig.h"
#include "engine/animation/ShippedAnimation.h"
#include "engine/core/NamedOps.h"

using engine::Animator;
using engine::AnimatorGraph;
using Kind = AnimatorGraph::ParameterKind;

namespace {

// Answers the field players' clip events the way the player components do: clears the flag the
// clip ends, freezes where the clip asks to be held, and records every call.
struct FieldPlayerEvents : engine::Component {
    // Kept in order of arrival, since the tests compare whole sequences. An argument is appended
    // after a colon, as in "RuningWithBallForce:-1" or "Trun:turn135".
    std::vector<std::string> calls;

    // Looks the animator up on each use and dereferences it at once, so the listener's entity must
    // carry an Animator before a clip event arrives.
    Animator& anim() { return *entity().get<Animator>(); }
    void note(const std::string& call) { calls.push_back(call); }
    void clear(const std::string& call, const char* flag) {
        note(call);
        anim().setBool(flag, false);
    }
    // Holds the current frame by stopping time, not by changing state, and leaves the flag that
    // started the action up. The matching end event cannot come until a test sets the speed back.
    void freeze(const std::string& call) {
        note(call);
        anim().setSpeed(0.0f);
    }

    void ExitTrap() { clear("ExitTrap", "balltrap"); }
    void WallJumpStart() { freeze("WallJumpStart"); }
    void WallJumpEnd() { clear("WallJumpEnd", "walljump"); }
    void OnShotEvent() { freeze("OnShotEvent"); }
    void ShootEndEvent() { clear("ShootEndEvent", "kick"); }
    void HeadStartEvent() { freeze("HeadStartEvent"); }
    void HeadAnimationEvent() { clear("HeadAnimationEvent", "head"); }
    void FreezOnGard() { freeze("FreezOnGard"); }
    void RuningWithBallForce(int dir) { note("RuningWithBallForce:" + std::to_string(dir)); }
    // The clip passes the name of the int parameter that started the turn, so one handler serves
    // turn, turn135 and turn180. Zero means no turn is wanted.
    void Trun(const std::string& turn) {
        note("Trun:" + turn);
        anim().setInteger(turn, 0);
    }
    void ExitStandingHead() { clear("ExitStandingHead", "stangingHead"); }
    // Only recorded: the sliding flag has to stay up until ExitSlide lowers it.
    void StartSlide() { note("StartSlide"); }
    void OnExitWaving() { clear("OnExitWaving", "waving"); }
    void ExitSlide() { clear("ExitSlide", "sliding"); }
    void ExitTackleFront() { clear("ExitTackleFront", "tacklefront"); }
    void EnterOverHead() { freeze("EnterOverHead"); }
    void ExitOverHead() { clear("ExitOverHead", "overHead"); }
    void ForceTurn() { note("ForceTurn"); }

    const engine::OpTable* operations() const override {
        using E = FieldPlayerEvents;
        // The names, odd spellings included, must equal the strings in the clips. Changing one
        // here alone would leave that clip event without a handler.
        static const engine::OpTable table = engine::OpTable::of<E>({{"ExitTrap", &E::ExitTrap},
                                                                     {"WallJumpStart", &E::WallJumpStart},
                                                                     {"WallJumpEnd", &E::WallJumpEnd},
                                                                     {"OnShotEvent", &E::OnShotEvent},
                                                                     {"ShootEndEvent", &E::ShootEndEvent},
                                                                     {"HeadStartEvent", &E::HeadStartEvent},
                                                                     {"HeadAnimationEvent", &E::HeadAnimationEvent},
                                                                     {"FreezOnGard", &E::FreezOnGard},
                                                                     {"RuningWithBallForce", &E::RuningWithBallForce},
                                                                     {"Trun", &E::Trun},
                                                                     {"ExitStandingHead", &E::ExitStandingHead},
                                                                     {"StartSlide", &E::StartSlide},
                                                                     {"OnExitWaving", &E::OnExitWaving},
                                                                     {"ExitSlide", &E::ExitSlide},
                                                                     {"ExitTackleFront", &E::ExitTackleFront},
                                                                     {"EnterOverHead", &E::EnterOverHead},
                                                                     {"ExitOverHead", &E::ExitOverHead},
                                                                     {"ForceTurn", &E::ForceTurn}});
        return &table;
    }

    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

using Player = animation_test::ShippedPlayer<FieldPlayerEvents>;

// The argument kinds a clip event may have here, matching the handlers' signatures: nothing, an
// int, or a string.
enum class Arg { None, Int, Text };

// Every clip event of a controller must be a known operation with its argument kind, and each
// known operation must sit on some clip: a misspelt event would only show as a runtime error.
void expectClipEvents(const AnimatorGraph& c, const std::map<std::string, Arg>& known) {
    // Collects the operations met so that the second half of the check can run the other way, from
    // the known list back to the clips.
    std::set<std::string> seen;
    for (const auto& clip : c.clips()) {
        for (const auto& e : clip.events) {
            auto it = known.find(e.operation);
            // Fatal because the next check dereferences the iterator, which must not be end(). An
            // ASSERT leaves only this helper; the calling test carries on after it.
            ASSERT_NE(it, known.end()) << "clip " << clip.name << " calls unknown " << e.operation;
            const Arg kind = std::holds_alternative<int>(e.argument.value)           ? Arg::Int
                             : std::holds_alternative<std::string>(e.argument.value) ? Arg::Text
                                                                                     : Arg::None;
            EXPECT_EQ(kind, it->second) << clip.name << " " << e.operation;
            seen.insert(e.operation);
        }
    }
    // Catches an operation that has dropped out of the clips. A missing end event, for instance,
    // would leave its flag up after the action.
    for (const auto& [name, kind] : known) EXPECT_TRUE(seen.count(name)) << name << " is on no clip";
}

// Reads the file anew on each call and returns a graph that cannot be modified, so the data tests
// do not affect each other.
std::shared_ptr<const AnimatorGraph> fieldPlayer() {
    return engine::AnimatorGraphLoader::fromFile(animation_test::shippedAnimation("fieldplayer.json"));
}

TEST(FieldPlayerAnimation, DeclaresEveryParameterWithItsKind) {
    animation_test::expectParameters(*fieldPlayer(), {{"kick", Kind::Bool},
                                                      {"head", Kind::Bool},
                                                      {"gard", Kind::Bool},
                                                      {"playerwithball", Kind::Float},
                                                      {"runingpose", Kind::Bool},
                                                      {"stangingHead", Kind::Bool},
                                                      {"sliding", Kind::Bool},
                                                      {"tacklefront", Kind::Bool},
                                                      {"overHead", Kind::Bool},
                                                      {"walljump", Kind::Bool},
                                                      {"balltrap", Kind::Bool},
                                                      {"waving", Kind::Bool},
                                                      {"celebrate", Kind::Trigger},
                                                      {"sad", Kind::Trigger},
                                                      {"Speed", Kind::Float},
                                                      {"turn", Kind::Int},
                                                      {"turn135", Kind::Int},
                                                      {"turn180", Kind::Int}});
}

TEST(FieldPlayerAnimation, ClipEventsAreTheKnownOperationsWithTheirArguments) {
    const auto c = fieldPlayer();
    expectClipEvents(*c, {{"ExitTrap", Arg::None},
                          {"WallJumpStart", Arg::None},
                          {"WallJumpEnd", Arg::None},
                          {"OnShotEvent", Arg::None},
                          {"ShootEndEvent", Arg::None},
                          {"HeadStartEvent", Arg::None},
                          {"HeadAnimationEvent", Arg::None},
                          {"FreezOnGard", Arg::None},
                          {"RuningWithBallForce", Arg::Int},
                          {"Trun", Arg::Text},
                          {"ExitStandingHead", Arg::None},
                          {"StartSlide", Arg::None},
                          {"OnExitWaving", Arg::None},
                          {"ExitSlide", Arg::None},
                          {"ExitTackleFront", Arg::None},
                          {"EnterOverHead", Arg::None},
                          {"ExitOverHead", Arg::None},
                          {"ForceTurn", Arg::None}});
    // Trun resets the int parameter it names, so it must name one.
    for (const auto& clip : c->clips())
        for (const auto& e : clip.events)
            if (e.operation == "Trun") {
                // A name that is not a parameter gives a negative index. It is checked before the
                // cast below, which would otherwise turn -1 into a huge position in the vector.
                const int p = c->parameterIndex(std::get<std::string>(e.argument.value));
                ASSERT_GE(p, 0) << clip.name;
                EXPECT_EQ(c->parameters()[static_cast<std::size_t>(p)].kind, Kind::Int) << clip.name;
            }
}

TEST(FieldPlayerAnimation, AnimatesOnlyBonesOfTheRig) {
    const auto rig = engine::HumanoidRig::fromFile(animation_test::shippedAnimation("humanoid.json"));
    for (const char* file : {"fieldplayer.json", "goalkeeper.json"}) {
        const auto controller = engine::AnimatorGraphLoader::fromFile(animation_test::shippedAnimation(file));
        // The graph and the rig each have their own bone list and are joined by name, so a
        // misspelt bone in a clip shows up here as a negative index.
        for (const std::string& bone : controller->bones()) EXPECT_GE(rig.boneIndex(bone), 0) << file << ": " << bone;
    }
}

TEST(FieldPlayerAnimation, SpeedRunsAndStopsAndTheBallAtTheFeetDribbles) {
    Player p("fieldplayer.json");
    EXPECT_EQ(p.animator->currentStateName(), "Idle");
    p.animator->setFloat("Speed", 5.0f);
    p.seconds(0.5);
    EXPECT_EQ(p.animator->currentStateName(), "Run");

    p.animator->setFloat("playerwithball", 1.0f);
    p.seconds(0.5);
    ASSERT_EQ(p.animator->currentStateName(), "RunWithBall");
    // Pushes from the half second spent entering the dribble are dropped, so that only the two
    // measured strides are counted.
    p.listener->calls.clear();
    p.seconds(1.5);  // two whole strides of 0.75 s: one push per foot each
    // The 1.5 s window holds two strides with two pushes each, four in all. The list starts with
    // 1, so it also depends on where in the stride the window opens; changing the clip length or
    // the wait above can shift the order.
    EXPECT_EQ(p.listener->calls, (std::vector<std::string>{"RuningWithBallForce:1", "RuningWithBallForce:-1",
                                                           "RuningWithBallForce:1", "RuningWithBallForce:-1"}))
        << "pushes began out of phase or went missing";

    // Speed is still 5 here, so losing the ball has to lead back to Run and not to Idle.
    p.animator->setFloat("playerwithball", 0.0f);
    p.seconds(0.5);
    EXPECT_EQ(p.animator->currentStateName(), "Run");
    p.animator->setFloat("Speed", 0.0f);
    p.seconds(0.5);
    EXPECT_EQ(p.animator->currentStateName(), "Idle");
}

TEST(FieldPlayerAnimation, ShotHoldsOnItsStrikeFrameUntilResumedThenEnds) {
    Player p("fieldplayer.json");
    p.animator->setBool("kick", true);
    p.seconds(1.0);
    // OnShotEvent has stopped the clip by now, so ShootEndEvent must not be in the log yet.
    EXPECT_EQ(p.listener->calls, std::vector<std::string>{"OnShotEvent"});
    EXPECT_EQ(p.animator->currentStateName(), "Shot");
    const double held = p.animator->normalizedTime();
    p.seconds(1.0);
    // The two times must be equal, not merely close: at speed 0 a full second of frames may not
    // move the clip at all.
    EXPECT_DOUBLE_EQ(p.animator->normalizedTime(), held);

    p.animator->setSpeed(1.0f);  // the kick
    p.seconds(1.0);
    // OnShotEvent appears once, so resuming from the held frame must not fire the same event
    // again.
    EXPECT_EQ(p.listener->calls, (std::vector<std::string>{"OnShotEvent", "ShootEndEvent"}));
    EXPECT_FALSE(p.animator->getBool("kick"));
    EXPECT_EQ(p.animator->currentStateName(), "Idle");
}

TEST(FieldPlayerAnimation, EachTurnPlaysItsSideAndHandsBackItsOwnParameter) {
    const struct {
        const char* parameter;
        int side;
        const char* state;
    } cases[] = {{"turn", 1, "TurnRight"},       {"turn", -1, "TurnLeft"},       {"turn135", 1, "Turn135Right"},
                 {"turn135", -1, "Turn135Left"}, {"turn180", 1, "Turn180Right"}, {"turn180", -1, "Turn180Left"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.side));
        Player p("fieldplayer.json");
        // Without root motion the clip would not move the entity, and the distance check at the
        // end of the case would have nothing to measure.
        p.animator->setApplyRootMotion(true);
        p.animator->setInteger(c.parameter, c.side);
        p.world.frame();
        EXPECT_TRUE(p.in(c.state));
        p.seconds(1.5);
        // ForceTurn comes during the turn and Trun closes it. Trun must name the parameter this
        // case set: a clip for turn135 that handed back "turn" would leave turn135 at its old
        // value.
        EXPECT_EQ(p.listener->calls, (std::vector<std::string>{"ForceTurn", std::string("Trun:") + c.parameter}));
        EXPECT_EQ(p.animator->getInteger(c.parameter), 0);
        EXPECT_EQ(p.animator->currentStateName(), "Idle");
        // The turn steps toward the side it turns to (+1 is the player's right, +x).
        EXPECT_GT(p.entity->transform().position().x * static_cast<float>(c.side), 0.1f);
    }
}

TEST(FieldPlayerAnimation, EveryActionPlaysEndsOnItsOwnEventAndReturnsToTheGround) {
    // Each row lists the complete log for its action. Actions with two entries report a start as
    // well as an end, and of those only Slide does not stop playback at its start.
    const struct {
        const char* flag;
        const char* state;
        std::vector<std::string> calls;
    } cases[] = {
        {"head", "Header", {"HeadStartEvent", "HeadAnimationEvent"}},
        {"stangingHead", "StandingHeader", {"ExitStandingHead"}},
        {"sliding", "Slide", {"StartSlide", "ExitSlide"}},
        {"tacklefront", "TackleFront", {"ExitTackleFront"}},
        {"overHead", "OverHead", {"EnterOverHead", "ExitOverHead"}},
        {"walljump", "WallJump", {"WallJumpStart", "WallJumpEnd"}},
        {"balltrap", "Trap", {"ExitTrap"}},
        {"waving", "Waving", {"OnExitWaving"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        Player p("fieldplayer.json");
        p.animator->setBool(c.flag, true);
        p.world.frame();
        EXPECT_TRUE(p.in(c.state));
        // Header, OverHead and WallJump set their own speed to 0 partway through, so the run has
        // to resume them for their end events to arrive. With plain seconds() they would still be
        // held after 3 s.
        p.secondsResuming(3.0);
        EXPECT_EQ(p.listener->calls, c.calls);
        EXPECT_FALSE(p.animator->getBool(c.flag));
        EXPECT_EQ(p.animator->currentStateName(), "Idle");
    }
}

TEST(FieldPlayerAnimation, TwoContactsAtOnceTakeTurnsInsteadOfFlickering) {
    Player p("fieldplayer.json");
    p.animator->setBool("kick", true);
    p.animator->setBool("head", true);
    // Each action lowers only its own flag, so head is still up when Shot ends and leads to
    // Header. Both flags are then down and the player returns to Idle, with each action entered
    // once.
    EXPECT_EQ(p.statesOver(4.0), (std::vector<std::string>{"Idle", "Shot", "Header", "Idle"}));
}

TEST(FieldPlayerAnimation, AWallWaitsCrouchedAndJumpsWhenResumedThoughItsFlagWasCleared) {
    Player p("fieldplayer.json");
    p.animator->setBool("walljump", true);
    p.seconds(1.0);
    // Playback now stands at speed 0 in the crouch, with the jump still to come.
    EXPECT_EQ(p.listener->calls, std::vector<std::string>{"WallJumpStart"});
    // The aim phase: the wall's flag goes, it guards, and stays frozen until the kick.
    p.animator->setBool("walljump", false);
    // Guard is asked for while the jump is unfinished, and the graph has to let the jump end
    // first.
    p.animator->setBool("gard", true);
    p.animator->setSpeed(1.0f);
    p.seconds(2.0);
    // WallJumpEnd still fires although its flag was lowered by hand, and lowering it again changes
    // nothing. FreezOnGard then stops playback a second time, in Guard.
    EXPECT_EQ(p.listener->calls, (std::vector<std::string>{"WallJumpStart", "WallJumpEnd", "FreezOnGard"}));
    EXPECT_EQ(p.animator->currentStateName(), "Guard");
}

TEST(FieldPlayerAnimation, PosesOfTheAimPhaseHoldUntilCleared) {
    for (const char* flag : {"gard", "runingpose"}) {
        SCOPED_TRACE(flag);
        Player p("fieldplayer.json");
        p.animator->setBool(flag, true);
        p.seconds(3.0);
        const std::string state = p.animator->currentStateName();
        // The flag is wrapped in a std::string so that == compares the text and not two pointers.
        EXPECT_EQ(state, std::string(flag) == "gard" ? "Guard" : "RunningPose");
        // FreezOnGard has left the guard at speed 0, so playback is set running again before the
        // flag is lowered and the way back to Idle is timed.
        p.animator->setSpeed(1.0f);
        p.animator->setBool(flag, false);
        p.seconds(0.5);
        EXPECT_EQ(p.animator->currentStateName(), "Idle");
    }
}

TEST(FieldPlayerAnimation, CelebrationPlaysOnceAndDisappointmentHolds) {
    Player p("fieldplayer.json");
    p.animator->setTrigger("celebrate");
    // Set twice before any frame runs, the trigger must still give a single Celebrate: a trigger
    // is either set or not, and requests do not add up.
    p.animator->setTrigger("celebrate");
    EXPECT_EQ(p.statesOver(6.0), (std::vector<std::string>{"Idle", "Celebrate", "Idle"}));

    Player d("fieldplayer.json");
    d.animator->setTrigger("sad");
    // No Idle follows at the end: unlike the celebration, Sad must still be the current state
    // after 6 s.
    EXPECT_EQ(d.statesOver(6.0), (std::vector<std::string>{"Idle", "Sad"}));
}

}  // namespace
