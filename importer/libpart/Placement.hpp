// The scaling, orientation and placement block of the 3D script, with the optional hotspots on
// the corners and at the centre of the model's box. Driven when the object is drawn by the scale
// parameters _s, _sX, _sY, _sZ, the up axis _upA, the centring and ground switches _sToC and _onG
// and the box bb of the master script; everything written after it (hotspots and mesh bodies) is
// scaled, turned and moved by it.
#pragma once

class gdlScript;
class importSession;
struct sceneData;

// Appends the block and, when libAdd3DHotspots of the session's prefs is 1, the nine hotspots.
void writePlacement(gdlScript& script, importSession& session, const sceneData& data);

// The same for given box bounds (min x, y, z, max x, y, z) and hotspot choice.
void writePlacementBlock(gdlScript& script, const double bounds[6], bool addHotspots);
