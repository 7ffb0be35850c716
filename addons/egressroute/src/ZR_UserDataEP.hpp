// The route data on an escape-route polyline: its connected start length and the height
// difference of each section, keyed by the vertex ids of the section's two ends so that the values
// follow their sections through edits of the polyline.
//
// Entries of 16 bytes: entry 0 is (0, 0, start length), entry i is (id of vertex i, id of vertex
// i + 1, height difference of section i), the last entry (0, 0, 0.0).
#pragma once
#include <cstddef>

#include "ZR_UserData.hpp"

class ZR_UserDataEP : public ZR_UserData {
public:
    struct Entry {
        UInt32 vertIdA;
        UInt32 vertIdB;
        double value;
    };

    static constexpr Int16 DataVersion = 1;

    ZR_UserDataEP() = default;
    ~ZR_UserDataEP() = default;

    // A cleared handle for that many entries, with data version 1 and this system's platform sign.
    GSErrCode Allocate(Int32 entryCount) override;
    // Brings data written on a machine of the other byte order into this one's.
    void ConvertPlatform() override;

    // Writes the entry at the index (nothing without a handle or outside it).
    void SetEntry(UInt32 vertIdA, UInt32 vertIdB, double value, Int32 index);
    // The index of the first entry with the pair, -1 when there is none.
    Int32 FindEntry(UInt32 vertIdA, UInt32 vertIdB) const;
    // The value of the pair, 0.0 when there is none.
    double GetValue(UInt32 vertIdA, UInt32 vertIdB) const;
    // Changes the value of the pair's entry; a pair that is not stored is not added.
    void SetValue(UInt32 vertIdA, UInt32 vertIdB, double value);

    Int32 EntryCount() const;
    // The entry at the index (the caller keeps it below EntryCount).
    Entry GetEntry(Int32 index) const;

private:
    Entry* Entries() const;
};
static_assert(sizeof(ZR_UserDataEP::Entry) == 16);
static_assert(offsetof(ZR_UserDataEP::Entry, value) == 8);
