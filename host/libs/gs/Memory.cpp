/*
 * Builds handle and pointer allocation on malloc and records every live block in one process-wide
 * ledger guarded by a mutex. A handle is the address of a record's data field, so resizing moves
 * the data while the handle itself stays valid. The kill functions free only blocks the ledger
 * knows, count any other block as a bad free and null the caller's variable either way. The
 * MemoryLedger functions let tests read the counts and make the next allocations or resizes fail.
 */
#include "GSRoot/Memory.hpp"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "GSRoot/MemoryLedger.hpp"
#include "HostAPI/HostErrors.h"

namespace {

// A handle points at a master pointer; the master pointer and the block size live in one record.
struct HandleRecord {
    char* data;
    GSSize size;
};

struct Ledger {
    std::mutex lock;
    // Live handles, keyed by the handle value, and live pointers with the size the caller asked
    // for.
    std::unordered_set<const void*> handles;
    std::unordered_map<const void*, GSSize> pointers;
    Int64 badFrees = 0;
    // The number of upcoming allocations or resizes that fail; each attempt uses one up, whether
    // or not it would have succeeded.
    int failCount = 0;

    bool TakeFailure()
    {
        if (failCount > 0) {
            --failCount;
            return true;
        }
        return false;
    }
};

Ledger& TheLedger()
{
    static Ledger* ledger = new Ledger;  // never destroyed: frees may come during process exit
    return *ledger;
}

GSHandle MakeHandle(GSSize size, bool clear)
{
    if (size < 0)
        return nullptr;
    Ledger& ledger = TheLedger();
    std::lock_guard guard(ledger.lock);
    if (ledger.TakeFailure())
        return nullptr;
    auto* record = static_cast<HandleRecord*>(std::malloc(sizeof(HandleRecord)));
    if (record == nullptr)
        return nullptr;
    // A zero size still allocates one byte so the block has a real address, while the recorded
    // size stays 0.
    record->data = static_cast<char*>(clear ? std::calloc(size > 0 ? size : 1, 1) : std::malloc(size > 0 ? size : 1));
    if (record->data == nullptr) {
        std::free(record);
        return nullptr;
    }
    record->size = size;
    // The handle is the address of the data field, so callers reach the block as *handle.
    GSHandle handle = &record->data;
    ledger.handles.insert(handle);
    return handle;
}

GSPtr MakePointer(GSSize size, bool clear)
{
    if (size < 0)
        return nullptr;
    Ledger& ledger = TheLedger();
    std::lock_guard guard(ledger.lock);
    if (ledger.TakeFailure())
        return nullptr;
    auto* ptr = static_cast<char*>(clear ? std::calloc(size > 0 ? size : 1, 1) : std::malloc(size > 0 ? size : 1));
    if (ptr != nullptr)
        ledger.pointers.emplace(ptr, size);
    return ptr;
}

HandleRecord* RecordOf(GSConstHandle handle)
{
    // data is the first member, so the handle is the record's address.
    return reinterpret_cast<HandleRecord*>(const_cast<char**>(handle));
}

bool IsLiveHandle(GSConstHandle handle)
{
    Ledger& ledger = TheLedger();
    std::lock_guard guard(ledger.lock);
    return ledger.handles.count(handle) != 0;
}

}  // namespace

extern "C" {

GSHandle BMhAll(GSSize size) { return MakeHandle(size, false); }
GSHandle BMhAllClear(GSSize size) { return MakeHandle(size, true); }

GSSize BMhGetSize(GSConstHandle handle)
{
    if (handle == nullptr || !IsLiveHandle(handle))
        return 0;
    return RecordOf(handle)->size;
}

GSErrCode BMhSetSize(GSHandle handle, GSSize newSize)
{
    if (handle == nullptr || newSize < 0 || !IsLiveHandle(handle))
        return APIERR_BADPARS;
    HandleRecord* record = RecordOf(handle);
    {
        Ledger& ledger = TheLedger();
        std::lock_guard guard(ledger.lock);
        if (ledger.TakeFailure())
            return APIERR_MEMFULL;
    }
    char* grown = static_cast<char*>(std::realloc(record->data, newSize > 0 ? newSize : 1));
    if (grown == nullptr)
        return APIERR_MEMFULL;
    // Growing from 4 to 10 bytes clears bytes 4 to 9, so added space reads as zero for plain and
    // clear handles alike.
    if (newSize > record->size)
        std::memset(grown + record->size, 0, newSize - record->size);
    record->data = grown;
    record->size = newSize;
    return NoError;
}

void BMhKill(GSHandle* handle)
{
    if (handle == nullptr || *handle == nullptr)
        return;
    Ledger& ledger = TheLedger();
    {
        std::lock_guard guard(ledger.lock);
        // Only the ledger lookup runs under the lock; the frees below run after the lock is
        // released.
        if (ledger.handles.erase(*handle) == 0) {
            ++ledger.badFrees;
            *handle = nullptr;
            return;
        }
    }
    HandleRecord* record = RecordOf(*handle);
    std::free(record->data);
    std::free(record);
    *handle = nullptr;
}

GSPtr BMpAll(GSSize size) { return MakePointer(size, false); }
GSPtr BMpAllClear(GSSize size) { return MakePointer(size, true); }

GSSize BMpGetSize(GSConstPtr ptr)
{
    Ledger& ledger = TheLedger();
    std::lock_guard guard(ledger.lock);
    auto found = ledger.pointers.find(ptr);
    // An unknown pointer and a zero-size block both answer 0.
    return found == ledger.pointers.end() ? 0 : found->second;
}

void BMpKill(GSPtr* ptr)
{
    if (ptr == nullptr || *ptr == nullptr)
        return;
    Ledger& ledger = TheLedger();
    {
        std::lock_guard guard(ledger.lock);
        if (ledger.pointers.erase(*ptr) == 0) {
            ++ledger.badFrees;
            *ptr = nullptr;
            return;
        }
    }
    std::free(*ptr);
    *ptr = nullptr;
}

GSErrCode BMPtrToHandle(const void* ptr, GSHandle* handle, GSSize size)
{
    // A null source is allowed only with a zero size, which makes an empty handle.
    if (handle == nullptr || size < 0 || (ptr == nullptr && size > 0))
        return APIERR_BADPARS;
    *handle = BMhAll(size);
    if (*handle == nullptr)
        return APIERR_MEMFULL;
    if (size > 0)
        std::memcpy(**handle, ptr, size);
    return NoError;
}

GSErrCode BMHandleToHandle(GSConstHandle source, GSHandle* copy)
{
    if (source == nullptr || copy == nullptr || !IsLiveHandle(source))
        return APIERR_BADPARS;
    // The copy takes the size recorded in the source's record.
    return BMPtrToHandle(*source, copy, BMhGetSize(source));
}

}  // extern "C"

namespace GS::MemoryLedger {

Counts Current()
{
    Ledger& ledger = TheLedger();
    std::lock_guard guard(ledger.lock);
    // Gives the numbers of live handles and pointers, plus the bad frees since the last
    // ResetFaults.
    return Counts{static_cast<Int64>(ledger.handles.size()), static_cast<Int64>(ledger.pointers.size()), ledger.badFrees};
}

void FailNextAllocations(int count)
{
    Ledger& ledger = TheLedger();
    std::lock_guard guard(ledger.lock);
    // Replaces any count still pending rather than adding to it.
    ledger.failCount = count;
}

void ResetFaults()
{
    Ledger& ledger = TheLedger();
    std::lock_guard guard(ledger.lock);
    ledger.badFrees = 0;
    ledger.failCount = 0;
}

}  // namespace GS::MemoryLedger
