// Roomtag on the small add-ons' frame: one menu item that runs the command directly (the command
// opens its own undoable steps), and the two side-view event handlers from start to release.
#include <new>

#include "RoomtagCommand.hpp"
#include "ZR_AddOnFrame.hpp"
#include "ZR_PEHP_AutoRoomtag.hpp"
#include "ZR_mAddOnData.hpp"

namespace {

ZR_PEHPART_SideviewCreated* sideviewCreated = nullptr;
ZR_PEHPART_SideviewRebuilt* sideviewRebuilt = nullptr;

// Makes the handler and adds it to the handler list; a handler that cannot be made is left out.
template <typename Handler>
void MakeHandler(Handler*& handler)
{
    handler = new (std::nothrow) Handler();
    if (handler != nullptr)
        ZR_ProjectEventHandlerProc::Register(handler);
}

GSErrCode StartRoomtag()
{
    {
        ZR_mAddOnData prefs;  // stores the defaults when no usable record is stored
    }
    MakeHandler(sideviewCreated);
    MakeHandler(sideviewRebuilt);
    return NoError;
}

void ReleaseRoomtag()
{
    delete sideviewCreated;
    sideviewCreated = nullptr;
    delete sideviewRebuilt;
    sideviewRebuilt = nullptr;
}

}  // namespace

const ZR_AddOnIdentity& ZR_ThisAddOn()
{
    static const ZR_AddOnIdentity identity{
        .addOnType = HostAddOn_Command,
        .menuPositionCode = 17,
        .commands = {{ZR_AnyMenuItem, nullptr, DoRoomtagCommand}},
        .start = StartRoomtag,
        .release = ReleaseRoomtag,
    };
    return identity;
}
