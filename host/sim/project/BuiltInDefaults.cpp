/*
 * Builds the record a new element of the given type starts from. Every type gets its type ID and
 * layer 1. Walls, windows, doors, objects, lamps, roofs, texts, zones and polylines also get pen 1
 * and their own sizes or settings, in metres and radians. Any other type keeps the record's
 * default construction.
 */
#include "BuiltInDefaults.hpp"

namespace sim::project {

HostElementRecord BuiltInDefault(Int32 typeID)
{
    HostElementRecord record;
    record.header.typeID = typeID;
    record.header.layer = 1;
    switch (typeID) {
        case HostWallID:
            record.wall.pen = 1;
            record.wall.height = 3.0;
            record.wall.thickness = 0.3;
            record.wall.offset = 0.15;
            break;
        case HostWindowID:
        case HostDoorID:
            record.window.pen = 1;
            record.window.width = 1.0;
            // Windows and doors share the window fields; only the height differs, 2.1 for a door
            // and 1.5 for a window.
            record.window.height = typeID == HostDoorID ? 2.1 : 1.5;
            break;
        case HostObjectID:
        case HostLampID:
            record.object.pen = 1;
            record.object.xRatio = 1.0;
            record.object.yRatio = 1.0;
            break;
        case HostRoofID:
            record.roof.pen = 1;
            record.roof.thickness = 0.3;
            record.roof.angle = 0.5235987755982988;  // 30 degrees
            record.roof.posSign = true;
            break;
        case HostTextID:
            record.text.pen = 1;
            record.text.font = 1;
            record.text.size = 2.5;
            record.text.spacing = 1.0;
            record.text.anchor = 1;
            break;
        case HostZoneID:
            record.zone.pen = 1;
            record.zone.roomHeight = 3.0;
            break;
        case HostPolyLineID:
            record.polyLine.pen = 1;
            record.polyLine.contPen = 1;
            record.polyLine.ltypeInd = 1;
            record.polyLine.arrowData.arrowPen = 1;
            record.polyLine.arrowData.arrowSize = 2.0;
            break;
        // Types not listed here get only the type ID and layer set above.
        default:
            break;
    }
    return record;
}

}  // namespace sim::project
