// The common frame of the DG functions on one item: find the item, check that the call fits its
// kind (else a fault and the fallback answer), then act.
#pragma once
#include "Registry.hpp"

namespace DG::detail {

template <typename R, typename F>
R OnItem(const char* caller, short dialId, short item, KindSet kinds, R fallback, F act)
{
    ItemState* state = ItemFor(caller, dialId, item, kinds);
    return state == nullptr ? fallback : act(*state);
}

template <typename F>
void OnItem(const char* caller, short dialId, short item, KindSet kinds, F act)
{
    if (ItemState* state = ItemFor(caller, dialId, item, kinds))
        act(*state);
}

}  // namespace DG::detail
