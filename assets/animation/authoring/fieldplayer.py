"""The field players' controller: mates and defenders share it."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *

IDLE_A = {"Spine": [2, 0, 0], "Chest": [1, 0, 0], "UpperLeg.L": [-4, 0, -3], "UpperLeg.R": [-4, 0, 3],
          "LowerLeg.L": [8, 0, 0], "LowerLeg.R": [8, 0, 0], "Foot.L": [-4, 0, 0], "Foot.R": [-4, 0, 0]}
IDLE_B = merge(IDLE_A, {"Spine": [3.5, 0, 0], "Chest": [2.5, 0, 0], "UpperArm.L": [0, 0, -9], "UpperArm.R": [0, 0, 9],
                        "Head": [-2, 0, 0], "lift": -0.004})

clips = []

clips.append(clip("idle", 2.0, [(0, IDLE_A), (1.0, IDLE_B), (2.0, IDLE_A)], loop=True))

jog = stride(30, 50, 80, 30, 70, 8, 0.03, 5)
clips.append(clip("jog", 0.75, cycle(0.75, *jog), loop=True))
sprint = stride(45, 70, 110, 50, 85, 16, 0.05, 8)
clips.append(clip("sprint", 0.625, cycle(0.625, *sprint), loop=True))

# Dribbling: shorter strides, eyes on the ball; each foot touches the ball just after its contact.
dribble = stride(28, 45, 75, 25, 65, 12, 0.02, 4, extra={"Head": [14, 0, 0]})
clips.append(clip("runWithBall", 0.75, cycle(0.75, *dribble), loop=True,
                  events=[(0.05, "RuningWithBallForce", {"int": 1}), (0.425, "RuningWithBallForce", {"int": -1})]))

# Held mid-stride: the pose of a runner frozen while the kicker aims.
clips.append(clip("runningPose", 0.5, [(0, sprint[0])]))

# Kick with the right foot. The wound-up frame carries the event that holds the kicker while aiming.
PLANT = {"UpperLeg.L": [-20, 0, 0], "LowerLeg.L": [20, 0, 0], "Spine": [-4, 0, 0],
         "UpperArm.L": [-20, 0, -45], "UpperArm.R": [25, 0, 30], "Hips": [0, 5, 0]}
WOUND = {"UpperLeg.R": [40, 0, 0], "LowerLeg.R": [95, 0, 0], "Foot.R": [30, 0, 0],
         "UpperLeg.L": [-15, 0, 0], "LowerLeg.L": [25, 0, 0], "Hips": [0, 10, 0], "Spine": [-6, 0, 0],
         "Chest": [0, -10, 0], "UpperArm.L": [-30, 0, -60], "UpperArm.R": [15, 0, 40], "Head": [10, 0, 0]}
STRIKE = {"UpperLeg.R": [-35, 0, 0], "LowerLeg.R": [15, 0, 0], "Foot.R": [25, 0, 0],
          "UpperLeg.L": [-10, 0, 0], "LowerLeg.L": [20, 0, 0], "Hips": [0, -10, 0], "Spine": [-10, 0, 0],
          "Chest": [0, 5, 0], "UpperArm.L": [-20, 0, -55], "UpperArm.R": [-10, 0, 35], "Head": [12, 0, 0]}
FOLLOW = {"UpperLeg.R": [-75, 0, 0], "LowerLeg.R": [5, 0, 0], "Foot.R": [20, 0, 0],
          "UpperLeg.L": [-5, 0, 0], "LowerLeg.L": [12, 0, 0], "Hips": [0, -15, 0], "Spine": [-14, 0, 0],
          "UpperArm.L": [-10, 0, -55], "UpperArm.R": [-30, 0, 25], "Head": [5, 0, 0]}
RECOVER = {"UpperLeg.R": [-10, 0, 0], "LowerLeg.R": [25, 0, 0], "Spine": [2, 0, 0]}
clips.append(clip("shot", 1.125, [(0, IDLE_A), (0.2, PLANT), (0.4, WOUND), (0.55, STRIKE), (0.75, FOLLOW),
                                (1.0, RECOVER), (1.125, IDLE_A)],
                  events=[(0.4, "OnShotEvent", {}), (1.0, "ShootEndEvent", {})]))

# Aimed header: leans back and holds there with the ball at the head, then snaps forward.
CROUCH_BACK = {"UpperLeg.L": [-25, 0, -4], "UpperLeg.R": [-25, 0, 4], "LowerLeg.L": [45, 0, 0],
               "LowerLeg.R": [45, 0, 0], "Foot.L": [-20, 0, 0], "Foot.R": [-20, 0, 0], "Spine": [-15, 0, 0],
               "Chest": [-8, 0, 0], "Neck": [-10, 0, 0], "Head": [-10, 0, 0],
               "UpperArm.L": [-40, 0, -25], "UpperArm.R": [-40, 0, 25], "LowerArm.L": [-60, 0, 0],
               "LowerArm.R": [-60, 0, 0]}
HEAD_READY = merge(CROUCH_BACK, {"Spine": [-20, 0, 0], "Head": [-15, 0, 0]})
HEAD_SNAP = {"Spine": [18, 0, 0], "Chest": [10, 0, 0], "Neck": [12, 0, 0], "Head": [15, 0, 0],
             "UpperLeg.L": [-8, 0, -3], "UpperLeg.R": [-8, 0, 3], "LowerLeg.L": [15, 0, 0], "LowerLeg.R": [15, 0, 0],
             "UpperArm.L": [30, 0, -20], "UpperArm.R": [30, 0, 20], "LowerArm.L": [-30, 0, 0],
             "LowerArm.R": [-30, 0, 0]}
clips.append(clip("header", 1.0, [(0, IDLE_A), (0.25, CROUCH_BACK), (0.35, HEAD_READY), (0.5, HEAD_SNAP),
                                  (0.7, merge(HEAD_SNAP, {"Spine": [10, 0, 0], "Head": [5, 0, 0]})), (1.0, IDLE_A)],
                  events=[(0.35, "HeadStartEvent", {}), (0.9, "HeadAnimationEvent", {})]))

# Standing header: a small jump and a nod that bounces the ball on.
CROUCH = {"UpperLeg.L": [-35, 0, -4], "UpperLeg.R": [-35, 0, 4], "LowerLeg.L": [65, 0, 0], "LowerLeg.R": [65, 0, 0],
          "Foot.L": [-25, 0, 0], "Foot.R": [-25, 0, 0], "Spine": [15, 0, 0],
          "UpperArm.L": [20, 0, -15], "UpperArm.R": [20, 0, 15], "LowerArm.L": [-30, 0, 0], "LowerArm.R": [-30, 0, 0]}
HOP = {"pos": [0, 1.15, 0], "UpperLeg.L": [-10, 0, -4], "UpperLeg.R": [-10, 0, 4], "LowerLeg.L": [30, 0, 0],
       "LowerLeg.R": [30, 0, 0], "Foot.L": [25, 0, 0], "Foot.R": [25, 0, 0], "Spine": [-5, 0, 0],
       "Head": [-12, 0, 0], "UpperArm.L": [-30, 0, -60], "UpperArm.R": [-30, 0, 60]}
NOD = merge(HOP, {"pos": [0, 1.1, 0], "Head": [22, 0, 0], "Neck": [10, 0, 0], "Spine": [8, 0, 0]})
clips.append(clip("standingHeader", 0.75, [(0, IDLE_A), (0.15, CROUCH), (0.35, HOP), (0.45, NOD),
                                          (0.6, merge(CROUCH, {"Spine": [8, 0, 0]})), (0.75, IDLE_A)],
                  events=[(0.7, "ExitStandingHead", {})]))

# Sliding tackle on the right leg; the slide carries the player forward.
SLIDE = {"pos": [0, 0.3, 0], "Hips": [-50, 0, 8], "Spine": [15, 0, 0], "Chest": [10, 0, 0], "Neck": [25, 0, 0],
         "Head": [15, 0, 0], "UpperLeg.R": [-35, 0, 0], "LowerLeg.R": [5, 0, 0], "Foot.R": [-10, 0, 0],
         "UpperLeg.L": [-30, 0, -10], "LowerLeg.L": [158, 0, 0], "Foot.L": [90, 0, 0],
         "UpperArm.L": [40, 0, -30], "LowerArm.L": [-10, 0, 0], "UpperArm.R": [-40, 0, 50], "LowerArm.R": [-30, 0, 0]}
RISE = {"Hips": [10, 0, 0], "Spine": [15, 0, 0], "UpperLeg.L": [-60, 0, 0],
        "LowerLeg.L": [100, 0, 0], "UpperLeg.R": [-50, 0, 0], "LowerLeg.R": [100, 0, 0],
        "UpperArm.L": [10, 0, -25], "UpperArm.R": [10, 0, 25]}
clips.append(clip("slide", 1.375, [(0, sprint[0]), (0.3, SLIDE), (0.95, merge(SLIDE, {"pos": [0, 0.3, 0]})),
                                 (1.2, RISE), (1.375, IDLE_A)],
                  events=[(0.3, "StartSlide", {}), (1.325, "ExitSlide", {})],
                  root=[(0, [0, 0, 0]), (0.3, [0, 0, 1.2]), (0.95, [0, 0, 3.0]), (1.375, [0, 0, 3.2])]))

# Front tackle: a lunge that blocks with the right leg.
LUNGE = {"UpperLeg.R": [-60, 0, 5], "LowerLeg.R": [20, 0, 0], "Foot.R": [-15, 0, 0], "UpperLeg.L": [25, 0, 0],
         "LowerLeg.L": [60, 0, 0], "Foot.L": [10, 0, 0], "Spine": [20, 0, 0], "Chest": [5, 0, 0],
         "UpperArm.L": [-30, 0, -40], "UpperArm.R": [20, 0, 45], "LowerArm.L": [-40, 0, 0], "LowerArm.R": [-30, 0, 0]}
clips.append(clip("tackleFront", 1.0, [(0, sprint[0]), (0.25, LUNGE),
                                       (0.55, merge(LUNGE, {"Spine": [25, 0, 0], "UpperLeg.R": [-65, 0, 5], "UpperLeg.L": [30, 0, 0]})), (1.0, IDLE_A)],
                  events=[(0.95, "ExitTackleFront", {})],
                  root=[(0, [0, 0, 0]), (0.25, [0, 0, 0.6]), (0.55, [0, 0, 1.0]), (1.0, [0, 0, 1.1])]))

# Overhead kick: lies back in the air (where a posed player holds), scissors, lands and gets up.
AIR_BACK = {"pos": [0, 1.25, 0], "Hips": [-95, 0, 0], "UpperLeg.L": [-60, 0, 0], "UpperLeg.R": [20, 0, 0],
            "LowerLeg.L": [20, 0, 0], "LowerLeg.R": [30, 0, 0], "UpperArm.L": [0, 0, -80], "UpperArm.R": [0, 0, 80],
            "Neck": [20, 0, 0], "Head": [15, 0, 0]}
SCISSOR = merge(AIR_BACK, {"pos": [0, 1.2, 0], "UpperLeg.R": [-110, 0, 0], "UpperLeg.L": [10, 0, 0],
                           "LowerLeg.R": [5, 0, 0], "Foot.R": [30, 0, 0]})
FALLEN = {"pos": [0, 0.22, 0], "Hips": [-90, 0, 0], "UpperLeg.L": [-30, 0, 0], "UpperLeg.R": [-30, 0, 0],
          "LowerLeg.L": [30, 0, 0], "LowerLeg.R": [30, 0, 0], "UpperArm.L": [30, 0, -60], "UpperArm.R": [30, 0, 60],
          "Neck": [25, 0, 0]}
SIT_UP = {"pos": [0, 0.45, 0], "Hips": [-20, 0, 0], "Spine": [30, 0, 0], "UpperLeg.L": [-80, 0, -5],
          "UpperLeg.R": [-80, 0, 5], "LowerLeg.L": [100, 0, 0], "LowerLeg.R": [100, 0, 0],
          "UpperArm.L": [20, 0, -20], "UpperArm.R": [20, 0, 20]}
clips.append(clip("overHead", 1.625, [(0, IDLE_A), (0.15, merge(CROUCH, {"Spine": [10, 0, 0]})), (0.35, AIR_BACK),
                                    (0.55, SCISSOR), (0.9, FALLEN), (1.2, SIT_UP), (1.625, IDLE_A)],
                  events=[(0.35, "EnterOverHead", {}), (1.5, "ExitOverHead", {})]))

# Wall jump: hands guard the body; the crouch is where a wall waits for the kick.
WALL = {"UpperArm.L": [-25, 0, 18], "UpperArm.R": [-25, 0, -18], "LowerArm.L": [-55, 0, 0], "LowerArm.R": [-55, 0, 0]}
WALL_CROUCH = merge(CROUCH, WALL)
WALL_AIR = merge(WALL, {"pos": [0, 1.35, 0], "UpperLeg.L": [-5, 0, -3], "UpperLeg.R": [-5, 0, 3],
                        "LowerLeg.L": [25, 0, 0], "LowerLeg.R": [25, 0, 0], "Foot.L": [30, 0, 0], "Foot.R": [30, 0, 0],
                        "Spine": [-5, 0, 0], "Head": [-10, 0, 0]})
clips.append(clip("wallJump", 1.25, [(0, merge(IDLE_A, WALL)), (0.2, WALL_CROUCH), (0.45, WALL_AIR),
                                    (0.7, WALL_CROUCH), (1.0, merge(IDLE_A, WALL)), (1.25, merge(IDLE_A, WALL))],
                  events=[(0.2, "WallJumpStart", {}), (1.2, "WallJumpEnd", {})]))

# Ball trap under the right sole.
TRAP = {"UpperLeg.R": [-30, 0, 0], "LowerLeg.R": [40, 0, 0], "Foot.R": [-20, 0, 0], "UpperLeg.L": [-5, 0, 0],
        "LowerLeg.L": [10, 0, 0], "Spine": [8, 0, 0], "Head": [15, 0, 0], "UpperArm.L": [-10, 0, -35],
        "UpperArm.R": [-10, 0, 35]}
clips.append(clip("trap", 1.0, [(0, IDLE_A), (0.3, TRAP), (0.7, TRAP), (1.0, IDLE_A)],
                  events=[(0.95, "ExitTrap", {})]))

# Waving for the ball with the right arm.
ARM_UP = {"UpperArm.R": [-20, 0, 150], "Head": [-5, 0, 0], "Spine": [-3, 0, 0]}
wave = [(0, IDLE_A)] + [(0.25 * i, merge(IDLE_A, ARM_UP, {"LowerArm.R": [-15, 0, 25 if i % 2 else -25]}))
                        for i in range(1, 6)] + [(1.625, IDLE_A)]
clips.append(clip("waving", 1.625, wave, events=[(1.575, "OnExitWaving", {})]))

# Goal celebration: a jump with both arms up, fist pumps, arms spread.
ARMS_UP = {"UpperArm.L": [0, 0, -165], "UpperArm.R": [0, 0, 165], "LowerArm.L": [-20, 0, 0], "LowerArm.R": [-20, 0, 0]}
JUMP = merge(ARMS_UP, {"pos": [0, 1.25, 0], "UpperLeg.L": [-30, 0, -5], "UpperLeg.R": [-30, 0, 5],
                       "LowerLeg.L": [70, 0, 0], "LowerLeg.R": [70, 0, 0], "Foot.L": [20, 0, 0], "Foot.R": [20, 0, 0],
                       "Head": [-15, 0, 0], "Spine": [-8, 0, 0]})
PUMP_UP = {"UpperArm.L": [-100, 0, -20], "UpperArm.R": [-100, 0, 20], "LowerArm.L": [-90, 0, 0],
           "LowerArm.R": [-90, 0, 0], "Spine": [-6, 0, 0], "Head": [-10, 0, 0]}
PUMP_DOWN = {"UpperArm.L": [-30, 0, -20], "UpperArm.R": [-30, 0, 20], "LowerArm.L": [-110, 0, 0],
             "LowerArm.R": [-110, 0, 0], "Spine": [10, 0, 0], "UpperLeg.L": [-15, 0, -4], "UpperLeg.R": [-15, 0, 4],
             "LowerLeg.L": [30, 0, 0], "LowerLeg.R": [30, 0, 0]}
SPREAD = {"UpperArm.L": [0, 0, -140], "UpperArm.R": [0, 0, 140], "Spine": [-10, 0, 0], "Head": [-15, 0, 0]}
clips.append(clip("celebrate", 2.5, [(0, IDLE_A), (0.2, merge(CROUCH, {"Spine": [10, 0, 0]})), (0.45, JUMP),
                                     (0.7, merge(CROUCH, ARMS_UP)), (0.9, merge(IDLE_A, ARMS_UP)), (1.1, PUMP_UP),
                                     (1.3, PUMP_DOWN), (1.5, PUMP_UP), (1.7, PUMP_DOWN), (2.1, SPREAD), (2.5, IDLE_A)]))

# Disappointment: hands to the head, then a slump that holds.
HANDS_ON_HEAD = {"UpperArm.L": [-150, 0, -35], "UpperArm.R": [-150, 0, 35], "LowerArm.L": [-105, 0, 0],
                 "LowerArm.R": [-105, 0, 0], "Head": [-15, 0, 0], "Spine": [-4, 0, 0]}
SLUMP = merge(IDLE_A, {"Spine": [18, 0, 0], "Chest": [6, 0, 0], "Neck": [15, 0, 0], "Head": [20, 0, 0],
                       "UpperArm.L": [5, 0, -4], "UpperArm.R": [5, 0, 4], "UpperLeg.L": [-8, 0, -3],
                       "UpperLeg.R": [-8, 0, 3], "LowerLeg.L": [16, 0, 0], "LowerLeg.R": [16, 0, 0]})
clips.append(clip("sad", 2.0, [(0, IDLE_A), (0.5, merge(IDLE_A, HANDS_ON_HEAD)), (1.2, merge(IDLE_A, HANDS_ON_HEAD)),
                               (2.0, SLUMP)]))

# Guard stance; the frame it is reached on holds the defender there.
GUARD = {"UpperLeg.L": [-20, 0, -10], "UpperLeg.R": [-20, 0, 10], "LowerLeg.L": [40, 0, 0], "LowerLeg.R": [40, 0, 0],
         "Foot.L": [-20, 0, 0], "Foot.R": [-20, 0, 0], "Spine": [20, 0, 0], "Neck": [-12, 0, 0],
         "UpperArm.L": [-30, 0, -35], "UpperArm.R": [-30, 0, 35], "LowerArm.L": [-30, 0, 0], "LowerArm.R": [-30, 0, 0]}
clips.append(clip("guard", 0.625, [(0, IDLE_A), (0.35, GUARD), (0.625, merge(GUARD, {"Spine": [22, 0, 0]}))],
                  events=[(0.35, "FreezOnGard", {})]))


# Turns on the spot after a first touch: look and pivot toward the side, push the ball mid-turn,
# step toward it. The entity keeps its heading (steering turns it); the clip shows the pivot.
def turn(name, length, param, yaw, step):
    look = {"Hips": [0, yaw * 0.6, 0], "Chest": [6, yaw * 0.25, 0], "Head": [5, yaw * 0.2, 0], "Spine": [8, 0, 0],
            "UpperLeg.L": [-10, 0, -4], "LowerLeg.L": [25, 0, 0], "UpperLeg.R": [-5, 0, 6], "LowerLeg.R": [15, 0, 0],
            "UpperArm.L": [-25, 0, -30], "UpperArm.R": [20, 0, 30], "LowerArm.L": [-50, 0, 0],
            "LowerArm.R": [-50, 0, 0]}
    pivot = merge(look, {"Hips": [0, yaw, 0], "UpperLeg.R": [-25, 0, 22], "LowerLeg.R": [35, 0, 0],
                         "Foot.R": [-10, 0, 0], "UpperLeg.L": [10, 0, -6], "LowerLeg.L": [30, 0, 0]})
    settle = merge(jog[0], {"Hips": [0, yaw * 0.25, 0]})
    keys = [(0, IDLE_A), (length * 0.3, look), (length * 0.55, pivot), (length * 0.85, settle), (length, jog[0])]
    events = [(round(length * 0.5, 3), "ForceTurn", {}), (round(length - 0.05, 3), "Trun", {"string": param})]
    root = [(0, [0, 0, 0]), (round(length * 0.55, 3), [step[0] * 0.5, 0, step[1] * 0.5]), (length, [step[0], 0, step[1]])]
    right = clip(name + "Right", length, keys, events=events, root=[(t, r3(v)) for t, v in root])
    left = clip(name + "Left", length, [(t, mirror(p)) for t, p in keys], events=events,
                root=[(t, r3([-v[0], v[1], v[2]])) for t, v in root])
    return right, left


for name, length, param, yaw, step in [("turn", 0.75, "turn", 35, (0.35, 0.25)),
                                       ("turn135", 0.875, "turn135", 55, (0.4, 0.05)),
                                       ("turn180", 1.0, "turn180", 80, (0.3, -0.25))]:
    clips.extend(turn(name, length, param, yaw, step))

# ---------------------------------------------------------------- the state machine

parameters = [{"name": n, "type": "bool", "default": False} for n in
              ["kick", "head", "gard", "runingpose", "stangingHead", "sliding", "tacklefront", "overHead",
               "walljump", "balltrap", "waving"]]
parameters[3:3] = [{"name": "playerwithball", "type": "float", "default": 0}]
parameters += [{"name": "celebrate", "type": "trigger"}, {"name": "sad", "type": "trigger"},
               {"name": "Speed", "type": "float", "default": 0},
               {"name": "turn", "type": "int", "default": 0}, {"name": "turn135", "type": "int", "default": 0},
               {"name": "turn180", "type": "int", "default": 0}]

states = [{"name": "Idle", "clip": "idle"},
          {"name": "Run", "blend": {"type": "1d", "parameter": "Speed",
                                    "motions": [{"clip": "jog", "threshold": 1.5}, {"clip": "sprint", "threshold": 6.5}]}},
          {"name": "RunWithBall", "clip": "runWithBall"}]


def is_true(p):
    return {"parameter": p, "is": "true"}


def is_false(p):
    return {"parameter": p, "is": "false"}


def equals(p, v):
    return {"parameter": p, "is": "equals", "value": v}


def not_equal(p, v):
    return {"parameter": p, "is": "notEqual", "value": v}


transitions = []


def tr(frm, to, conds=(), duration=0.15, exit_time=None):
    t = {"from": frm, "to": to}
    if conds:
        t["conditions"] = list(conds)
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = exit_time
    t["duration"] = duration
    transitions.append(t)


def back_to_ground(frm, conds, exit_time=None, duration=0.2):
    """Where an action returns once done: on with the ball, running, or standing."""
    tr(frm, "RunWithBall", list(conds) + [{"parameter": "playerwithball", "is": "greater", "value": 0.5}],
       duration, exit_time)
    tr(frm, "Run", list(conds) + [{"parameter": "Speed", "is": "greater", "value": 0.1}], duration, exit_time)
    tr(frm, "Idle", conds, duration, exit_time)


# Ball contacts interrupt whatever plays. They are ranked, and each one waits until those above it
# are off: two requests on at once must not swap states back and forth every step.
interrupts = [("Shot", "shot", "kick"), ("Header", "header", "head"),
              ("StandingHeader", "standingHeader", "stangingHead"), ("TackleFront", "tackleFront", "tacklefront"),
              ("Slide", "slide", "sliding")]
for i, (state, clip_name, flag) in enumerate(interrupts):
    states.append({"name": state, "clip": clip_name})
    above = [is_false(f) for _, _, f in interrupts[:i]]
    tr("any state", state, above + [is_true(flag)], duration=0.1)
for state, _, flag in interrupts:
    back_to_ground(state, [is_false(flag)])

# Everything else starts from the ground states, in this order of precedence.
ground = ["Idle", "Run", "RunWithBall"]
starts = [("WallJump", "wallJump", [is_true("walljump")]),
          ("OverHead", "overHead", [is_true("overHead")]),
          ("Trap", "trap", [is_true("balltrap")])]
for name, param in [("Turn180", "turn180"), ("Turn135", "turn135"), ("Turn", "turn")]:
    starts.append((name + "Right", param + "Right", [equals(param, 1)]))
    starts.append((name + "Left", param + "Left", [equals(param, -1)]))
starts += [("Waving", "waving", [is_true("waving")]), ("Guard", "guard", [is_true("gard")]),
           ("RunningPose", "runningPose", [is_true("runingpose")]),
           ("Celebrate", "celebrate", [{"parameter": "celebrate", "is": "trigger"}]),
           ("Sad", "sad", [{"parameter": "sad", "is": "trigger"}])]
for name, clip_name, _ in starts:
    states.append({"name": name, "clip": clip_name})
for g in ground:
    for name, _, conds in starts:
        tr(g, name, conds, duration=0.1 if name.startswith("Turn") else 0.15)
    pwb = "playerwithball"
    if g != "RunWithBall":
        tr(g, "RunWithBall", [{"parameter": pwb, "is": "greater", "value": 0.5}])
    if g == "Idle":
        tr(g, "Run", [{"parameter": "Speed", "is": "greater", "value": 0.2}], 0.2)
    if g == "Run":
        tr(g, "Idle", [{"parameter": "Speed", "is": "less", "value": 0.1}], 0.25)
    if g == "RunWithBall":
        tr(g, "Run", [{"parameter": pwb, "is": "less", "value": 0.5}, {"parameter": "Speed", "is": "greater", "value": 0.1}])
        tr(g, "Idle", [{"parameter": pwb, "is": "less", "value": 0.5}], 0.2)

# A wall jump plays to its end once resumed, even though the wall's flag is cleared while it waits.
back_to_ground("WallJump", [], exit_time=1.0)
back_to_ground("OverHead", [is_false("overHead")])
back_to_ground("Trap", [is_false("balltrap")])
for name, param in [("Turn180", "turn180"), ("Turn135", "turn135"), ("Turn", "turn")]:
    back_to_ground(name + "Right", [not_equal(param, 1)], duration=0.1)
    back_to_ground(name + "Left", [not_equal(param, -1)], duration=0.1)
back_to_ground("Waving", [is_false("waving")])
back_to_ground("Guard", [is_false("gard")])
back_to_ground("RunningPose", [is_false("runingpose")])
back_to_ground("Celebrate", [], exit_time=1.0, duration=0.3)
# A sad defender keeps its slump: the level is over.

doc = {"parameters": parameters, "clips": clips, "states": states, "defaultState": "Idle", "transitions": transitions}
