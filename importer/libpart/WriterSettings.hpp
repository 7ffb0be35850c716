// What the library-part writer settles once per part, from the preferences and the name dialog,
// and hands to the section writers.
#pragma once
#include <string>
#include <vector>

#include "GSRoot/GSTypes.hpp"
#include "IO/Location.hpp"

struct writerSettings {
    bool overwrite = false;       // a part of the same name is overwritten
    IO::Location targetFolder;    // the folder the part and its textures are saved into
    std::vector<IO::Location> unlistedFolders;  // made for the part and no library of the host's list, outermost first
    std::string partName;         // UTF-8
    std::string subFolderName;    // UTF-8; empty when the part is not put into a sub-folder
    std::string materialPrefix;   // empty, or the part's name or matPrefixCustom followed by "_"
    Int32 smoothingAngle = 0;     // whole degrees; 0 when smoothing is off
    bool libAddMeshParams = true;  // cleared by the parameter retry
    bool libAddMatParams = true;   // cleared by the parameter retry
    bool matCreateAC = false;
};
