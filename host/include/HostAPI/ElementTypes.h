// Element types, neig ids (what a click or a selection hits), element filters and the memo mask
// bits of the host's element database.
#pragma once
#include "GSRoot/GSTypes.hpp"

// Element types (the int32 at offset 0 of every element record).
enum HostElemTypeID : Int32 {
    HostZombieElemID = 0,  // no element
    HostWallID = 1,
    HostColumnID = 2,
    HostBeamID = 3,
    HostWindowID = 4,
    HostDoorID = 5,
    HostObjectID = 6,
    HostLampID = 7,
    HostSlabID = 8,
    HostRoofID = 9,
    HostMeshID = 10,
    HostDimensionID = 11,
    HostRadialDimensionID = 12,
    HostLevelDimensionID = 13,
    HostAngleDimensionID = 14,
    HostTextID = 15,
    HostLabelID = 16,
    HostZoneID = 17,
    HostHatchID = 18,
    HostLineID = 19,
    HostPolyLineID = 20,
    HostArcID = 21,
    HostCircleID = 22,
    HostSplineID = 23,
    HostHotspotID = 24,
    HostCutPlaneID = 25,  // a section line; its window is a section database
    HostCameraID = 26,
    HostLastElemTypeID = HostCameraID,
};

// Neig ids: what part of an element a click or a selection names. Each belongs to one element
// type ('NTOE' answers it); 0 names nothing.
enum HostNeigID : Int32 {
    HostNeig_None = 0,
    HostNeig_Wall = 1,        // a wall's reference line or side
    HostNeig_WallPoint = 2,   // a wall's end
    HostNeig_Column = 3,
    HostNeig_Beam = 4,
    HostNeig_Slab = 5,        // a slab's edge
    HostNeig_Mesh = 6,
    HostNeig_Lamp = 7,
    HostNeig_Dimension = 8,
    HostNeig_Hatch = 9,
    HostNeig_Window = 10,     // a window's end point (index 0 or 1)
    HostNeig_WindowOn = 11,
    HostNeig_Door = 12,       // a door's end point (index 0 or 1)
    HostNeig_DoorOn = 13,
    HostNeig_Object = 14,     // an object's hotspot
    HostNeig_ObjectOn = 15,
    HostNeig_Roof = 16,       // a roof's vertex
    HostNeig_RoofOn = 17,
    HostNeig_RoofEdge = 18,   // a roof's outline side; index = the side's first vertex (from 1)
    HostNeig_Text = 19,
    HostNeig_Label = 20,
    HostNeig_Zone = 21,       // a zone's outline side
    HostNeig_Line = 22,
    HostNeig_PolyLine = 23,   // a polyline's section; index = the section's first vertex (from 1)
    HostNeig_Arc = 24,
    HostNeig_Circle = 25,
    HostNeig_Spline = 26,
    HostNeig_Hotspot = 27,
    HostNeig_CutPlane = 28,
    HostNeig_Camera = 29,
    HostLastNeigID = HostNeig_Camera,
};

// Filter bits of HostFilterElement and HostGetElementList; an element passes when it passes
// every bit given.
enum HostElemFilterBits : UInt32 {
    HostFilt_IsEditable = 1,        // its layer is not locked
    HostFilt_OnVisLayer = 2,        // its layer is not hidden
    HostFilt_OnActFloor = 4,        // it stands on the current story
    HostFilt_HasAccessRight = 8,    // nobody else holds it (always so in a single-user project)
    HostFilt_InMyWorkspace = 16,    // it is in the current database (window)
};

// Parts of an element memo (ACAPI_Element_GetMemo, ACAPI_Element_Change).
enum HostMemoMaskBits : UInt64 {
    HostMemoMask_Polygon = 1,          // coordinates, part ends, arcs, vertex ids
    HostMemoMask_SectionLine = 2,      // a cut plane's section line
    HostMemoMask_AddPars = 4,          // an object's additional parameters
    HostMemoMask_TextContent = 128,    // a text's content
    HostMemoMask_Paragraphs = 256,     // a text's paragraphs with their tabs, runs and line ends
    HostMemoMask_All = 0x1EFFFFFFFull,
};

// Layer attribute flags (the int16 at offset 6 of a layer's attribute record).
enum HostLayerFlags : Int16 {
    HostLayerFlag_Hidden = 1,
    HostLayerFlag_Locked = 2,
};
