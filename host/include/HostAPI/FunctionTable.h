// The table of host functions that the host hands to an add-on, and the four entry points plus
// the resource module that the add-on hands back. Host functions are looked up by name; each
// takes the add-on's token first, which the API kit adds to every call.
#pragma once
#include <type_traits>
#include "GSRoot/GSTypes.hpp"
#include "HostAPI/HostRecords.h"

struct HostResourceModule;

// Opaque: the host's handle of one loaded add-on.
using HostAddOnToken = const void*;

struct HostFunctionEntry {
    const char* name;
    void* function;
};

struct HostFunctionTable {
    UInt32 count;
    const HostFunctionEntry* entries;
};

struct HostExportedFuncs {
    Int32 (*identify)(HostEnvirParams* envir);
    GSErrCode (*registerInterface)();
    GSErrCode (*initialize)();
    GSErrCode (*freeData)();
    const HostResourceModule* (*resources)();
};

// The type of a host function as the host implements it: the public signature with the token first.
template <typename F>
struct HostWithToken;
template <typename R, typename... Args>
struct HostWithToken<R (*)(Args...)> {
    using type = R (*)(HostAddOnToken, Args...);
};
template <typename F>
using HostWithToken_t = typename HostWithToken<F>::type;

extern "C" {
using SetImportedFuncAddrsProc = GSErrCode (*)(const HostFunctionTable* table, HostAddOnToken token);
using GetExportedFuncAddrsProc = GSErrCode (*)(HostExportedFuncs* funcs);
}
