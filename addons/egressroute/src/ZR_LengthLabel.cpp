/*
 * Builds and maintains the text element that shows a route's length. FindLinked looks among the
 * polyline's links for a text with the route link flag. CreateOrUpdate then either changes that
 * text through a field mask or creates a new one. Both paths format the length, fill the fixed
 * text fields, measure the width, and build a memo with one paragraph and one run covering the
 * whole string. The error member is sticky: once it is set, later calls return it without acting.
 */
#include "ZR_LengthLabel.hpp"

#include <cstring>

#include "DG/DGFunctions.h"
#include "HostAPI/ElementData.h"
#include "HostAPI/TextLines.h"
#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

namespace {

// What an update of the text changes: location, anchor, width, its content's fixed fields.
HostElementRecord UpdateMask()
{
    HostElementRecord mask;
    // Each changed field is flagged by writing 0xFF at its offset in the raw record; charCode
    // spans two bytes, so both bytes are flagged.
    mask.raw[offsetof(HostTextRecord, loc)] = '\xFF';
    mask.raw[offsetof(HostTextRecord, anchor)] = '\xFF';
    mask.raw[offsetof(HostTextRecord, lineSpacingKind)] = '\xFF';
    mask.raw[offsetof(HostTextRecord, nonBreaking)] = '\xFF';
    mask.raw[offsetof(HostTextRecord, width)] = '\xFF';
    mask.raw[offsetof(HostTextRecord, charCode)] = '\xFF';
    mask.raw[offsetof(HostTextRecord, charCode) + 1] = '\xFF';
    mask.raw[offsetof(HostTextRecord, multiStyle)] = '\xFF';
    return mask;
}

// The memo parts an update replaces: the text's content and its paragraphs.
constexpr UInt64 TextMemoMask = HostMemoMask_TextContent | HostMemoMask_Paragraphs;
// Pins the combined mask so that a change to the header's constants is caught at compile time.
static_assert(TextMemoMask == 384);

// The text's character code and the other fixed fields of a length text.
constexpr Int16 TextCharCode = 256;
constexpr double TextLineSlant = 3.0;

}  // namespace

// Starts from the host's default text, so any field that SetLook and SetText do not touch keeps
// its default.
ZR_LengthLabel::ZR_LengthLabel() : ZR_Element(HostElementRecord(), nullptr) { GetDefault(HostTextID); }

GSErrCode ZR_LengthLabel::FindLinked(const GS::Guid& polyline)
{
    // Cleared first so that a label reused for another polyline does not keep an earlier result.
    foundLinked = false;
    if (error != NoError)
        return error;
    GS::Array<GS::Guid> linked;
    if (GSErrCode err = HostGetElementLinks(polyline, &linked); err != NoError) {
        error = err;
        return error;
    }
    for (USize i = 0; i < linked.GetSize() && error == NoError; ++i) {
        UInt32 flags = 0;
        // A link whose flags cannot be read may be the route's own: taking the route for one
        // without a text would give it a second text.
        if (GSErrCode err = HostGetLinkFlags(polyline, linked[i], &flags); err != NoError) {
            error = err;
            break;
        }
        // Links with any other flag belong to something else and are skipped.
        if (flags != ZR_EgresspathLinkFlag)
            continue;
        // A link whose text cannot be read, such as one to a deleted text, leaves foundLinked
        // false, so CreateOrUpdate makes a new text.
        if (GetElement(linked[i]) == NoError)
            foundLinked = true;
    }
    return error;
}

void ZR_LengthLabel::SetLook(Int16 layer, Int16 pen, Int16 faceBits, Int16 font, Int32 justification, double size)
{
    element.header.layer = layer;
    element.text.pen = pen;
    element.text.faceBits = faceBits;
    element.text.font = font;
    element.text.just = justification;
    element.text.size = size;
}

double ZR_LengthLabel::SetText(double length, const ZR_Coord& point, Int32 anchor)
{
    // The length is formatted with the DG length format, so the text follows the user's length
    // units.
    ZR_CopyText(text, sizeof text, DGDoubleToString(length, DG_FORMAT_LENGTH).ToCStr());
    element.text.loc = HostCoord{point.x, point.y};
    element.text.anchor = anchor;
    element.text.lineSpacingKind = 0;
    element.text.nonBreaking = true;
    element.text.charCode = TextCharCode;
    element.text.multiStyle = true;
    // Measured with the font, style and size already set, so SetLook must come first for a new
    // text.
    element.text.width = TextWidth(text);
    return element.text.width;
}

double ZR_LengthLabel::TextWidth(const char* line) const
{
    HostTextLinePars pars{};
    pars.index = 0;
    pars.wantsLongestIndex = false;
    pars.font = element.text.font;
    pars.faceBits = element.text.faceBits;
    pars.slant = TextLineSlant;
    pars.size = element.text.size;
    pars.lineStr = line;
    double width = 0.0;
    // A failed measurement gives a width of 0 rather than an error, so the text is still written.
    if (HostGetTextLineLength(&pars, &width) != NoError)
        return 0.0;
    return width;
}

void ZR_LengthLabel::BuildMemo()
{
    const Int32 length = static_cast<Int32>(std::strlen(text));
    textMemo.AllocateTextContent(text);
    textMemo.AllocateParagraphs(1);

    HostParagraph paragraph{};
    paragraph.from = 0;
    // The paragraph and the run span the whole string: for the text 12.50 both have range 5, and
    // the line ends at index 4.
    paragraph.range = length;
    paragraph.just = element.text.just;
    paragraph.spacing = element.text.spacing;
    textMemo.SetParagraph(paragraph, 0, 1, 1, 1);

    HostTab tab{};
    tab.type = 0;
    tab.pos = 0.0;
    textMemo.SetTab(tab, 0, 0);

    HostRun run{};
    run.from = 0;
    run.range = length;
    run.pen = element.text.pen;
    run.faceBits = element.text.faceBits;
    run.font = element.text.font;
    run.size = element.text.size;
    textMemo.SetRun(run, 0, 0);

    textMemo.SetLineEnd(0, 0, length - 1);
}

GSErrCode ZR_LengthLabel::Update(double length, const ZR_Coord& point, Int32 anchor)
{
    if (error != NoError)
        return error;
    SetText(length, point, anchor);
    BuildMemo();
    if (textMemo.Error() != NoError) {
        error = textMemo.Error();
        return error;
    }
    const HostElementRecord mask = UpdateMask();
    // Only the masked record fields and the content and paragraph memo parts are changed.
    error = ACAPI_Element_Change(&element, &mask, &textMemo.Memo(), TextMemoMask, true);
    if (error != NoError)
        ZR_ReportAlert("Error during the label update process. (%d)", static_cast<int>(error));
    return error;
}

GSErrCode ZR_LengthLabel::CreateOrUpdate(double length, const ZR_Coord& point, Int32 anchor)
{
    if (error != NoError)
        return error;
    // A linked text is changed in place; otherwise a new text is made, which the caller then
    // links.
    if (foundLinked)
        return Update(length, point, anchor);
    SetText(length, point, anchor);
    BuildMemo();
    if (textMemo.Error() != NoError)
        error = textMemo.Error();
    else
        CreateElement(&textMemo.Memo());
    if (error != NoError)
        ZR_ReportError("Error during the label creation process. (%d)", static_cast<int>(error));
    return error;
}
