// Element user data (one block per add-on and element) and element links.
#include <cstring>

#include "../FunctionRegistry.hpp"
#include "../HandleCopies.hpp"
#include "HostAPI/ElementData.h"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

// Gives the calling add-on only its own block on the element, keyed by AddOnKey, as a handle built
// from the stored bytes. The trailing UInt32 is not used.
GSErrCode GetUserData(HostAddOnToken token, const HostElementHeader* header, HostElementUserData* userData, UInt32)
{
    if (header == nullptr || userData == nullptr)
        return APIERR_BADPARS;
    const StoredElement* element = StateOf(token).Find(header->guid);
    if (element == nullptr)
        return APIERR_BADID;
    auto block = element->userData.find(AddOnKey(AddOnOf(token)));
    if (block == element->userData.end())
        return APIERR_NOUSERDATA;
    GSHandle data = HandleFromBytes(block->second.data);
    if (data == nullptr)
        return APIERR_MEMFULL;
    *userData = HostElementUserData{};
    userData->dataVersion = block->second.version;
    userData->platformSign = block->second.platformSign;
    userData->flags = block->second.flags;
    userData->dataHdl = data;
    return NoError;
}

// A null dataHdl removes the add-on's block, and succeeds even when there is none. Otherwise a new
// block replaces any earlier one.
GSErrCode SetUserData(HostAddOnToken token, const HostElementHeader* header, const HostElementUserData* userData)
{
    if (header == nullptr || userData == nullptr)
        return APIERR_BADPARS;
    StoredElement* element = StateOf(token).Find(header->guid);
    if (element == nullptr)
        return APIERR_BADID;
    std::string key = AddOnKey(AddOnOf(token));
    if (userData->dataHdl == nullptr) {
        element->userData.erase(key);
        return NoError;
    }
    UserDataBlock block;
    block.version = userData->dataVersion;
    block.platformSign = userData->platformSign;
    block.flags = userData->flags;
    // The handle's full size is the block's length. The bytes are copied into the block, so the
    // stored data does not refer to the add-on's handle.
    GSSize size = BMhGetSize(userData->dataHdl);
    block.data.assign(*userData->dataHdl, *userData->dataHdl + size);
    element->userData[key] = std::move(block);
    return NoError;
}

// A link is directed, and there is at most one for each (from, to) pair. Both ends must exist, and
// the flags are kept as given.
GSErrCode MakeLink(HostAddOnToken token, const GS::Guid& from, const GS::Guid& to, UInt32 flags)
{
    ProjectState& state = StateOf(token);
    if (state.Find(from) == nullptr || state.Find(to) == nullptr)
        return APIERR_BADID;
    if (state.FindLink(from, to) != nullptr)
        return APIERR_LINKEXIST;
    state.links.push_back({from, to, flags});
    return NoError;
}

// Only the link is looked up, so a link can be removed by its guids without either element being
// checked.
GSErrCode Unlink(HostAddOnToken token, const GS::Guid& from, const GS::Guid& to)
{
    ProjectState& state = StateOf(token);
    const Link* link = state.FindLink(from, to);
    if (link == nullptr)
        return APIERR_LINKNOTEXIST;
    // FindLink returns a pointer into links, so its distance from data() is the index to erase.
    state.links.erase(state.links.begin() + (link - state.links.data()));
    return NoError;
}

// Lists only the targets of links that start at from, in the order they were made, because erasing
// keeps the order. Links that end at from are left out. The array is cleared even when nothing is
// found.
GSErrCode GetLinks(HostAddOnToken token, const GS::Guid& from, GS::Array<GS::Guid>* linked)
{
    if (linked == nullptr)
        return APIERR_BADPARS;
    const ProjectState& state = StateOf(token);
    if (state.Find(from) == nullptr)
        return APIERR_BADID;
    linked->Clear();
    for (const Link& link : state.links)
        if (link.from == from)
            linked->Push(link.to);
    return NoError;
}

// The pair is directed: asking for (to, from) does not find a link made from from to to.
GSErrCode GetLinkFlags(HostAddOnToken token, const GS::Guid& from, const GS::Guid& to, UInt32* flags)
{
    if (flags == nullptr)
        return APIERR_BADPARS;
    const Link* link = StateOf(token).FindLink(from, to);
    if (link == nullptr)
        return APIERR_LINKNOTEXIST;
    *flags = link->flags;
    return NoError;
}

void RegisterElementData(FunctionRegistry& r)
{
    SIM_REGISTER(r, ACAPI_Element_GetUserData, GetUserData);
    SIM_REGISTER(r, ACAPI_Element_SetUserData, SetUserData);
    SIM_REGISTER(r, HostLinkElements, MakeLink);
    SIM_REGISTER(r, HostUnlinkElements, Unlink);
    SIM_REGISTER(r, HostGetElementLinks, GetLinks);
    SIM_REGISTER(r, HostGetLinkFlags, GetLinkFlags);
}

}  // namespace

const AreaRegistration elementDataFunctions(RegisterElementData);

}  // namespace sim::project
