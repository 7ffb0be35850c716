/*
 * Helpers behind prefsItem: which types carry a range, the byte width of one stored element,
 * building a zeroed value array for a type and count, and counting a list item's value names.
 * makePrefsValues picks the variant alternative by the type number itself, so the enum values and
 * the alternatives of prefsValueArray must stay in the same order.
 */
#include "prefs/PrefsItem.hpp"

namespace {

// Builds the alternative at index Type with size value-initialised elements; index 0 is monostate
// and gets no vector at all.
template <size_t Type>
prefsValueArray makeArray(USize size)
{
    using Values = std::variant_alternative_t<Type, prefsValueArray>;
    if constexpr (std::is_same_v<Values, std::monostate>)
        return std::monostate{};
    else
        return prefsValueArray(std::in_place_index<Type>, Values(size));
}

}  // namespace

bool prefsTypeHasLimits(UInt8 type)
{
    return type == prefsInt8 || type == prefsInt32 || type == prefsFloat || type == prefsDouble;
}

USize prefsElementSize(UInt8 type)
{
    switch (type) {
        case prefsBool: return 1;
        case prefsInt8: return 1;
        case prefsList: return 2;
        case prefsInt32: return 4;
        case prefsFloat: return 4;
        case prefsDouble: return 8;
        case prefsFloatPair: return 8;
        case prefsFloatTriple: return 12;
        case prefsVector2D: return 16;
        case prefsVector3D: return 24;
        default: return 0;
    }
}

prefsValueArray makePrefsValues(UInt8 type, UInt8 count)
{
    // Count values plus the default, plus minimum and maximum for ranged types: a double item with
    // count 4 gets 4 + 3 = 7 elements, while a list with count 4 gets 5.
    USize size = static_cast<USize>(count) + (prefsTypeHasLimits(type) ? 3 : 1);
    switch (type) {
        case prefsBool: return makeArray<prefsBool>(size);
        case prefsInt8: return makeArray<prefsInt8>(size);
        case prefsList: return makeArray<prefsList>(size);
        case prefsInt32: return makeArray<prefsInt32>(size);
        case prefsFloat: return makeArray<prefsFloat>(size);
        case prefsDouble: return makeArray<prefsDouble>(size);
        case prefsUniString: return makeArray<prefsUniString>(size);
        case prefsFloatPair: return makeArray<prefsFloatPair>(size);
        case prefsFloatTriple: return makeArray<prefsFloatTriple>(size);
        case prefsVector2D: return makeArray<prefsVector2D>(size);
        case prefsVector3D: return makeArray<prefsVector3D>(size);
        default: return std::monostate{};
    }
}

int prefsValueNameCount(const prefsItem& item)
{
    int count = 0;
    if (item.valueNames != nullptr)
        while (count < 255 && item.valueNames[count] != nullptr)
            ++count;
    return count;
}
