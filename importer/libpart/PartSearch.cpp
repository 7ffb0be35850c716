/*
 * Asks the host for a part by one of its two names, filling only that name in an otherwise zeroed
 * record.
 */
#include "PartSearch.hpp"

#include <cstring>

#include "HostAPI/LibParts.h"
#include "PartRecord.hpp"

bool libraryPartExists(std::string_view utf8Name, bool byFileName)
{
    libPartRecord record;
    std::memset(&record, 0, sizeof record);
    if (byFileName)
        setFileName(record, utf8Name);
    else
        setDocumentName(record, utf8Name);
    if (ACAPI_LibPart_Search(&record, false, false) != NoError)
        return false;
    delete record.location;
    return true;
}
