// One typed preference item: its id and key name, its value array and the dialog item it shows in.
#pragma once
#include <variant>
#include <vector>

#include "GSRoot/GSRoot.hpp"
#include "base/DialogIds.hpp"
#include "base/GeometryTypes.hpp"

// Item types; the number is also the index of the type's alternative in prefsValueArray.
enum prefsItemType : UInt8 {
    prefsButton = 0,
    prefsBool = 1,
    prefsInt8 = 2,
    prefsList = 3,
    prefsInt32 = 4,
    prefsFloat = 5,
    prefsDouble = 6,
    prefsUniString = 7,
    prefsFloatPair = 8,
    prefsFloatTriple = 9,
    prefsVector2D = 10,
    prefsVector3D = 11,
};
constexpr UInt8 prefsTypeCount = 12;

// Values of an item: count values, then the default, then (int8, Int32, float and double) the
// minimum and the maximum. A bool is one byte 0 or 1; a list value counts from 1.
using prefsValueArray =
    std::variant<std::monostate, std::vector<UInt8>, std::vector<Int8>, std::vector<Int16>, std::vector<Int32>,
                 std::vector<float>, std::vector<double>, std::vector<GS::UniString>, std::vector<floatPair>,
                 std::vector<floatTriple>, std::vector<vector2D>, std::vector<vector3D>>;

// Bit 0 of an item's flags: a setter was called on it since the store was built.
constexpr UInt16 prefsItemSetFlag = 0x0001;

struct prefsItem {
    Int16 id = 0;
    UInt8 type = prefsButton;
    UInt16 flags = 0;
    UInt8 dialogKind = 0;
    UInt8 labelsBefore = 0;
    UInt8 itemsAfter = 0;
    const char* name = nullptr;  // static text; none for buttons
    prefsValueArray data;
    dialogIdHolder* dialog = nullptr;
    UInt16 dialogItem = 0;
    Int16 indexKey = -1;  // id of the list item that selects the element for element -1
    UInt8 count = 1;
    const char* const* valueNames = nullptr;  // list items: names of values 1, 2 ..., null-ended
    Int16 subItem = 0;                        // which of the item's dialog items changed last
};

// Does the type keep a minimum and a maximum after the default?
bool prefsTypeHasLimits(UInt8 type);
// Bytes of one stored element of the type (0 for the button and for text).
USize prefsElementSize(UInt8 type);
// The value array of a type for `count` values, all zero (empty texts).
prefsValueArray makePrefsValues(UInt8 type, UInt8 count);
// The number of names of a list item (at most 255).
int prefsValueNameCount(const prefsItem& item);
