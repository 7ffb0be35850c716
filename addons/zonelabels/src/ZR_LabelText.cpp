// The text element of one zone label: a multi-style text of one or two paragraphs (the number and
// the name, each in its own pen, size and style), tagged as a Roomtag label.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "HostAPI/Elements.h"
#include "HostAPI/TextLines.h"
#include "ZR_LabelTag.hpp"
#include "ZR_Paragraphs.hpp"
#include "ZR_Report.hpp"
#include "ZR_ScopedMemo.hpp"
#include "ZR_ZoneLabel.hpp"

namespace {

// The text fields of a label that are fixed.
constexpr GSType LabelVariation = FourCC("SVBL");
constexpr Int32 LabelAnchor = 7;
constexpr Int16 LabelCharCode = 256;
// The line spacing of the first and the second paragraph, and their tab positions.
constexpr double FirstSpacing = -1.0;
constexpr double SecondSpacing = -1.5;
constexpr double FirstTab = 2.0;
constexpr double SecondTab = 0.0;
// What the measured width of the longest line is widened by.
constexpr double WidthFactor = 1.3;
// The slant handed to the line measurement.
constexpr double MeasureSlant = 3.0;

struct Line {
    std::string text;
    Int16 pen = 0;
    Int16 faceBits = 0;
    double size = 0.0;
};

// The label's lines: the number and then the name, each when the preferences show it. An empty
// number or name is left out, since a line needs at least one character.
std::vector<Line> ComposeLines(const RoomtagSettings& p, const char* number, const char* name)
{
    std::vector<Line> lines;
    if (p.showNumbers != 0 && number[0] != '\0')
        lines.push_back({number, p.numberPen, p.numberStyle, p.numberSize});
    if (p.showNames != 0 && name[0] != '\0')
        lines.push_back({name, p.namePen, p.nameStyle, p.nameSize});
    return lines;
}

std::string JoinLines(const std::vector<Line>& lines)
{
    std::string text;
    for (const Line& line : lines)
        text += (text.empty() ? "" : "\n") + line.text;
    return text;
}

void SetTextFields(HostTextRecord& text, const RoomtagSettings& p, double x, double y)
{
    text.header.typeID = HostTextID;
    text.header.variationID = LabelVariation;
    text.header.layer = p.layerIndex;
    text.font = p.fontIndex;
    text.anchor = LabelAnchor;
    text.just = p.alignment;
    text.lineSpacingKind = 0;
    text.nonBreaking = true;
    text.loc = {x, y};
    text.charCode = LabelCharCode;
    text.multiStyle = true;
}

// Fills paragraph `index` for the line starting at character `from` and measures the line as the
// host draws it.
GSErrCode SetLineParagraph(HostParagraph** paragraphs, Int32 index, Int32 from, const Line& line,
                           const RoomtagSettings& p, const std::string& wholeText, double* width)
{
    const Int32 length = static_cast<Int32>(line.text.size());
    HostParagraph layout{};
    layout.from = from;
    layout.range = length;
    layout.just = p.alignment;
    layout.spacing = index == 0 ? FirstSpacing : SecondSpacing;
    GSErrCode err = SetParagraph(paragraphs, index, layout, 1, 1, 1);
    if (err != NoError)
        return err;
    HostRun run{};
    run.from = 0;
    run.range = length;
    run.pen = line.pen;
    run.faceBits = line.faceBits;
    run.font = p.fontIndex;
    run.size = line.size;
    if ((err = SetParagraphRun(paragraphs, index, 0, run)) != NoError ||
        (err = SetParagraphTab(paragraphs, index, 0, 0, index == 0 ? FirstTab : SecondTab)) != NoError ||
        (err = SetParagraphEol(paragraphs, index, 0, length - 1)) != NoError)
        return err;
    // The host measures this paragraph's line of the whole text in the run's face and size.
    HostTextLinePars measure{};
    measure.index = static_cast<Int16>(index);
    measure.font = p.fontIndex;
    measure.faceBits = line.faceBits;
    measure.slant = MeasureSlant;
    measure.size = line.size;
    measure.lineStr = wholeText.c_str();
    return HostGetTextLineLength(&measure, width);
}

}  // namespace

GSErrCode ZR_ZoneLabel::CreateText(const RoomtagSettings& p) const
{
    const std::vector<Line> lines = ComposeLines(p, number, name);
    if (lines.empty())
        return NoError;
    const std::string text = JoinLines(lines);

    ZR_ScopedMemo memo;
    memo->textContent = BMhAll(static_cast<GSSize>(text.size() + 1));
    if (memo->textContent == nullptr)
        return APIERR_MEMFULL;
    std::memcpy(*memo->textContent, text.c_str(), text.size() + 1);
    memo->paragraphs = reinterpret_cast<HostParagraph**>(
        BMhAllClear(static_cast<GSSize>(lines.size() * sizeof(HostParagraph))));
    if (memo->paragraphs == nullptr)
        return APIERR_MEMFULL;

    HostElementRecord element;
    element.header.typeID = HostTextID;
    GSErrCode err = ACAPI_Element_GetDefaults(&element, nullptr);
    if (err != NoError) {
        ZR_ReportAlert("ACAPI_Element_GetDefaults (Text) : %d", static_cast<int>(err));
        return err;
    }
    SetTextFields(element.text, p, x, y);

    double widest = 0.0;
    Int32 from = 0;
    for (USize i = 0; i < lines.size(); ++i) {
        double width = 0.0;
        err = SetLineParagraph(memo->paragraphs, static_cast<Int32>(i), from, lines[i], p, text, &width);
        if (err != NoError)
            return err;
        widest = std::max(widest, width);
        from += static_cast<Int32>(lines[i].text.size()) + 1;
    }
    element.text.width = widest * WidthFactor;

    err = ACAPI_Element_Create(&element, memo.Get());
    if (err != NoError) {
        ZR_ReportAlert("ACAPI_Element_Create (text) : %d", static_cast<int>(err));
        return err;
    }
    // An untagged label could never be found again by an update: a failed tag is an error.
    err = ZR_AttachLabelTag(element.header);
    if (err != NoError) {
        ZR_ReportApiError("ACAPI_Element_SetUserData", err);
        ZR_ReportAlert("ACAPI_Element_Create (text) : %d", static_cast<int>(err));
    }
    return err;
}
