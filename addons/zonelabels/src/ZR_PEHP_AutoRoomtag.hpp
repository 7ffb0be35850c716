// The side-view event handlers: when the host creates or rebuilds a side view and automatic
// update is on, the labels of the current section window are made anew.
#pragma once
#include "ZR_ProjectEventHandlerProc.hpp"

// The project events of side views.
constexpr UInt32 ZR_SideviewCreatedEvent = 0x01000000;
constexpr UInt32 ZR_SideviewRebuiltEvent = 0x02000000;

class ZR_PEHP_AutoRoomtag : public ZR_ProjectEventHandlerProc {
public:
    // Reads the preferences; with automatic update on, runs the labeler's update.
    void Execute(UInt32 eventCode) override;

protected:
    explicit ZR_PEHP_AutoRoomtag(UInt32 eventMask) : ZR_ProjectEventHandlerProc(eventMask) {}
    // Owners destroy the handlers as their own class.
    ~ZR_PEHP_AutoRoomtag() = default;
};

class ZR_PEHPART_SideviewCreated final : public ZR_PEHP_AutoRoomtag {
public:
    ZR_PEHPART_SideviewCreated() : ZR_PEHP_AutoRoomtag(ZR_SideviewCreatedEvent) {}
};

class ZR_PEHPART_SideviewRebuilt final : public ZR_PEHP_AutoRoomtag {
public:
    ZR_PEHPART_SideviewRebuilt() : ZR_PEHP_AutoRoomtag(ZR_SideviewRebuiltEvent) {}
};
