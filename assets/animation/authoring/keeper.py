"""The goalkeeper's controller."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *

# The keeper's ready stance: knees bent, weight forward, hands up in front.
READY = {"UpperLeg.L": [-25, 0, -12], "UpperLeg.R": [-25, 0, 12], "LowerLeg.L": [45, 0, 0], "LowerLeg.R": [45, 0, 0],
         "Foot.L": [-20, 0, 0], "Foot.R": [-20, 0, 0], "Spine": [18, 0, 0], "Chest": [4, 0, 0], "Neck": [-15, 0, 0],
         "UpperArm.L": [-35, 0, -30], "UpperArm.R": [-35, 0, 30], "LowerArm.L": [-35, 0, 0], "LowerArm.R": [-35, 0, 0]}
IDLE_A = {"Spine": [2, 0, 0], "Chest": [1, 0, 0], "UpperLeg.L": [-4, 0, -3], "UpperLeg.R": [-4, 0, 3],
          "LowerLeg.L": [8, 0, 0], "LowerLeg.R": [8, 0, 0], "Foot.L": [-4, 0, 0], "Foot.R": [-4, 0, 0]}
IDLE_B = merge(IDLE_A, {"Spine": [3.5, 0, 0], "Chest": [2.5, 0, 0], "UpperArm.L": [0, 0, -9], "UpperArm.R": [0, 0, 9],
                        "Head": [-2, 0, 0], "lift": -0.004})



def level_feet(*poses):
    """Merged poses with the feet left for the ground to level."""
    p = merge(*poses)
    p.pop("Foot.L", None)
    p.pop("Foot.R", None)
    return p


clips = []
clips.append(clip("ready", 1.25, [(0, READY), (0.625, merge(READY, {"lift": 0.02, "LowerArm.L": [-30, 0, 0],
                                                                 "LowerArm.R": [-30, 0, 0]})), (1.25, READY)], loop=True))


def shuffle(direction):
    """Side steps toward local +x; the left-going one is the mirror."""
    wide = READY
    lead = merge(READY, {"UpperLeg.R": [-22, 0, 26], "UpperLeg.L": [-25, 0, -3], "lift": 0.03})
    close = merge(READY, {"UpperLeg.R": [-25, 0, 4], "UpperLeg.L": [-25, 0, -4]})
    keys = [(0, wide), (0.15, lead), (0.3, close), (0.5, wide)]
    return keys if direction > 0 else [(t, mirror(p)) for t, p in keys]


clips.append(clip("shuffleRight", 0.5, shuffle(1), loop=True))
clips.append(clip("shuffleLeft", 0.5, shuffle(-1), loop=True))
run = stride(40, 65, 100, 40, 80, 14, 0.04, 7)
clips.append(clip("rushOut", 0.625, cycle(0.625, *run), loop=True))


def dive(high):
    """A dive toward the keeper's own right (local +x): launch, stretch out along the ground or in
    the air, land on the side and get back up into the ready stance."""
    load = level_feet(READY, {"Hips": [0, 0, -6], "UpperLeg.L": [-35, 0, -22], "LowerLeg.L": [60, 0, 0],
                         "UpperLeg.R": [-40, 0, 12], "LowerLeg.R": [70, 0, 0], "Spine": [12, 0, -8]})
    reach = {"UpperArm.L": [0, 0, -170], "UpperArm.R": [0, 0, 175], "LowerArm.L": [-5, 0, 0], "LowerArm.R": [-5, 0, 0],
             "Neck": [0, 0, -10], "UpperLeg.L": [0, 0, -20], "UpperLeg.R": [0, 0, -4], "LowerLeg.L": [15, 0, 0],
             "LowerLeg.R": [10, 0, 0], "Foot.L": [20, 0, 0], "Foot.R": [20, 0, 0]}
    if high:
        air = merge(reach, {"pos": [0.35, 1.2, 0], "Hips": [0, 0, -70]})
        down = merge(reach, {"pos": [0.5, 0.36, 0], "Hips": [0, 0, -86]})
        times = (0.15, 0.4, 0.75, 1.05, 1.375)
    else:
        air = merge(reach, {"pos": [0.35, 0.55, 0], "Hips": [0, 0, -75]})
        down = merge(reach, {"pos": [0.45, 0.34, 0], "Hips": [0, 0, -88]})
        times = (0.15, 0.35, 0.65, 0.95, 1.25)
    rise = {"shift": [0.25, 0], "Hips": [10, 0, -15], "Spine": [20, 0, 0], "UpperLeg.L": [-60, 0, -10],
            "UpperLeg.R": [-20, 0, 15], "LowerLeg.L": [100, 0, 0], "LowerLeg.R": [70, 0, 0],
            "UpperArm.L": [-20, 0, -30], "UpperArm.R": [10, 0, 60]}
    return [(0, READY), (times[0], load), (times[1], air), (times[2], down), (times[3], rise), (times[4], READY)], times[4]


for flag, high, side in [("leftdive", False, 1), ("leftdiveUp", True, 1), ("rightdive", False, -1),
                         ("rightdiveUp", True, -1)]:
    keys, length = dive(high)
    if side < 0:
        keys = [(t, mirror(p)) for t, p in keys]
    end = "OnLeftDiveEnd" if side > 0 else "OnRightDiveEnd"
    clips.append(clip(flag, length, keys, events=[(round(length - 0.05, 3), end, {})]))

CRADLE = {"UpperArm.L": [-40, 0, -12], "UpperArm.R": [-40, 0, 12], "LowerArm.L": [-110, 0, 0],
          "LowerArm.R": [-110, 0, 0], "Spine": [6, 0, 0], "Head": [8, 0, 0]}
HOLD = merge(IDLE_A, CRADLE)
SCOOP = level_feet(READY, {"Spine": [40, 0, 0], "Chest": [15, 0, 0], "UpperLeg.L": [-40, 0, -12],
                      "UpperLeg.R": [-40, 0, 12], "LowerLeg.L": [75, 0, 0], "LowerLeg.R": [75, 0, 0], "UpperArm.L": [-50, 0, -10],
                      "UpperArm.R": [-50, 0, 10], "LowerArm.L": [-20, 0, 0], "LowerArm.R": [-20, 0, 0]})
clips.append(clip("downCatch", 0.75, [(0, READY), (0.25, SCOOP), (0.55, merge(READY, CRADLE, {"Spine": [14, 0, 0]})),
                                     (0.75, HOLD)], events=[(0.7, "OnDownCatchDone", {})]))
HIGH_REACH = merge(IDLE_A, {"lift": 0.12, "UpperArm.L": [-165, 0, -10], "UpperArm.R": [-165, 0, 10],
                            "LowerArm.L": [-10, 0, 0], "LowerArm.R": [-10, 0, 0], "Spine": [-5, 0, 0],
                            "Head": [-20, 0, 0]})
clips.append(clip("midCatch", 0.75, [(0, READY), (0.25, HIGH_REACH), (0.55, merge(IDLE_A, CRADLE, {"Head": [0, 0, 0]})),
                                    (0.75, HOLD)], events=[(0.7, "OnMidCatchDone", {})]))
clips.append(clip("holdBall", 2.0, [(0, HOLD), (1.0, merge(HOLD, {"Spine": [7.5, 0, 0], "lift": -0.004})), (2.0, HOLD)],
                  loop=True))
clips.append(clip("idle", 2.0, [(0, IDLE_A), (1.0, IDLE_B), (2.0, IDLE_A)], loop=True))
HANDS_ON_KNEES = merge(READY, {"Spine": [45, 0, 0], "Chest": [10, 0, 0], "Neck": [10, 0, 0], "Head": [15, 0, 0],
                               "UpperArm.L": [-45, 0, -10], "UpperArm.R": [-45, 0, 10], "LowerArm.L": [-5, 0, 0],
                               "LowerArm.R": [-5, 0, 0]})
clips.append(clip("sad", 2.0, [(0, READY), (0.6, merge(IDLE_A, {"UpperArm.L": [-150, 0, -35], "UpperArm.R": [-150, 0, 35],
                                                                "LowerArm.L": [-105, 0, 0], "LowerArm.R": [-105, 0, 0],
                                                                "Head": [-15, 0, 0]})),
                               (1.3, HANDS_ON_KNEES), (2.0, merge(HANDS_ON_KNEES, {"Head": [25, 0, 0]}))]))

parameters = [{"name": "velocityX", "type": "float", "default": 0}, {"name": "velocityY", "type": "float", "default": 0},
              {"name": "idle", "type": "bool", "default": False}]
parameters += [{"name": n, "type": "bool", "default": False}
               for n in ["leftdive", "leftdiveUp", "rightdive", "rightdiveUp", "downcatch", "midcatch"]]
parameters += [{"name": "sad", "type": "trigger"}]

states = [{"name": "Locomotion", "blend": {"type": "2d", "x": "velocityX", "y": "velocityY", "motions": [
              {"clip": "ready", "at": [0, 0]}, {"clip": "shuffleRight", "at": [3, 0]},
              {"clip": "shuffleLeft", "at": [-3, 0]}, {"clip": "rushOut", "at": [0, 5]}]}},
          {"name": "LeftDive", "clip": "leftdive"}, {"name": "LeftDiveUp", "clip": "leftdiveUp"},
          {"name": "RightDive", "clip": "rightdive"}, {"name": "RightDiveUp", "clip": "rightdiveUp"},
          {"name": "DownCatch", "clip": "downCatch"}, {"name": "MidCatch", "clip": "midCatch"},
          {"name": "HoldBall", "clip": "holdBall"}, {"name": "Idle", "clip": "idle"}, {"name": "Sad", "clip": "sad"}]


def cond(p, is_):
    return {"parameter": p, "is": is_}


# A catch takes over from anything, a dive included; the sad trigger waits until no catch is on.
transitions = [
    {"from": "any state", "to": "DownCatch", "conditions": [cond("downcatch", "true")], "duration": 0.1},
    {"from": "any state", "to": "MidCatch", "conditions": [cond("downcatch", "false"), cond("midcatch", "true")],
     "duration": 0.1},
    {"from": "any state", "to": "Sad", "conditions": [cond("downcatch", "false"), cond("midcatch", "false"),
                                                      cond("sad", "trigger")], "duration": 0.2},
]
for state, flag in [("LeftDiveUp", "leftdiveUp"), ("LeftDive", "leftdive"), ("RightDiveUp", "rightdiveUp"),
                    ("RightDive", "rightdive")]:
    transitions.append({"from": "Locomotion", "to": state, "conditions": [cond(flag, "true")], "duration": 0.08})
transitions.append({"from": "Locomotion", "to": "Idle", "conditions": [cond("idle", "true")], "duration": 0.3})
for state, flags in [("LeftDive", ["leftdive", "leftdiveUp"]), ("LeftDiveUp", ["leftdive", "leftdiveUp"]),
                     ("RightDive", ["rightdive", "rightdiveUp"]), ("RightDiveUp", ["rightdive", "rightdiveUp"])]:
    transitions.append({"from": state, "to": "Locomotion", "conditions": [cond(f, "false") for f in flags],
                        "duration": 0.2})
transitions.append({"from": "DownCatch", "to": "HoldBall", "conditions": [cond("downcatch", "false")], "duration": 0.15})
transitions.append({"from": "MidCatch", "to": "HoldBall", "conditions": [cond("midcatch", "false")], "duration": 0.15})

doc = {"parameters": parameters, "clips": clips, "states": states, "defaultState": "Locomotion",
       "transitions": transitions}
