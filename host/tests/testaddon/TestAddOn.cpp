// An add-on made only for the host's own tests: each menu item exercises one host service.
#include <cstring>
#include <stdexcept>
#include <string>

#include "DG/DG.h"
#include "HostAPI/HostAPI.h"

namespace {

GSErrCode MenuCommand(const HostMenuParams* params)
{
    // Item indices follow the prompts of menu resource 32500 after its title, from 1 for Report
    // and Step to 7 for Long Progress; any other index does nothing.
    switch (params->itemIndex) {
        case 1: {  // report, undo step, preference block
            HostWriteReport("test add-on: hello", false);
            // The report inside the step runs within the undoable step, and an error from the step
            // is returned ahead of one from the preference write.
            GSErrCode stepResult = HostRunUndoable("Test: Step", [] {
                HostWriteReport("inside the step", false);
                return GSErrCode(NoError);
            });
            const char block[] = "stored-block";
            // sizeof block counts the terminating zero, so 13 bytes are stored under version 7,
            // and item 5 reads that block back.
            GSErrCode prefs = ACAPI_SetPreferences(7, sizeof block, block);
            return stepResult != NoError ? stepResult : prefs;
        }
        case 2: {  // alert and file chooser
            short pressed = DGAlert(DG_WARNING, "Test", "Which one?", "", "One", "Two");
            IO::Location chosen;
            DGTypePopupItem filter{"Text", "txt", FourCC("TEXT")};
            bool confirmed = DGGetOpenFile(&chosen, 1, &filter, nullptr, "Test - Open", 0);
            char line[512];
            // The number of the button pressed and the chosen path go into one report line, with
            // "(none)" when the chooser is not confirmed.
            std::snprintf(line, sizeof line, "pressed %d, file %s", pressed,
                          confirmed ? chosen.ToUtf8Path().c_str() : "(none)");
            HostWriteReport(line, false);
            return NoError;
        }
        case 3:
            // Leaves the menu handler as an exception, not as an error code, so the host has to
            // deal with an add-on that throws.
            throw std::runtime_error("the test add-on failed on purpose");
        case 4: {  // the process window
            HostOpenProgressWindow("Testing", 1);
            HostSetProgressPhase("Phase one", 3);
            for (Int32 value = 1; value <= 3; ++value) {
                HostSetProgressValue(value);
                // Checked after each of the three values; a cancel stops the loop early, but the
                // window is still closed below.
                if (HostProgressCancelled() == APIERR_CANCEL) {
                    HostWriteReport("stopped", false);
                    break;
                }
            }
            HostCloseProgressWindow();
            return NoError;
        }
        case 5: {  // read the stored preference block back
            Int32 version = 0;
            GSSize size = 0;
            // The first call passes no buffers; the block is read only when that call reports no
            // error and a size above zero, and otherwise data stays empty.
            GSErrCode err = ACAPI_GetPreferences_Platform(&version, &size, nullptr, nullptr);
            char data[64] = {};
            UInt16 sign = 0;
            // One byte short of the buffer, so data keeps a terminating zero for the report even
            // when the block fills it.
            GSSize capacity = sizeof data - 1;
            if (err == NoError && size > 0)
                err = ACAPI_GetPreferences_Platform(&version, &capacity, data, &sign);
            char line[256];
            std::snprintf(line, sizeof line, "prefs err %d version %d size %d sign %04X data %s", err, version, size,
                          sign, data);
            HostWriteReport(line, false);
            return NoError;
        }
        case 6: {  // the add-on's data folder and the host's temporary folder
            GSErrCode result = NoError;
            for (Int32 folderId : {Int32(HostFolder_AddOnData), Int32(HostFolder_Temporary)}) {
                IO::Location folder;
                GSErrCode err = HostEnvironmentRequest(FourCC("GSPF"), &folderId, &folder);
                std::string line = (folderId == HostFolder_AddOnData ? "data folder " : "temporary folder ") +
                                   (err == NoError ? folder.ToUtf8Path() : std::string("(none)"));
                HostWriteReport(line.c_str(), false);
                // Keeps the first failure but still reports both folders.
                result = result != NoError ? result : err;
            }
            return result;
        }
        case 7: {  // the process window through many phases, each with a long text (128 MB in all)
            const std::string longText(64 * 1024, 'x');
            const GS::UniString text{std::string_view(longText)};
            HostOpenProgressWindow("Testing", 2048);
            // Each phase passes the same 64 KiB text with its own phase number, 1 to 2048, the
            // count the window was opened with.
            for (Int32 phase = 1; phase <= 2048; ++phase)
                HostSetProgressPhase(text, phase);
            HostCloseProgressWindow();
            return NoError;
        }
        default:
            return NoError;
    }
}

GSErrCode FileTypeCommand(const HostFileTypeParams* params)
{
    std::string line = "file " + (params->file != nullptr ? params->file->ToUtf8Path() : std::string("(none)"));
    HostWriteReport(line.c_str(), false);
    return NoError;
}

}  // namespace

Int32 AddOnIdentify(HostEnvirParams* envir)
{
    // Only host application 1 is served; any other gets Unknown and no name.
    if (envir->serverApplication != 1)
        return HostAddOn_Unknown;
    // Name and description come from items 1 and 2 of string resource 32000 in AddOnResources.
    RSGetIndStringUtf8(envir->addOnName, sizeof envir->addOnName, 32000, 1);
    RSGetIndStringUtf8(envir->addOnDescription, sizeof envir->addOnDescription, 32000, 2);
    return HostAddOn_Command;
}

GSErrCode AddOnRegister()
{
    // File type 1 registered here is the one AddOnStart gives its handler, and its description is
    // item 1 of resource 32600.
    HostRegisterFileType(1, FourCC("TEXT"), FourCC("GSAC"), "qbt;", 0, 32600, 1, 3);
    return HostRegisterMenu(32500, 32520, 13, 0);
}

GSErrCode AddOnStart()
{
    // The file type handler is installed first; if that fails, the menu handler is never
    // installed.
    GSErrCode err = HostInstallFileTypeHandler(1, FileTypeCommand);
    if (err != NoError)
        return err;
    return HostInstallMenuHandler(32500, MenuCommand);
}

GSErrCode AddOnRelease() { return NoError; }

const HostResourceModule& AddOnResources()
{
    // Built on the first call and kept from then on, so the reference returned stays valid.
    static const HostResourceModule module{
        {0x51424B31, 0x00000001},
        {
            {32000, {"Host Test Add-On", "Exercises the simulated host."}},
            {32500, {"Host Tests", "Report and Step", "Alert and File", "Throw", "Progress", "Read Preferences", "Data Folder",
                     "Long Progress"}},
            {32520, {"Tests", "Writes a report line", "Asks", "Throws", "Shows progress", "Reads preferences",
                     "Reports the add-on's data folder and the temporary folder", "Shows many long phases"}},
            {32600, {"Test files"}},
        },
        {},
    };
    return module;
}
