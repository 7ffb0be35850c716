// Walks over the nodes below a node, depth first and children in order (each node before its
// children), with an explicit stack: a scene may nest its nodes as deeply as its file allows, far
// deeper than calls may nest.
#pragma once
#include <vector>

#include "FbxScene.hpp"

// Every node below `top`: enter(node, its parent's state) answers the node's state, which its
// children are entered with; leave(node, state) comes once all below it were walked. `top`'s
// state is `topState`; `top` itself is neither entered nor left.
template <class State, class Enter, class Leave>
void walkNodesBelow(FbxNode& top, State topState, Enter enter, Leave leave)
{
    struct level {
        FbxNode* node;
        int nextChild;
        State state;
    };
    std::vector<level> path{{&top, 0, topState}};
    while (!path.empty()) {
        level& current = path.back();
        if (current.nextChild < current.node->GetChildCount()) {
            FbxNode* child = current.node->GetChild(current.nextChild++);
            State childState = enter(*child, current.state);
            path.push_back({child, 0, childState});
            continue;
        }
        if (path.size() > 1) {
            leave(*current.node, current.state);
        }
        path.pop_back();
    }
}

// visit(node) for every node below `top`, in the same order.
template <class Visit>
void forEachNodeBelow(FbxNode& top, Visit visit)
{
    walkNodesBelow(
        top, 0,
        [&](FbxNode& node, int) {
            visit(node);
            return 0;
        },
        [](FbxNode&, int) {});
}
