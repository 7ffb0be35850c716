// Stories ('GSTO'), databases ('GDAT', 'CDAT', 'DRDB'), the toolbox ('STBX') and the length of a
// text line ('GTLL').
#include <algorithm>
#include <cstring>

#include "../FunctionRegistry.hpp"
#include "HostAPI/Databases.h"
#include "HostAPI/Stories.h"
#include "HostAPI/TextLines.h"
#include "HostAPI/Toolbox.h"
#include "ProjectArea.hpp"
#include "TextLineLength.hpp"

namespace sim::project {
namespace {

// The project state reached through the add-on's host; every handler below reads or writes it.
ProjectState& ProjectStateOf(AddOn& addOn) { return Project(*addOn.host).State(); }

// Answers 'GSTO': clears the caller's info, then builds a zero-filled handle with one
// HostStoryType per story in stored order and sets the first, last and current story indices; the
// handle is placed in info->data and not freed here.
GSErrCode StorySettings(AddOn& addOn, void* p1, void*, void*)
{
    auto* info = static_cast<HostStoryInfo*>(p1);
    if (info == nullptr)
        return APIERR_BADPARS;
    *info = HostStoryInfo{};
    const ProjectState& state = ProjectStateOf(addOn);
    GSHandle data = BMhAllClear(static_cast<GSSize>(state.stories.size() * sizeof(HostStoryType)));
    if (data == nullptr)
        return APIERR_MEMFULL;
    auto* records = reinterpret_cast<HostStoryType*>(*data);
    for (size_t i = 0; i < state.stories.size(); ++i) {
        records[i].index = state.stories[i].index;
        records[i].level = state.stories[i].level;
        // Copies at most size minus one characters into a buffer zeroed by BMhAllClear, so each
        // name keeps a terminating zero even when it is cut short.
        std::strncpy(records[i].name, state.stories[i].name.c_str(), sizeof records[i].name - 1);
    }
    info->firstStory = state.stories.front().index;
    info->lastStory = state.stories.back().index;
    info->actStory = state.currentStory;
    info->data = reinterpret_cast<HostStoryType**>(data);
    return NoError;
}

// The section number (from 1) of a cut plane: its place among the cut planes.
Int32 SectionNumber(const ProjectState& state, const GS::Guid& cutPlane)
{
    // Only cut planes are counted, in creation order: order [wall, cut A, slab, cut B] gives cut B
    // the number 2, and a guid that is not found answers 0.
    Int32 number = 0;
    for (const GS::Guid& guid : state.order) {
        if (state.elements.at(guid).Type() != HostCutPlaneID)
            continue;
        ++number;
        if (guid == cutPlane)
            return number;
    }
    return 0;
}

GSErrCode CurrentDatabase(AddOn& addOn, void* p1, void*, void*)
{
    auto* info = static_cast<HostDatabaseInfo*>(p1);
    if (info == nullptr)
        return APIERR_BADPARS;
    const ProjectState& state = ProjectStateOf(addOn);
    *info = HostDatabaseInfo{};
    info->typeID = state.currentDatabase.type;
    info->elemGuid = state.currentDatabase.element;
    std::u16string title = u"Floor Plan";
    // The floor plan keeps its fixed title; a section window is titled by its cut plane's number,
    // such as "Section 2".
    if (state.currentDatabase.type == HostSectionDatabase) {
        info->index = SectionNumber(state, state.currentDatabase.element);
        title = GS::UniString("Section " + std::to_string(info->index)).Utf16();
    }
    std::copy(title.begin(), title.end(), info->title);
    return NoError;
}

GSErrCode ChangeDatabase(AddOn& addOn, void* p1, void*, void*)
{
    const auto* info = static_cast<const HostDatabaseInfo*>(p1);
    if (info == nullptr)
        return APIERR_BADPARS;
    ProjectState& state = ProjectStateOf(addOn);
    // The floor plan needs no element, so the given guid is ignored and the reference is reset to
    // its default.
    if (info->typeID == HostFloorPlanDatabase) {
        state.currentDatabase = DatabaseRef{};
        return NoError;
    }
    const StoredElement* cutPlane = state.Find(info->elemGuid);
    // Any other database type, or a guid that is missing or not a cut plane, is refused with
    // APIERR_BADDATABASE and leaves the current database unchanged.
    if (info->typeID != HostSectionDatabase || cutPlane == nullptr || cutPlane->Type() != HostCutPlaneID)
        return APIERR_BADDATABASE;
    state.currentDatabase = DatabaseRef{HostSectionDatabase, info->elemGuid};
    return NoError;
}

GSErrCode Redraw(AddOn& addOn, void*, void*, void*)
{
    // Only counts and logs the redraw; the project state is not changed.
    Project(*addOn.host).CountRedraw();
    addOn.host->Log().Add("[redraw]");
    return NoError;
}

GSErrCode SelectTool(AddOn& addOn, void* p1, void*, void*)
{
    const auto* item = static_cast<const HostToolBoxItem*>(p1);
    // Only type IDs from HostWallID through HostLastElemTypeID are accepted as tools.
    if (item == nullptr || item->typeID < HostWallID || item->typeID > HostLastElemTypeID)
        return APIERR_BADPARS;
    ProjectStateOf(addOn).currentTool = *item;
    addOn.host->Log().Add("[toolbox] " + std::to_string(item->typeID));
    return NoError;
}

GSErrCode TextLine(AddOn& addOn, void* p1, void* p2, void*)
{
    const auto* pars = static_cast<const HostTextLinePars*>(p1);
    auto* length = static_cast<double*>(p2);
    if (pars == nullptr || length == nullptr || pars->lineStr == nullptr)
        return APIERR_BADPARS;
    const ProjectState& state = ProjectStateOf(addOn);
    // Font indices run from 1 to the font attribute count; an index in that range whose attribute
    // is gone answers APIERR_DELETED instead of APIERR_BADINDEX.
    if (pars->font < 1 || pars->font > state.AttributeCount(HostFontID))
        return APIERR_BADINDEX;
    if (state.FindAttribute(HostFontID, pars->font) == nullptr)
        return APIERR_DELETED;
    return TextLineLength(*pars, length);
}

// Binds each four-character request code to its handler under its dispatcher.
void RegisterEnvironment(FunctionRegistry& r)
{
    r.AddRequest(Dispatcher::Environment, FourCC("GSTO"), StorySettings);
    r.AddRequest(Dispatcher::Database, FourCC("GDAT"), CurrentDatabase);
    r.AddRequest(Dispatcher::Database, FourCC("CDAT"), ChangeDatabase);
    r.AddRequest(Dispatcher::Database, FourCC("DRDB"), Redraw);
    r.AddRequest(Dispatcher::Environment, FourCC("STBX"), SelectTool);
    r.AddRequest(Dispatcher::Utility, FourCC("GTLL"), TextLine);
}

}  // namespace

// A static object that hands RegisterEnvironment to AreaRegistration, as the other function files
// here do with their own registration functions.
const AreaRegistration environmentFunctions(RegisterEnvironment);

}  // namespace sim::project
