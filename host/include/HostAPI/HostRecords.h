// Records that pass between the host and an add-on at load time and with commands.
// Fields that a caller relies on sit at fixed offsets, checked below.
#pragma once
#include <cstddef>
#include "GSRoot/GSRoot.hpp"
#include "IO/Location.hpp"

// Identification record handed to AddOnIdentify.
struct HostEnvirParams {
    Int32 serverApplication;  // 1: the building-modelling application
    Int32 serverMainVersion;
    Int32 serverReleaseVersion;
    Int32 serverLanguage;
    char serverReserved[112];
    char addOnName[256];
    char addOnDescription[256];
    Int32 addOnReserved[4];
};
static_assert(offsetof(HostEnvirParams, serverApplication) == 0);
static_assert(offsetof(HostEnvirParams, addOnName) == 128);
static_assert(offsetof(HostEnvirParams, addOnDescription) == 384);

// The add-on type AddOnIdentify answers; 0 refuses loading.
enum HostAddOnType : Int32 { HostAddOn_Unknown = 0, HostAddOn_Command = 1, HostAddOn_Interface = 2 };

// Which menu item was chosen.
struct HostMenuParams {
    Int16 menuResID;   // string list that holds the item
    Int16 reserved;
    Int32 itemIndex;   // counted from 1 among the command strings
    Int32 reserved2[2];
};
static_assert(offsetof(HostMenuParams, itemIndex) == 4);

// The file handed to an import file-type handler.
struct HostFileTypeParams {
    Int32 refCon;
    Int32 method;
    IO::Location* file;
};

using HostMenuCommandProc = GSErrCode (*)(const HostMenuParams* params);
using HostFileTypeCommandProc = GSErrCode (*)(const HostFileTypeParams* params);

// Special folders of 'GSPF'.
enum HostSpecialFolder : Int32 {
    HostFolder_Temporary = 1,
    HostFolder_UserDocuments = 2,
    HostFolder_Application = 3,
    HostFolder_Preferences = 4,
    HostFolder_AddOns = 5,
    HostFolder_AddOnData = 6,
};
