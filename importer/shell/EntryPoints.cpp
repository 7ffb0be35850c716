// Scenova's entry points and its two command handlers.
#include <cstdio>

#include "DG/DG.h"
#include "HostAPI/HostAPI.h"
#include "shell/ImportCommand.hpp"

namespace {

// Resource ids of the menu's string list and its prompt list; AddOnMenuCommand answers only item 1
// of the first.
constexpr Int16 menuStringsId = 32500;
constexpr Int16 menuPromptsId = 32501;
// The name list whose items, chosen by nameItem, title the registered file types.
constexpr Int16 fileTypeNamesId = 32600;
// Ties each file-type registration to the handler AddOnStart installs, so both must use this same
// value.
constexpr Int32 fileTypeRefCon = 1;

// Scene files the host may hand over, each named by an item of the file-type name list.
struct importFileType {
    const char* extensions;
    Int32 nameItem;
};
// Each extension list ends with a semicolon. The four entries share one type, creator and name
// list, and differ only in extension and name item.
constexpr importFileType importFileTypes[] = {{"fbx;", 1}, {"obj;", 2}, {"3ds;", 3}, {"dae;", 4}};

// snprintf cuts the text to 255 characters and terminates it, so a long text cannot run past the
// host's fixed 256-byte field.
void copyField(char (&field)[256], const char* text) { std::snprintf(field, sizeof field, "%s", text); }

GSErrCode AddOnMenuCommand(const HostMenuParams* params)
{
    // A null params, any other list or any other item returns NoError without showing anything.
    if (params == nullptr || params->menuResID != menuStringsId || params->itemIndex != 1)
        return NoError;
    const DGTypePopupItem filters[] = {
        {"Autodesk FBX", "fbx", FourCC("_FBX")},
        {"Alias OBJ", "obj", FourCC("_OBJ")},
        {"Collada DAE", "dae", FourCC("_DAE")},
        {"3D Studio 3DS", "3ds", FourCC("_3DS")},
        {"All Formats", "fbx;obj;3ds;dae", FourCC("_ALL")},
    };
    IO::Location chosen;
    IO::Location defaultLocation;
    // Five filters and a default location left as constructed. Only a confirmed choice runs the
    // import; a cancel returns NoError quietly.
    if (DGGetOpenFile(&chosen, 5, filters, &defaultLocation, "Scenova - Import", 0))
        runImportCommand(chosen);
    return NoError;
}

GSErrCode AddOnFileTypeCommand(const HostFileTypeParams* params)
{
    if (params != nullptr && params->file != nullptr)
        runImportCommand(*params->file);
    return NoError;
}

}  // namespace

Int32 AddOnIdentify(HostEnvirParams* envir)
{
    // A refused host gets nothing written into envir, and a null envir is refused the same way.
    if (envir == nullptr || envir->serverApplication != 1)
        return HostAddOn_Unknown;
    copyField(envir->addOnName, "Scenova - import 3D models to ArchiCAD");
    copyField(envir->addOnDescription, "Scenova Add-On (v1.14)");
    return HostAddOn_Command;
}

GSErrCode AddOnRegister()
{
    // The registration results are not checked, so failing file types still let the menu be
    // registered below.
    for (const importFileType& type : importFileTypes)
        HostRegisterFileType(fileTypeRefCon, FourCC("_FBX"), FourCC("GSAC"), type.extensions, 0, fileTypeNamesId,
                             type.nameItem, 3);
    return HostRegisterMenu(menuStringsId, menuPromptsId, 0, 0);
}

GSErrCode AddOnStart()
{
    // The menu handler is installed only if the file-type handler was; otherwise that error is
    // returned.
    GSErrCode err = HostInstallFileTypeHandler(fileTypeRefCon, AddOnFileTypeCommand);
    if (err != NoError)
        return err;
    return HostInstallMenuHandler(menuStringsId, AddOnMenuCommand);
}

GSErrCode AddOnRelease() { return NoError; }
