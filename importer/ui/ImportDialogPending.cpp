// No import dialog is built into Scenova yet: it cannot be shown, which counts as Cancel.
// This file goes when the import dialog arrives.
#include "ui/ImportDialog.hpp"

bool runImportDialog(importSession&) { return false; }
