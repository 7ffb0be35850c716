// The length text of an escape route: a one-line multi-style text at the route's last vertex,
// found again through the route's link with Egresspath's link flag.
#pragma once
#include "ZR_Element.hpp"
#include "ZR_ElementMemoTextType.hpp"
#include "ZR_Geometry.hpp"

// The flag of the link from a route's polyline to its length text ('RQT7').
constexpr UInt32 ZR_EgresspathLinkFlag = 0x37545152;

class ZR_LengthLabel : public ZR_Element {
public:
    // Starts from the host's default text.
    ZR_LengthLabel();

    // Looks for the text linked from the polyline with Egresspath's flag; foundLinked tells.
    GSErrCode FindLinked(const GS::Guid& polyline);
    // The text's look for a new text: layer, pen, face bits, font, justification and size.
    void SetLook(Int16 layer, Int16 pen, Int16 faceBits, Int16 font, Int32 justification, double size);
    // Shows the length at the point with the anchor; answers the measured width.
    double SetText(double length, const ZR_Coord& point, Int32 anchor);
    // The width of the text in the element's font, face and size; 0 when the host cannot tell.
    double TextWidth(const char* text) const;
    // The memo of the text: its content in one paragraph with one tab, one run and one line end.
    void BuildMemo();
    // Changes the found text in place: location, anchor, width and content.
    GSErrCode Update(double length, const ZR_Coord& point, Int32 anchor);
    // Updates the found text, or creates a new one.
    GSErrCode CreateOrUpdate(double length, const ZR_Coord& point, Int32 anchor);

    bool FoundLinked() const { return foundLinked; }
    const char* Text() const { return text; }

private:
    ZR_ElementMemoTextType textMemo;
    char text[512] = {};
    bool foundLinked = false;
};
