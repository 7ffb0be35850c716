// Appending to Roomtag's lists of points, segments and labels without letting a failed
// allocation escape, and the "add unique" of points and labels.
#pragma once
#include <new>

#include "GSRoot/GSRoot.hpp"
#include "HostAPI/HostErrors.h"

// Points and labels closer than this in both x and y are the same.
constexpr double ZR_SameTolerance = 1e-5;

// x and y both within ZR_SameTolerance.
bool ZR_IsSamePlace(double x1, double y1, double x2, double y2);

// Appends the item; APIERR_MEMFULL (the list unchanged) when there is no memory for it.
template <typename Item>
GSErrCode ZR_TryPush(GS::Array<Item>& list, const Item& item)
{
    try {
        list.Push(item);
    } catch (const std::bad_alloc&) {
        return APIERR_MEMFULL;
    } catch (const GS::OutOfMemoryException&) {
        return APIERR_MEMFULL;
    }
    return NoError;
}

// Appends the item unless the list already holds one at the same place (Item has x and y).
template <typename Item>
GSErrCode ZR_AddUnique(GS::Array<Item>& list, const Item& item)
{
    for (const Item& held : list)
        if (ZR_IsSamePlace(held.x, held.y, item.x, item.y))
            return NoError;
    return ZR_TryPush(list, item);
}
