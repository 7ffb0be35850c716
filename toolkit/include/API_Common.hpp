// Element, default, user-data, attribute and point-input operations of the small add-ons, each
// writing one report line when the host fails. Its three fields (first error, element record,
// memo pointer) are the base of ZR_Element and of the add-ons' own element classes.
#pragma once
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/Attributes.h"
#include "HostAPI/Elements.h"
#include "ZR_Geometry.hpp"

class API_Common {
public:
    API_Common() = default;

    // Reads the element into a cleared record.
    static GSErrCode GetElement(const GS::Guid& guid, HostElementRecord* element);
    // The default element of the type and variation; a failure is also shown in an alert.
    static GSErrCode getElementDefaults(HostElementRecord* element, Int32 typeID, GSType variationID);
    // True when the element exists and carries this add-on's user data.
    static bool HasUserData(const GS::Guid& guid);
    static GSErrCode getAttribute(HostAttribute* attribute);
    // As getAttribute, but a deleted index answers APIERR_DELETED without a report line: for walks
    // over every index of an attribute type, where deleted indices are gaps, not failures.
    static GSErrCode getAttributeUnlessDeleted(HostAttribute* attribute);
    static GSErrCode getAttributeNumber(Int32 typeID, Int32* count);

    // Asks the user to click an element; true when one of the wanted type (any type for 0) was
    // clicked. The clicked element's guid (null for a click on nothing) goes to *guid when given.
    // ESC is a silent false.
    static bool GetPoint(const char* prompt, Int32 wantedType, GS::Guid* guid);
    // The same, also giving the clicked point whenever an element was clicked.
    static bool GetNeigElement(const char* prompt, Int32 wantedType, GS::Guid* guid, ZR_Coord* point);
    // Asks the user for a point; true with *point set when one was given. ESC is a silent false.
    static bool GetPointD(const char* prompt, ZR_Coord* point);

    GSErrCode Error() const { return error; }
    HostElementRecord& Element() { return element; }
    const HostElementRecord& Element() const { return element; }

protected:
    GSErrCode error = NoError;
    HostElementRecord element;
    HostElementMemo* memo = nullptr;  // not owned
};

// The element type of a neig id, 0 when the host cannot tell.
Int32 ZR_NeigToElemType(Int32 neigID);
