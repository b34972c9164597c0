// A player's animation state machine, assets/animation/fieldplayer.json and goalkeeper.json, with
// the check the game makes on both before play.
#include "FuzzInput.h"
#include "engine/animation/AnimatorGraphLoader.h"
#include "engine/animation/ConnectedGraph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = "fieldplayer.json";
    fuzz::expectLoadOrAssetError(name, [&] {
        const auto graph = engine::AnimatorGraphLoader::fromText(fuzz::text(data, size), name);
        engine::requireConnectedGraph(*graph, name);
        const int states = static_cast<int>(graph->states().size());
        fuzz::check(graph->defaultState() >= 0 && graph->defaultState() < states, "a default state that is none");
        for (const auto& s : graph->states())
            for (const auto& m : s.motions)
                fuzz::check(m.clip >= 0 && m.clip < static_cast<int>(graph->clips().size()), "a motion of no clip");
    });
    return 0;
}
