// One zone label: where it stands in the section window and the zone's name and number.
#pragma once
#include <new>
#include <string_view>

#include "GSRoot/GSRoot.hpp"
#include "HostAPI/HostErrors.h"
#include "ZR_mAddOnData.hpp"

// Points and labels closer than this in both x and y are the same.
constexpr double ZR_SameTolerance = 1e-5;

class ZR_ZoneLabel {
public:
    double x = 0.0;       // along the section line
    double y = 0.0;       // the zone's base level
    char name[256] = {};  // narrow text of the host's default character code
    char number[32] = {};

    // Sets y to the level and the texts from the zone's UTF-16 name and number; a text longer than
    // its field is cut at the last whole character that fits.
    void SetTexts(std::u16string_view zoneName, std::u16string_view zoneNumber, double level);

    // Creates the label's text element in the current database and attaches the label tag to it.
    // Answers 0 also when the preferences show nothing.
    GSErrCode CreateText(const RoomtagSettings& prefs) const;
};

// x and y both within ZR_SameTolerance.
bool ZR_IsSamePlace(double x1, double y1, double x2, double y2);

// Appends the item unless the list already holds one at the same place; APIERR_MEMFULL (the list
// unchanged) when there is no memory for it. Item needs public x and y.
template <typename Item>
GSErrCode ZR_AddUnique(GS::Array<Item>& list, const Item& item)
{
    for (const Item& held : list)
        if (ZR_IsSamePlace(held.x, held.y, item.x, item.y))
            return NoError;
    try {
        list.Push(item);
    } catch (const std::bad_alloc&) {
        return APIERR_MEMFULL;
    } catch (const GS::OutOfMemoryException&) {
        return APIERR_MEMFULL;
    }
    return NoError;
}
