// The Library Part Exists dialog: a part of the new part's name is already in the libraries;
// the user overwrites it, renames the new part or cancels the import.
#pragma once
#include <string>

#include "GSRoot/GSTypes.hpp"

class importSession;

enum libPartExistsChoice : Int32 { libPartOverwrite = 1, libPartRename = 2, libPartCancelImport = 3 };

// Runs dialog 3505 modally. The name field starts from libObjectName; "Ok" stores a non-empty
// name there. The dialog's close box counts as "Cancel Import".
libPartExistsChoice askLibraryPartExists(importSession& session);

// The first of name + "0", name + "1" ... name + "999999" that no part has; empty when all are
// taken. "Modify to unique" starts from the stored name made safe (safeFileName), the name the
// writer will search for.
std::string uniqueLibraryPartName(const std::string& name);
