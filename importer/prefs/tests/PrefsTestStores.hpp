// Stores the preference tests share: one with an item of every type, and helpers to fill and
// compare values.
#pragma once
#include <cstring>
#include <string>

#include "prefs/ImporterPrefs.hpp"
#include "prefs/PrefsBlock.hpp"

namespace prefstest {

inline const char* const colourNames[] = {"red", "green", "blue", nullptr};

// An item of every type (count 2 for the numbers, 1 for the rest) on a dialog of its own.
class allTypesStore final : public archiCad::prefsClass {
public:
    explicit allTypesStore(UInt8 storageMode = prefsInAddOnPreferences, Int16 elementIndex = 0,
                           const char* elementGuid = "")
    {
        initPrefsStore(storageMode, elementIndex, elementGuid);
    }

    // Declares twelve items, numbered 100 to 111, all on testDialog; six of them go through
    // addPrefsItem without a default, and the button at 100 has no name, which allValues shows as
    // "(button)".
    void declareItems() override
    {
        dialogIdHolder* dialog = &testDialog;
        // These flags are shared by every item but the button, which gets its own with
        // dialogKindButton.
        const UInt8 flags = prefsDialogFlags(false, dialogKindControl, false);
        declarePrefsButton(100, dialog, prefsDialogFlags(false, dialogKindButton, false));
        declarePrefsBool(101, "aBool", dialog, flags, true, -1, 2);
        addPrefsItem(102, prefsInt8, "anInt8", dialog, flags, 2, -1);
        declarePrefsList(103, "aList", dialog, flags, 2, colourNames, -1, 2);
        declarePrefsInt(104, "anInt32", dialog, flags, -7, -100, 100, -1, 2);
        addPrefsItem(105, prefsFloat, "aFloat", dialog, flags, 2, -1);
        declarePrefsDouble(106, "aDouble", dialog, flags, 2.5, 0.0, 10.0, -1, 2);
        declarePrefsString(107, "aString", dialog, flags, "plain", -1, 2);
        addPrefsItem(108, prefsFloatPair, "aFloatPair", dialog, flags, 1, -1);
        addPrefsItem(109, prefsFloatTriple, "aFloatTriple", dialog, flags, 1, -1);
        addPrefsItem(110, prefsVector2D, "aVector2D", dialog, flags, 1, -1);
        addPrefsItem(111, prefsVector3D, "aVector3D", dialog, flags, 1, -1);
    }

    dialogIdHolder testDialog{9000, 9000};
};

// Gives every named item of the store values unlike its defaults (texts with non-ASCII letters).
inline void fillWithOtherValues(archiCad::prefsClass& store)
{
    // Numbers the items from 1, so that k = n * 3 + e differs between items and between the
    // elements of one item.
    int n = 0;
    for (prefsItem& item : store.items()) {
        ++n;
        std::visit(
            [&](auto& values) {
                using Values = std::decay_t<decltype(values)>;
                for (USize e = 0; e < item.count; ++e) {
                    // For example, the third item's second element gets k = 3 * 3 + 1 = 10, so an
                    // Int32 becomes 70010, a float 10.25 and a string ends in "10".
                    auto k = static_cast<int>(n * 3 + e);
                    // The UInt8 and Int16 cases read the entry at index item.count, just past the
                    // values, and pick the value it is not: 0 or 1 for UInt8, and 1 or 2 for
                    // Int16.
                    if constexpr (std::is_same_v<Values, std::vector<UInt8>>)
                        values[e] = values[item.count] ? 0 : 1;
                    else if constexpr (std::is_same_v<Values, std::vector<Int8>>)
                        values[e] = static_cast<Int8>(-k);
                    else if constexpr (std::is_same_v<Values, std::vector<Int16>>)
                        values[e] = static_cast<Int16>(values[item.count] == 1 ? 2 : 1);
                    else if constexpr (std::is_same_v<Values, std::vector<Int32>>)
                        values[e] = 70000 + k;
                    else if constexpr (std::is_same_v<Values, std::vector<float>>)
                        values[e] = 0.25f + static_cast<float>(k);
                    else if constexpr (std::is_same_v<Values, std::vector<double>>)
                        values[e] = 1.0 / 3.0 + k;
                    else if constexpr (std::is_same_v<Values, std::vector<GS::UniString>>)
                        values[e] = GS::UniString("Gr\xC3\xBC\xC3\x9F" "e \xE6\xA8\xA1\xE5\x9E\x8B \xF0\x9F\x8F\xA0 ") +
                                    GS::UniString(std::to_string(k));
                    else if constexpr (std::is_same_v<Values, std::vector<floatPair>>)
                        values[e] = floatPair{{1.5f, -2.5f}};
                    else if constexpr (std::is_same_v<Values, std::vector<floatTriple>>)
                        values[e] = floatTriple{{0.5f, 0.25f, 1.0f}};
                    else if constexpr (std::is_same_v<Values, std::vector<vector2D>>)
                        values[e] = vector2D{3.25, -4.5};
                    else if constexpr (std::is_same_v<Values, std::vector<vector3D>>)
                        values[e] = vector3D::make(1e-9, 2e9, -3.0);
                }
            },
            item.data);
    }
}

// The item's values (not the default or limits) as comparable text.
inline std::string valuesText(const prefsItem& item)
{
    // Strings are compared as UTF-8 text, each followed by '|'; any other type is compared as the
    // raw bytes of its first count elements, and the monostate of a button gives empty text.
    std::string text;
    std::visit(
        [&](const auto& values) {
            using Values = std::decay_t<decltype(values)>;
            if constexpr (std::is_same_v<Values, std::vector<GS::UniString>>) {
                for (USize e = 0; e < item.count; ++e)
                    text += values[e].ToUtf8() + "|";
            } else if constexpr (!std::is_same_v<Values, std::monostate>) {
                // The bytes are compared exactly, so two values match only when their stored bits
                // do, in this machine's byte order.
                const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
                for (USize b = 0; b < sizeof(typename Values::value_type) * item.count; ++b)
                    text += std::to_string(bytes[b]) + ",";
            }
        },
        item.data);
    return text;
}

// The values of every item, item by item.
inline std::vector<std::string> allValues(const archiCad::prefsClass& store)
{
    std::vector<std::string> all;
    // Each entry is the item's name, or "(button)" when it has none, then '=' and its values text,
    // in the store's item order.
    for (const prefsItem& item : store.items())
        all.push_back(std::string(item.name != nullptr ? item.name : "(button)") + "=" + valuesText(item));
    return all;
}

inline std::vector<char> blockOf(const archiCad::prefsClass& store)
{
    // The first call with a null buffer only sizes the block, and the second writes it into the
    // vector allocated to that size.
    std::vector<char> block(writePrefsBlock(store, nullptr));
    writePrefsBlock(store, block.data());
    return block;
}

// One record of a block: where it starts, its length taken from its header, and the text that
// follows the header.
struct recordSpan {
    USize offset;
    USize length;
    std::string name;
};

// The records of a block written on this machine.
inline std::vector<recordSpan> recordsOf(const std::vector<char>& block)
{
    std::vector<recordSpan> spans;
    USize offset = 0;
    // Stops when no more than a header's worth of bytes remains; the length is the record's first
    // four bytes, copied in this machine's byte order, and the name is read up to its terminating
    // zero just past the header.
    while (block.size() - offset > prefsRecordHeaderSize) {
        UInt32 length;
        std::memcpy(&length, block.data() + offset, 4);
        spans.push_back({offset, length, std::string(block.data() + offset + prefsRecordHeaderSize)});
        // Each record's stored length carries the walk to the next one.
        offset += length;
    }
    return spans;
}

}  // namespace prefstest
