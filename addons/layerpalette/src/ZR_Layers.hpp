// The layers or layer combinations of the project as the palette lists them: index, flags and
// name of each, the first index first and the others sorted by name.
#pragma once
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/Attributes.h"

struct ZR_Layer {
    Int16 index = 0;
    Int16 flags = 0;  // layers: HostLayerFlag_Hidden, HostLayerFlag_Locked
    char name[256] = {};
};

class ZR_Layers {
public:
    // The name the list shows for layer 1, whatever the project calls it.
    static constexpr const char* FirstLayerName = "ArchiCAD Layer";

    // Reads every attribute of the type (HostLayerID or HostLayerCombID), skipping deleted
    // indices. A failure ends the list where it is, with an alert, and is kept as the error.
    GSErrCode GetLayers(Int32 typeID);

    GSErrCode Error() const { return error; }
    const GS::Array<ZR_Layer>& Entries() const { return layers; }

private:
    // Reads one index into the list; APIERR_DELETED leaves it out.
    void ReadEntry(Int32 typeID, Int16 index);
    void SortByName();

    GSErrCode error = NoError;
    GS::Array<ZR_Layer> layers;
};
