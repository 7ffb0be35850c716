// The 2D script of the written part: by the "2D Style" parameter the top-view projection of the
// 3D model, a filled base rectangle of the model's box, both, or the stored 2D symbol; the
// rotation tool in plan; and, on request, hotspots on the base's corners. Apart from that request
// the text is the same for every import: sizes and choices are read from the part's parameters
// and from the box bb of the master script when the host draws the object.
#pragma once

class gdlScript;
class importSession;

// Appends the 2D script to a fresh script; reads libAdd2DHotspots of the session's prefs.
void write2DScript(importSession& session, gdlScript& script);

// The same text for a given corner-hotspot choice.
void write2DScriptText(gdlScript& script, bool addCornerHotspots);
