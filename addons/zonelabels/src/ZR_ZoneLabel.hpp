// One zone label: where it stands in the section window and the zone's name and number.
#pragma once
#include <string_view>

#include "GSRoot/GSRoot.hpp"
#include "HostAPI/HostErrors.h"
#include "ZR_mAddOnData.hpp"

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
