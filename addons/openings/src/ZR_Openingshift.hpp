// The opening mover: reads a window or door and its owner wall, finds the free span around it and
// moves it there; in automatic mode it moves every window or door the user places.
#pragma once
#include "GSRoot/Guid.hpp"
#include "HostAPI/Elements.h"
#include "HostAPI/Notifications.h"
#include "ZR_CalPosWallArc.hpp"
#include "ZR_CalPosWallStraight.hpp"

class ZR_Openingshift {
public:
    ZR_Openingshift() = default;
    ZR_Openingshift(const ZR_Openingshift&) = delete;
    ZR_Openingshift& operator=(const ZR_Openingshift&) = delete;

    // Reads the element into the record; false when it is missing or cannot be read.
    bool GetElement(const GS::Guid& guid, HostElementRecord* record);
    // Reads the opening named by the opening guid and its wall and readies the calculator.
    bool Prepare();
    // Moves the prepared opening to its new position.
    bool MoveWD();
    // Installs (on) or removes (off) the handler that moves new windows and doors.
    void SetAutoPlace(bool on);

    void SetOpening(const GS::Guid& guid) { openingGuid = guid; }
    void SetMode(Int16 newMode) { mode = newMode; }
    void SetDistance(double newDistance) { distance = newDistance; }
    bool AutoPlace() const { return autoPlace; }
    Int16 Mode() const { return mode; }
    double Distance() const { return distance; }

private:
    GS::Guid openingGuid;
    GS::Guid wallGuid;
    HostElementRecord opening;
    HostElementRecord wall;
    ZR_CalPosWall* calculator = nullptr;
    ZR_CalPosWallStraight straight;
    ZR_CalPosWallArc arc;
    bool autoPlace = false;
    Int16 mode = ZR_ModeMiddle;
    double distance = 0.0;
};

// The host's notification of new (and observed) elements while automatic mode is on.
GSErrCode NewElementHandler(const HostNotifyElement* notification);
