"""Keyframe helpers shared by the player and keeper controllers."""
import math

BONES = ["Hips", "Spine", "Chest", "Neck", "Head", "UpperArm.L", "LowerArm.L", "UpperArm.R", "LowerArm.R",
         "UpperLeg.L", "LowerLeg.L", "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R"]
THIGH, SHIN, ANKLE, HIP_JOINT = 0.44, 0.41, 0.07, 0.06

REST = {b: [0, 0, 0] for b in BONES}
REST.update({"UpperArm.L": [0, 0, -7], "UpperArm.R": [0, 0, 7], "LowerArm.L": [-10, 0, 0], "LowerArm.R": [-10, 0, 0]})


def swap(b):
    return b[:-2] + (".R" if b.endswith(".L") else ".L") if b[-2:] in (".L", ".R") else b


def mirror(p):
    out = {}
    for k, v in p.items():
        if k in ("lift",):
            out[k] = v
        elif k in ("pos", "shift"):
            out[k] = [-v[0]] + list(v[1:])
        else:
            out[swap(k)] = [v[0], -v[1], -v[2]]
    return out


def merge(*poses):
    out = {}
    for p in poses:
        out.update(p)
    return out


def rot(p, b):
    return p.get(b, REST[b])


def leg_drop(p, side, hips_pitch):
    ul, ll = rot(p, "UpperLeg." + side), rot(p, "LowerLeg." + side)
    p1 = math.radians(hips_pitch + ul[0])
    p2 = p1 + math.radians(ll[0])
    spread = math.cos(math.radians(ul[2]))
    return spread * (THIGH * math.cos(p1) + SHIN * math.cos(p2))


def hips_position(p):
    """Explicit for airborne poses; otherwise the lower ankle rests on the ground, plus any lift."""
    if "pos" in p:
        return list(p["pos"])
    hx = rot(p, "Hips")[0]
    drop = max(leg_drop(p, "L", hx), leg_drop(p, "R", hx))
    y = ANKLE + HIP_JOINT * math.cos(math.radians(hx)) + drop + p.get("lift", 0.0)
    shift = p.get("shift", [0, 0])
    return [shift[0], y, shift[1]]


def r3(v):
    return [round(float(x), 3) + 0.0 for x in v]


def flat_feet(p):
    """A standing pose whose feet it leaves unset keeps their soles level with the ground."""
    if "pos" in p:
        return p
    out = dict(p)
    for side in ("L", "R"):
        if "Foot." + side not in p:
            pitch = rot(p, "Hips")[0] + rot(p, "UpperLeg." + side)[0] + rot(p, "LowerLeg." + side)[0]
            out["Foot." + side] = [-pitch, 0, 0]
    return out


def clip(name, length, keys, loop=False, events=(), root=None):
    """keys: [(time, pose)]; every bone gets a track so no pose lingers from an earlier clip."""
    # The loader keeps lengths as floats: a key on the last frame must not exceed the rounded length.
    import struct
    assert struct.unpack("f", struct.pack("f", length))[0] == length, name + " length is not a float"
    assert keys[-1][0] <= length, name
    keys = [(t, flat_feet(p)) for t, p in keys]
    bones = {}
    for b in BONES:
        track = []
        for t, p in keys:
            k = {"time": round(float(t), 3), "rotation": r3(rot(p, b))}
            if b == "Hips":
                k["position"] = r3(hips_position(p))
            track.append(k)
        if all(k["rotation"] == track[0]["rotation"] and k.get("position") == track[0].get("position")
               for k in track):
            track = [dict(track[0], time=0.0)]
        bones[b] = track
    c = {"name": name, "length": length}
    if loop:
        c["loop"] = True
    if events:
        c["events"] = [dict({"time": t, "operation": op}, **arg) for t, op, arg in events]
    c["bones"] = bones
    if root:
        c["rootMotion"] = {"displacement": [{"time": t, "position": list(v)} for t, v in root]}
    return c


def stride(thigh, knee_back, knee_swing, arm, elbow, lean, lift_flight, twist, extra=None):
    """Contact of the right foot and the passing pose after it; the left half is their mirror."""
    extra = extra or {}
    contact = merge({
        "Hips": [0, -twist, 0], "Spine": [lean, 0, 0], "Chest": [lean * 0.3, twist * 1.5, 0],
        "Neck": [-lean * 0.6, 0, 0],
        "UpperLeg.R": [-thigh, 0, 0], "LowerLeg.R": [12, 0, 0], "Foot.R": [-8, 0, 0],
        "UpperLeg.L": [thigh * 0.8, 0, 0], "LowerLeg.L": [knee_back, 0, 0], "Foot.L": [25, 0, 0],
        "UpperArm.R": [arm, 0, 8], "LowerArm.R": [-elbow * 0.6, 0, 0],
        "UpperArm.L": [-arm, 0, -8], "LowerArm.L": [-elbow, 0, 0]}, extra)
    passing = merge({
        "Hips": [0, 0, 0], "Spine": [lean, 0, 0], "Chest": [lean * 0.3, 0, 0], "Neck": [-lean * 0.6, 0, 0],
        "UpperLeg.R": [4, 0, 0], "LowerLeg.R": [10, 0, 0], "Foot.R": [-2, 0, 0],
        "UpperLeg.L": [-thigh * 0.6, 0, 0], "LowerLeg.L": [knee_swing, 0, 0], "Foot.L": [15, 0, 0],
        "UpperArm.R": [0, 0, 8], "LowerArm.R": [-elbow * 0.8, 0, 0],
        "UpperArm.L": [0, 0, -8], "LowerArm.L": [-elbow * 0.8, 0, 0], "lift": lift_flight}, extra)
    return contact, passing


def cycle(length, contact, passing):
    return [(0.0, contact), (length * 0.25, passing), (length * 0.5, mirror(contact)),
            (length * 0.75, mirror(passing)), (length, contact)]


def pulse(length, poses):
    """Evenly spaced keys through the given poses."""
    n = len(poses) - 1
    return [(length * i / n, p) for i, p in enumerate(poses)]
