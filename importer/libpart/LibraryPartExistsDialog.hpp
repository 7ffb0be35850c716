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

// The name the part is written under and a conflict is about: libObjectName, "myModel" when it is
// empty, cut to the longest part name and made a plain name (safeFileName).
std::string partNameOf(const importSession& session);

// The first of name + "0", name + "1" ... name + "999999" that no part has; empty when all are
// taken. "Modify to unique" starts from partNameOf, the name the conflict is about, also when
// the name field or the stored name is empty.
std::string uniqueLibraryPartName(const std::string& name);
