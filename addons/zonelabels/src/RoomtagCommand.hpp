// Roomtag's menu command: the settings dialog, then the labels of the current section window.
#pragma once

// Shows the settings dialog; after OK stores the settings and labels the zones that the section
// line crosses. Its changes are made in the labeler's own undoable steps.
void DoRoomtagCommand();
