// The host's programming interface as an add-on sees it. Every function here goes through the
// API kit, which answers APIERR_NOTSUPPORTED when the running host lacks the function.
#pragma once
#include <functional>
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/HostErrors.h"
#include "HostAPI/HostRecords.h"
#include "HostAPI/Resources.h"

// ---- entry points every deliverable defines -------------------------------------------------
Int32 AddOnIdentify(HostEnvirParams* envir);
GSErrCode AddOnRegister();
GSErrCode AddOnStart();
GSErrCode AddOnRelease();

// ---- request dispatchers ---------------------------------------------------------------------
GSErrCode HostDatabaseRequest(GSType code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr);
GSErrCode HostEnvironmentRequest(GSType code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr);
GSErrCode HostInterfaceRequest(GSType code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr);
GSErrCode HostUtilityRequest(GSType code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr);

// ---- report window ---------------------------------------------------------------------------
// One line (UTF-8); with withAlert also shown in an alert. A host without a report window answers 0.
GSErrCode HostWriteReport(const char* text, bool withAlert);

// ---- undoable commands -----------------------------------------------------------------------
using HostUndoableCommand = std::function<GSErrCode()>;
// Runs the command at once as one undo step carrying the name; answers the command's result.
GSErrCode HostRunUndoable(const GS::UniString& name, const HostUndoableCommand& command);

// ---- menus, file types, loading --------------------------------------------------------------
GSErrCode HostRegisterMenu(Int16 menuStrResID, Int16 promptStrResID, Int32 menuPosCode, Int32 menuFlags);
GSErrCode HostInstallMenuHandler(Int16 menuStrResID, HostMenuCommandProc handler);
GSErrCode HostRegisterFileType(Int32 refCon, GSType type, GSType creator, const char* extensions, Int32 iconResID,
                               Int16 descStrResID, Int32 descStrResItemID, UInt32 methodFlags);
GSErrCode HostInstallFileTypeHandler(Int32 refCon, HostFileTypeCommandProc handler);
// Keeps the add-on in memory between commands. A host without it does nothing.
void HostKeepAddOnLoaded(bool keep);

// ---- preferences -----------------------------------------------------------------------------
// With data null: answers the stored version and size (version 0 and size 0 when nothing is
// stored). With data: copies at most *size bytes of the stored block and answers its platform sign.
GSErrCode ACAPI_GetPreferences_Platform(Int32* version, GSSize* size, void* data, UInt16* platformSign);
GSErrCode ACAPI_SetPreferences(Int32 version, GSSize size, const void* data);

// ---- process window (the named forms of 'IPWD', 'SPRP', 'SPRV', 'CANC', 'CPWD') ---------------
GSErrCode HostOpenProgressWindow(const GS::UniString& title, Int16 phaseCount);
GSErrCode HostSetProgressPhase(const GS::UniString& text, Int32 maximum);
GSErrCode HostSetProgressValue(Int32 value);
// APIERR_CANCEL once the user asked to stop, else 0.
GSErrCode HostProgressCancelled();
GSErrCode HostCloseProgressWindow();
