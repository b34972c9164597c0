import json


def dump(doc, path):
    """One key, event, state or transition a line, so the file reads and diffs like hand-kept data."""
    def inline(v):
        return json.dumps(v, separators=(", ", ": "))

    out = ["{"]
    sections = []
    for key, value in doc.items():
        if key == "clips":
            lines = []
            for c in value:
                head = {k: v for k, v in c.items() if k not in ("events", "bones", "rootMotion")}
                parts = ["    {" + inline(head)[1:-1]]
                if "events" in c:
                    parts.append('     "events": [\n' + ",\n".join("       " + inline(e) for e in c["events"]) + "]")
                if "rootMotion" in c:
                    parts.append('     "rootMotion": ' + inline(c["rootMotion"]))
                bones = []
                for b, keys in c["bones"].items():
                    bones.append('       "' + b + '": [' + ",\n         ".join(inline(k) for k in keys) + "]")
                parts.append('     "bones": {\n' + ",\n".join(bones) + "}}")
                lines.append(",\n".join(parts))
            sections.append('  "clips": [\n' + ",\n".join(lines) + "\n  ]")
        elif isinstance(value, list):
            sections.append('  "' + key + '": [\n' + ",\n".join("    " + inline(v) for v in value) + "\n  ]")
        else:
            sections.append('  "' + key + '": ' + inline(value))
    out.append(",\n".join(sections))
    out.append("}")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    json.load(open(path))
