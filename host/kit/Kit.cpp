// The two functions a deliverable exports, and the table of host functions it keeps.
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "HostAPI/FunctionTable.h"
#include "HostAPI/HostAPI.h"
#include "KitCall.hpp"

namespace kit {
namespace {

// Shared state of the kit: the token and a map from function name to host address. The keys are
// string_views, so they stay valid only while the host's name strings live; SetImportedFuncAddrs
// empties and refills the map.
struct State {
    HostAddOnToken token = nullptr;
    std::unordered_map<std::string_view, void*> functions;
};

State& TheState()
{
    // Built on first use, so a Lookup before SetImportedFuncAddrs finds an empty map and answers
    // null.
    static State state;
    return state;
}

const HostResourceModule* ResourcesEntry() { return &AddOnResources(); }

}  // namespace

HostAddOnToken Token() { return TheState().token; }

void* Lookup(const char* name)
{
    const auto& functions = TheState().functions;
    // The const char* becomes a string_view of its characters, so the lookup compares the text of
    // the names, not their pointers.
    auto found = functions.find(name);
    return found == functions.end() ? nullptr : found->second;
}

}  // namespace kit

extern "C" {

__attribute__((visibility("default"))) GSErrCode SetImportedFuncAddrs(const HostFunctionTable* table,
                                                                         HostAddOnToken token)
{
    auto& state = kit::TheState();
    // Clearing first keeps no entry from an earlier table; with a null table the map stays empty
    // and every wrapper answers its fallback.
    state.functions.clear();
    state.token = token;
    if (table == nullptr)
        return NoError;
    for (UInt32 i = 0; i < table->count; ++i) {
        const HostFunctionEntry& entry = table->entries[i];
        // Entries with a null name or function are skipped; when a name repeats, the later entry
        // overwrites the earlier one.
        if (entry.name != nullptr && entry.function != nullptr)
            state.functions[entry.name] = entry.function;  // names point into the host's static table
    }
    return NoError;
}

__attribute__((visibility("default"))) GSErrCode GetExportedFuncAddrs(HostExportedFuncs* funcs)
{
    if (funcs == nullptr)
        return APIERR_BADPARS;
    funcs->identify = &AddOnIdentify;
    funcs->registerInterface = &AddOnRegister;
    funcs->initialize = &AddOnStart;
    funcs->freeData = &AddOnRelease;
    funcs->resources = &kit::ResourcesEntry;
    return NoError;
}
}

GS::UniString RSGetIndString(Int16 listId, Int32 index)
{
    const std::string* text = AddOnResources().FindString(listId, index);
    return text == nullptr ? GS::UniString() : GS::UniString(*text);
}

bool RSGetIndStringUtf8(char* buffer, USize size, Int16 listId, Int32 index)
{
    if (buffer == nullptr || size == 0)
        return false;
    // A missing string still leaves an empty, terminated buffer.
    buffer[0] = '\0';
    const std::string* text = AddOnResources().FindString(listId, index);
    if (text == nullptr)
        return false;
    // Cut at a character boundary so the buffer never ends inside a UTF-8 sequence.
    size_t length = std::min(text->size(), size - 1);
    // Steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx). Example: "aé"
    // is 61 C3 A9 and size is 3, so length starts at min(3, 2) = 2; byte 2 is A9, a continuation,
    // so length becomes 1 and the buffer holds "a".
    while (length > 0 && length < text->size() && (static_cast<unsigned char>((*text)[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return true;
}
