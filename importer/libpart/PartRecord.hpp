// The host's library-part record as the writer fills it, and the host's UTF-16 text fields.
#pragma once
#include <string>
#include <string_view>

#include "GSRoot/GSTypes.hpp"
#include "HostAPI/LibParts.h"

// The part every imported object derives from.
constexpr const char* importedPartParentId =
    "{103E8D2C-8230-42E1-9597-46F84CCE28C0}-{00000000-0000-0000-0000-000000000000}";

// The longest part name the record takes, in UTF-16 units.
constexpr USize partNameCapacity = 255;

// Clears the record and marks it as a placeable object of this add-on that derives from the
// imported-object parent.
void prepareObjectRecord(libPartRecord& record);

// Copies UTF-8 text into a zero-terminated UTF-16 field of `capacity` units (the terminator
// included). The text is cut to fit, never inside a surrogate pair.
void copyToUtf16Field(char16_t* field, USize capacity, std::string_view utf8);

// The text cut to the longest part name, never inside a character.
std::string cutToPartNameLength(std::string_view utf8Name);

// The part's name as the document name, cut to partNameCapacity units.
void setDocumentName(libPartRecord& record, std::string_view utf8Name);
// The name as the file name, cut the same way.
void setFileName(libPartRecord& record, std::string_view utf8Name);

// The add-on's developer id, the owner of the parts it writes.
GSType writerOwnerId();
