/*
 * Fills the host's library-part record for a written object and puts names into its UTF-16 fields.
 * prepareObjectRecord zeroes the whole record, so it must run before the name setters. The name
 * setters and cutToPartNameLength all go through copyToUtf16Field, which converts leniently, cuts
 * the text to the field and terminates it.
 */
#include "PartRecord.hpp"

#include <cstring>

#include "GSRoot/Utf.hpp"
#include "HostAPI/Resources.h"

GSType writerOwnerId() { return AddOnResources().mdid.developerId; }

void prepareObjectRecord(libPartRecord& record)
{
    // Zeroing first leaves every field not set below empty, the two name fields included.
    std::memset(&record, 0, sizeof record);
    record.typeId = HostLibPart_Object;
    record.isTemplate = 0;  // bytes 1034 and 1035: the 16-bit value 256
    record.isPlaceable = 1;
    record.ownerId = writerOwnerId();
    std::strncpy(record.parentUniqueId, importedPartParentId, sizeof record.parentUniqueId - 1);
}

void copyToUtf16Field(char16_t* field, USize capacity, std::string_view utf8)
{
    if (capacity == 0)
        return;
    std::u16string text = GS::Utf8ToUtf16Lenient(utf8);
    // One unit is kept for the terminator: a 300-unit name in a field of 256 units keeps 255.
    USize length = text.size() < capacity - 1 ? USize(text.size()) : capacity - 1;
    // Never end on the first half of a surrogate pair.
    if (length > 0 && length < text.size() && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF)
        --length;
    std::memcpy(field, text.data(), length * sizeof(char16_t));
    field[length] = 0;
}

void setDocumentName(libPartRecord& record, std::string_view utf8Name)
{
    copyToUtf16Field(record.documentName, partNameCapacity + 1, utf8Name);
}

void setFileName(libPartRecord& record, std::string_view utf8Name)
{
    copyToUtf16Field(record.fileName, partNameCapacity + 1, utf8Name);
}

std::string cutToPartNameLength(std::string_view utf8Name)
{
    char16_t field[partNameCapacity + 1];
    copyToUtf16Field(field, partNameCapacity + 1, utf8Name);
    return GS::Utf16ToUtf8Lenient(field);
}
