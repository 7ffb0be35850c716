// The Braceframe command: settings dialog, then the clicked line, then the truss.
#pragma once

// The body of the undoable step "Quillbrook: Create Braceframe"; reports its own failures.
void DoBraceframeCommand();
