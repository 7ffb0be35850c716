// The import dialog between reading the scene and converting it.
#pragma once
#include "scene/ImportSession.hpp"

// Shows the dialog; true when the user closed it with OK.
bool runImportDialog(importSession& session);
