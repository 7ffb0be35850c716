// The memo of a multi-style text: its paragraphs with their tabs, runs and line ends, and its
// content. Everything it allocates belongs to the memo and is freed with it.
#pragma once
#include "ZR_ElementMemo.hpp"

class ZR_ElementMemoTextType : public ZR_ElementMemo {
public:
    ZR_ElementMemoTextType() = default;

    GSErrCode AllocateParagraphs(Int32 count);
    // Copies the paragraph's fields and allocates its tab, run and line-end blocks.
    GSErrCode SetParagraph(const HostParagraph& paragraph, Int32 index, Int32 tabCount, Int32 runCount,
                           Int32 lineEndCount);
    GSErrCode SetTab(const HostTab& tab, Int32 paragraph, Int32 index);
    GSErrCode SetRun(const HostRun& run, Int32 paragraph, Int32 index);
    // APIERR_BADPARS for an index outside or a negative position, without keeping it as the
    // memo's error and without a report line.
    GSErrCode SetLineEnd(Int32 paragraph, Int32 index, Int32 position);
    // The text content: the narrow text with its terminator.
    GSErrCode AllocateTextContent(const char* text);

    Int32 ParagraphCount() const;

private:
    HostParagraph* Paragraph(Int32 index);
    void FreeParagraphs();
    GSErrCode Fail(GSErrCode err, const char* format);
};
