// No import dialog is built into Scenova yet: the import goes on as if the user had pressed OK
// on the stored settings. This file goes when the import dialog arrives.
#include "ui/ImportDialog.hpp"

bool runImportDialog(importSession&) { return true; }
