// Between the host's library parts and the records the add-ons pass.
#pragma once
#include "HostAPI/FunctionTable.h"
#include "HostAPI/LibParts.h"
#include "LibraryPart.hpp"

namespace sim {
class Libraries;
}

namespace sim::library {

Libraries& LibrariesOf(HostAddOnToken token);

std::string DocumentNameOf(const libPartRecord& record);
std::string FileNameOf(const libPartRecord& record);
std::string UniqueIdOf(const libPartRecord& record);

// Fills the record with what the host knows of the part; with newLocation the record gets a new
// location of the part (for the caller to delete), else its location stays.
void FillRecord(libPartRecord& record, const LibraryPart& part, bool newLocation);

// A section as an add or update call passes it: the text when given, else the handle's bytes (text
// for the script and comment codes).
PartSection SectionFrom(GSType code, GSConstHandle data, const GS::UniString* text);

}  // namespace sim::library
