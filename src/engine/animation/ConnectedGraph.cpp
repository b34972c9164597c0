/*
 * Walks the states depth-first from the default state along their transitions, marking each state
 * it reaches and each parameter that a reached state's blend or outgoing transitions read. Two
 * passes over the marks then throw for the first unreached state or, if there is none, the first
 * unread parameter.
 */
#include "engine/animation/ConnectedGraph.h"

#include <vector>

#include "engine/data/AssetError.h"

namespace engine {

void requireConnectedGraph(const AnimatorGraph& graph, const std::string& file) {
    const auto& states = graph.states();
    // Must come first: the default state's index is used on `reached` below, which is empty when
    // there are no states.
    if (states.empty()) throw AssetError(file, "states", "needs at least one state");
    std::vector<bool> reached(states.size(), false), read(graph.parameters().size(), false);
    std::vector<int> open{graph.defaultState()};
    reached[static_cast<std::size_t>(graph.defaultState())] = true;
    while (!open.empty()) {
        const AnimatorGraph::State& s = states[static_cast<std::size_t>(open.back())];
        const std::vector<const AnimatorGraph::Transition*>& leaving = graph.transitionsFrom(open.back());
        open.pop_back();
        // A negative index means the state reads no parameter on that axis.
        for (const int p : {s.xParameter, s.yParameter})
            if (p >= 0) read[static_cast<std::size_t>(p)] = true;
        for (const AnimatorGraph::Transition* t : leaving) {
            for (const auto& condition : t->conditions) read[static_cast<std::size_t>(condition.parameter)] = true;
            if (!reached[static_cast<std::size_t>(t->to)]) {
                // Marking on push rather than on pop puts a state on the stack at most once, so
                // cycles of transitions end.
                reached[static_cast<std::size_t>(t->to)] = true;
                open.push_back(t->to);
            }
        }
    }
    // The graph keeps states and parameters in the order of the file, so the indices name its fields.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (!reached[i])
            throw AssetError(file, "states[" + std::to_string(i) + "].name",
                             "no transition leads to \"" + states[i].name + "\" from the default state");
    for (std::size_t i = 0; i < read.size(); ++i)
        if (!read[i])
            throw AssetError(file, "parameters[" + std::to_string(i) + "].name",
                             "no transition or blend of a reachable state reads \"" + graph.parameters()[i].name +
                                 "\", so setting it changes nothing");
}

}  // namespace engine
