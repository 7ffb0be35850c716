// Eavesline's two commands, each run by the frame inside its own undoable step.
#pragma once

// "Place Gutter": the gutter settings, then gutters along the eaves of the selected or clicked roofs.
void DoPlaceGutter();
// "Place Downspout": the downspout settings, then downspouts beside clicked gutters.
void DoPlaceDownspout();
