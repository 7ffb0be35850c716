#include "ZR_AddOnFrame.hpp"

#include <string>

#include "ZR_ProjectEventHandlerProc.hpp"


// Named to the linker by the toolkit's link options, so that this object (and with it the entry
// points) is always linked.
extern "C" const char ZR_AddOnFrameAnchor = 0;

namespace {

const ZR_MenuCommand* FindCommand(const ZR_AddOnIdentity& identity, Int32 itemIndex)
{
    for (const ZR_MenuCommand& command : identity.commands)
        if (command.itemIndex == ZR_AnyMenuItem || command.itemIndex == itemIndex)
            return &command;
    return nullptr;
}

// Runs one command, inside its own undoable step when it names a title. Command bodies always
// answer 0: their failures are reported by the commands and do not cancel the step.
void RunCommand(const ZR_MenuCommand& command)
{
    if (command.run == nullptr)
        return;
    if (command.stepTitle == nullptr) {
        command.run();
        return;
    }
    ZR_RunUndoableCommand(command.stepTitle, [&command] {
        command.run();
        return GSErrCode(NoError);
    });
}

}  // namespace

GSErrCode ZR_RunUndoableCommand(const char* title, const std::function<GSErrCode()>& body)
{
    const GS::UniString name(std::string(ZR_UndoStepPrefix) + (title != nullptr ? title : ""));
    return HostRunUndoable(name, body);
}

Int32 AddOnIdentify(HostEnvirParams* envir)
{
    RSGetIndStringUtf8(envir->addOnName, sizeof envir->addOnName, ZR_NameStringList, 1);
    RSGetIndStringUtf8(envir->addOnDescription, sizeof envir->addOnDescription, ZR_NameStringList, 2);
    return ZR_ThisAddOn().addOnType;
}

GSErrCode AddOnRegister()
{
    return HostRegisterMenu(ZR_MenuStringList, ZR_PromptStringList, ZR_ThisAddOn().menuPositionCode, 0);
}

GSErrCode AddOnStart()
{
    const ZR_AddOnIdentity& identity = ZR_ThisAddOn();
    if (identity.keepLoadedAtStart)
        HostKeepAddOnLoaded(true);
    GSErrCode err = HostInstallMenuHandler(ZR_MenuStringList, AddOnMenuCommand);
    if (err != NoError && !identity.startIgnoresMenuHandler)
        return err;
    return identity.start != nullptr ? identity.start() : NoError;
}

GSErrCode AddOnRelease()
{
    if (ZR_ThisAddOn().release != nullptr)
        ZR_ThisAddOn().release();
    ZR_ProjectEventHandlerProc::ReleaseAll();
    return NoError;
}

GSErrCode AddOnMenuCommand(const HostMenuParams* params)
{
    const ZR_AddOnIdentity& identity = ZR_ThisAddOn();
    const Int32 itemIndex = params != nullptr ? params->itemIndex : 0;
    if (identity.keepLoadedOnCommand)
        HostKeepAddOnLoaded(true);
    if (identity.commandStepTitle != nullptr) {
        return ZR_RunUndoableCommand(identity.commandStepTitle, [&identity, itemIndex] {
            if (const ZR_MenuCommand* command = FindCommand(identity, itemIndex))
                RunCommand(*command);
            return GSErrCode(NoError);
        });
    }
    if (const ZR_MenuCommand* command = FindCommand(identity, itemIndex))
        RunCommand(*command);
    return NoError;
}
