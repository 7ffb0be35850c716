/*
 * Builds the text memo of a text element. The memo holds a handle of paragraphs, each with its own
 * pointer blocks of tabs, runs and line-end positions, plus a text content handle. The call order
 * is AllocateParagraphs, then SetParagraph for each index to size its blocks, then SetTab, SetRun
 * and SetLineEnd to fill them, and AllocateTextContent for the characters. Failures go through
 * Fail, which makes the error sticky, so every later step returns it unchanged.
 */
#include "ZR_ElementMemoTextType.hpp"

#include <cstring>

#include "HostAPI/HostErrors.h"
#include "ZR_Report.hpp"

namespace {

template <typename T>
Int32 BlockEntries(const T* block)
{
    // The per-paragraph blocks are pointers, not handles, so their size comes from BMpGetSize; a
    // null block has no entries.
    return block == nullptr ? 0 : BMpGetSize(reinterpret_cast<GSConstPtr>(block)) / static_cast<GSSize>(sizeof(T));
}

template <typename T>
void FreeBlock(T*& block)
{
    GSPtr ptr = reinterpret_cast<GSPtr>(block);
    BMpKill(&ptr);
    // Nulled so that a freed block reads as empty.
    block = nullptr;
}

template <typename T>
bool AllocateBlock(T*& block, Int32 count)
{
    // The old block is freed before the new one is made, so sizing a paragraph twice never keeps
    // the first blocks.
    FreeBlock(block);
    // The new entries are cleared; count times the entry size gives the bytes.
    block = reinterpret_cast<T*>(BMpAllClear(count * static_cast<GSSize>(sizeof(T))));
    return block != nullptr;
}

}  // namespace

GSErrCode ZR_ElementMemoTextType::Fail(GSErrCode err, const char* format)
{
    // Stored before reporting so later calls see the failure; the format must take one %d.
    error = err;
    ZR_ReportError(format, static_cast<int>(error));
    return error;
}

Int32 ZR_ElementMemoTextType::ParagraphCount() const
{
    return memo.paragraphs == nullptr
               ? 0
               : BMhGetSize(reinterpret_cast<GSConstHandle>(memo.paragraphs)) / static_cast<GSSize>(sizeof(HostParagraph));
}

HostParagraph* ZR_ElementMemoTextType::Paragraph(Int32 index)
{
    // An index outside the handle answers null, which the setters turn into APIERR_BADPARS.
    return index >= 0 && index < ParagraphCount() ? &(*memo.paragraphs)[index] : nullptr;
}

void ZR_ElementMemoTextType::FreeParagraphs()
{
    // Each paragraph's blocks are separate allocations, so they are freed before the handle that
    // points to them.
    for (Int32 i = 0; i < ParagraphCount(); ++i) {
        HostParagraph& paragraph = (*memo.paragraphs)[i];
        FreeBlock(paragraph.tab);
        FreeBlock(paragraph.run);
        FreeBlock(paragraph.eolPos);
    }
    GSHandle handle = reinterpret_cast<GSHandle>(memo.paragraphs);
    BMhKill(&handle);
    memo.paragraphs = nullptr;
}

GSErrCode ZR_ElementMemoTextType::AllocateParagraphs(Int32 count)
{
    if (error != NoError)
        return error;
    // At least one paragraph is required.
    if (count < 1)
        return Fail(APIERR_BADPARS, "ZR_ElementMemoTextType::AllocateParagraphs error: %d");
    FreeParagraphs();
    // Cleared memory leaves every paragraph's block pointers null, so the blocks read as empty
    // until SetParagraph sizes them.
    memo.paragraphs = reinterpret_cast<HostParagraph**>(BMhAllClear(count * static_cast<GSSize>(sizeof(HostParagraph))));
    if (memo.paragraphs == nullptr)
        return Fail(APIERR_MEMFULL, "ZR_ElementMemoTextType::AllocateParagraphs error: %d");
    // Marks the memo as owned, so Dispose passes it to HostDisposeElementMemo.
    owned = true;
    return error;
}

GSErrCode ZR_ElementMemoTextType::SetParagraph(const HostParagraph& source, Int32 index, Int32 tabCount,
                                               Int32 runCount, Int32 lineEndCount)
{
    constexpr const char* failure = "ZR_ElementMemoTextType::SetParagraph error: %d";
    if (error != NoError)
        return error;
    HostParagraph* paragraph = Paragraph(index);
    // Each paragraph needs at least one tab and one run; line ends may be zero.
    if (paragraph == nullptr || tabCount < 1 || runCount < 1 || lineEndCount < 0)
        return Fail(APIERR_BADPARS, failure);
    // Only the layout fields are copied; the source's block pointers are never taken over.
    paragraph->from = source.from;
    paragraph->range = source.range;
    paragraph->just = source.just;
    paragraph->firstLineIndent = source.firstLineIndent;
    paragraph->indent = source.indent;
    paragraph->rightIndent = source.rightIndent;
    paragraph->spacing = source.spacing;
    // Freed here because a count of zero allocates no new line-end block, and no old one may stay
    // behind.
    FreeBlock(paragraph->eolPos);
    // On a failed allocation, blocks already made stay in the paragraph until FreeParagraphs.
    if (!AllocateBlock(paragraph->tab, tabCount) || !AllocateBlock(paragraph->run, runCount) ||
        (lineEndCount > 0 && !AllocateBlock(paragraph->eolPos, lineEndCount)))
        return Fail(APIERR_MEMFULL, failure);
    return error;
}

GSErrCode ZR_ElementMemoTextType::SetTab(const HostTab& tab, Int32 paragraphIndex, Int32 index)
{
    if (error != NoError)
        return error;
    HostParagraph* paragraph = Paragraph(paragraphIndex);
    // The index must lie inside the tab block sized by SetParagraph.
    if (paragraph == nullptr || index < 0 || index >= BlockEntries(paragraph->tab))
        return Fail(APIERR_BADPARS, "ZR_ElementMemoTextType::SetTab error: %d");
    paragraph->tab[index].type = tab.type;
    paragraph->tab[index].pos = tab.pos;
    return error;
}

GSErrCode ZR_ElementMemoTextType::SetRun(const HostRun& run, Int32 paragraphIndex, Int32 index)
{
    if (error != NoError)
        return error;
    HostParagraph* paragraph = Paragraph(paragraphIndex);
    if (paragraph == nullptr || index < 0 || index >= BlockEntries(paragraph->run))
        return Fail(APIERR_BADPARS, "ZR_ElementMemoTextType::SetRun error: %d");
    // Only the listed fields are copied into the run slot sized by SetParagraph.
    HostRun& target = paragraph->run[index];
    target.from = run.from;
    target.range = run.range;
    target.pen = run.pen;
    target.faceBits = run.faceBits;
    target.font = run.font;
    target.reserved0 = run.reserved0;
    target.size = run.size;
    return error;
}

GSErrCode ZR_ElementMemoTextType::SetLineEnd(Int32 paragraphIndex, Int32 index, Int32 position)
{
    if (error != NoError)
        return error;
    HostParagraph* paragraph = Paragraph(paragraphIndex);
    // Unlike the other setters, a bad argument here is answered without Fail: the error stays
    // clear and nothing is reported.
    if (paragraph == nullptr || index < 0 || index >= BlockEntries(paragraph->eolPos) || position < 0)
        return APIERR_BADPARS;
    paragraph->eolPos[index] = position;
    return NoError;
}

GSErrCode ZR_ElementMemoTextType::AllocateTextContent(const char* text)
{
    if (error != NoError)
        return error;
    // A null text counts as empty.
    const USize length = text == nullptr ? 0 : std::strlen(text);
    BMhKill(&memo.textContent);
    // One extra byte holds the terminator: "abc" takes 4 bytes and a null text takes 1.
    memo.textContent = BMhAll(static_cast<GSSize>(length + 1));
    if (memo.textContent == nullptr)
        return Fail(APIERR_MEMFULL, "ZR_ElementMemoTextType::AllocateTextContent error: %d");
    // The handle is not allocated cleared, so the terminator is written explicitly even for empty
    // text.
    if (length > 0)
        std::memcpy(*memo.textContent, text, length);
    (*memo.textContent)[length] = '\0';
    // Marks the memo as owned, so Dispose passes it to HostDisposeElementMemo.
    owned = true;
    return error;
}
