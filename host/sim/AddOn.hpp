// One deliverable loaded by the simulated host, with what it registered.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "HostAPI/FunctionTable.h"
#include "HostAPI/HostRecords.h"
#include "HostAPI/Resources.h"

namespace sim {

struct MenuRegistration {
    Int16 menuListId = 0;
    Int16 promptListId = 0;
    Int32 positionCode = 0;
    Int32 flags = 0;
    std::vector<std::string> strings;  // the menu strings as the resources hold them
    std::vector<std::string> prompts;
    HostMenuCommandProc handler = nullptr;
    std::map<Int32, UInt32> itemFlags;  // by item index: check mark and the like ('GMIF'/'SMIF')
};

struct FileTypeRegistration {
    Int32 refCon = 0;
    GSType type = 0;
    GSType creator = 0;
    std::string extensions;  // as registered, e.g. "fbx;"
    Int32 iconResId = 0;
    Int16 nameListId = 0;
    Int32 nameItem = 0;
    std::string name;  // the text of the name item
    UInt32 methodFlags = 0;

    // The registered extensions in lower case, without their separators.
    std::vector<std::string> Extensions() const;
};

class AddOn {
public:
    std::filesystem::path file;
    void* library = nullptr;  // dlopen handle
    HostExportedFuncs entry{};
    const HostResourceModule* resources = nullptr;
    Int32 addOnType = 0;
    std::string name;
    std::string description;
    bool started = false;
    bool keepLoaded = false;

    std::vector<MenuRegistration> menus;
    std::vector<FileTypeRegistration> fileTypes;
    std::map<Int32, HostFileTypeCommandProc> fileTypeHandlers;  // by refCon

    // The name of this add-on's preference block and data folder.
    std::string StorageKey() const;
    MenuRegistration* FindMenu(Int16 menuListId);
    // The handler installed for the file type; null when none is.
    HostFileTypeCommandProc FileTypeHandler(const FileTypeRegistration& type) const;

    class Host* host = nullptr;
};

}  // namespace sim
