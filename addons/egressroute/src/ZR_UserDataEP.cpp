/*
 * Keeps a route's data as an array of 16-byte entries in the user-data record's memory handle.
 * Allocate sizes the handle from an entry count and stamps it with the data version and this
 * platform's sign. ConvertPlatform byte-swaps every entry once when the stored sign differs from
 * this platform's. Lookups walk the handle, which EntryCount derives from the handle's byte size,
 * and match entries by their pair of vertex ids.
 */
#include "ZR_UserDataEP.hpp"

#include "GSRoot/ByteOrder.hpp"
#include "ZR_Report.hpp"

namespace {

// EntryCount divides the handle's byte size by this, so a 64-byte handle holds 4 entries, and any
// trailing partial entry is not counted.
constexpr GSSize EntrySize = static_cast<GSSize>(sizeof(ZR_UserDataEP::Entry));

}  // namespace

GSErrCode ZR_UserDataEP::Allocate(Int32 entryCount)
{
    // The version and sign are stamped only when the handle was obtained; the base's error state
    // is answered either way.
    if (AllocateHandle(entryCount * EntrySize) == NoError) {
        record.dataVersion = DataVersion;
        record.platformSign = GS::ThisPlatformSign;
    }
    return error;
}

void ZR_UserDataEP::ConvertPlatform()
{
    if (record.dataHdl == nullptr)
        return;
    // Data of another version is left as stored, with an alert, rather than swapped with this
    // layout.
    if (record.dataVersion != DataVersion) {
        ZR_ReportAlert("Not handled new version!");
        return;
    }
    const UInt16 sign = record.platformSign;
    if (sign == GS::ThisPlatformSign)
        return;
    Entry* entries = Entries();
    for (Int32 i = 0; i < EntryCount(); ++i) {
        // Each field is swapped at its own width: the two 4-byte ids and the 8-byte value, which
        // matches the 16-byte entry with no padding.
        IVULong(sign, &entries[i].vertIdA);
        IVULong(sign, &entries[i].vertIdB);
        IVDouble(sign, &entries[i].value);
    }
    // Stamping the sign makes a second call return early instead of swapping the bytes back.
    record.platformSign = GS::ThisPlatformSign;
}

Int32 ZR_UserDataEP::EntryCount() const
{
    return record.dataHdl == nullptr ? 0 : static_cast<Int32>(BMhGetSize(record.dataHdl) / EntrySize);
}

ZR_UserDataEP::Entry* ZR_UserDataEP::Entries() const
{
    return record.dataHdl == nullptr ? nullptr : reinterpret_cast<Entry*>(*record.dataHdl);
}

ZR_UserDataEP::Entry ZR_UserDataEP::GetEntry(Int32 index) const
{
    // Without a handle, or outside it, the answer is an all-zero entry, the same shape as the
    // terminating entry.
    if (index < 0 || index >= EntryCount())
        return Entry{0, 0, 0.0};
    return Entries()[index];
}

void ZR_UserDataEP::SetEntry(UInt32 vertIdA, UInt32 vertIdB, double value, Int32 index)
{
    if (index < 0 || index >= EntryCount())
        return;
    Entries()[index] = Entry{vertIdA, vertIdB, value};
}

// The first match wins, so the pair (0, 0) always finds entry 0, the start-length entry, and never
// the terminator.
Int32 ZR_UserDataEP::FindEntry(UInt32 vertIdA, UInt32 vertIdB) const
{
    const Entry* entries = Entries();
    for (Int32 i = 0; i < EntryCount(); ++i)
        if (entries[i].vertIdA == vertIdA && entries[i].vertIdB == vertIdB)
            return i;
    return -1;
}

double ZR_UserDataEP::GetValue(UInt32 vertIdA, UInt32 vertIdB) const
{
    const Int32 index = FindEntry(vertIdA, vertIdB);
    return index < 0 ? 0.0 : Entries()[index].value;
}

void ZR_UserDataEP::SetValue(UInt32 vertIdA, UInt32 vertIdB, double value)
{
    const Int32 index = FindEntry(vertIdA, vertIdB);
    if (index >= 0)
        Entries()[index].value = value;
}
