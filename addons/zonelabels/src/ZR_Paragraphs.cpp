/*
 * Fills the paragraph records held in a text memo's paragraph handle. SetParagraph must come first
 * for each paragraph: it copies the layout, frees earlier blocks, and allocates zeroed tab, run
 * and end-of-line blocks of the given counts. SetParagraphTab, SetParagraphRun and SetParagraphEol
 * then fill single entries. Each checks its index against the byte size of the block it writes. A
 * bad index, a missing block or a bad count gives APIERR_BADPARS, and a failed allocation gives
 * APIERR_MEMFULL.
 */
#include "ZR_Paragraphs.hpp"

namespace {

// The paragraph of the handle at that index, or null when there is none.
HostParagraph* ParagraphAt(HostParagraph** paragraphs, Int32 index)
{
    if (paragraphs == nullptr || *paragraphs == nullptr || index < 0)
        return nullptr;
    // The paragraph count comes from the handle's byte size. In a handle sized for 2 paragraphs,
    // index 2 yields null.
    const GSSize count = BMhGetSize(reinterpret_cast<GSConstHandle>(paragraphs)) /
                         static_cast<GSSize>(sizeof(HostParagraph));
    return index < count ? &(*paragraphs)[index] : nullptr;
}

// True when the block holds an entry of `entrySize` bytes at that index.
bool HoldsEntry(const void* block, GSSize entrySize, Int32 index)
{
    // Divides the block's byte size by the entry size. For a block of 2 runs, index 2 is refused.
    return block != nullptr && index >= 0 && index < BMpGetSize(static_cast<GSConstPtr>(block)) / entrySize;
}

template <typename Entry>
bool AllocateBlock(Entry** block, Int32 count)
{
    *block = reinterpret_cast<Entry*>(BMpAllClear(static_cast<GSSize>(count) * static_cast<GSSize>(sizeof(Entry))));
    return *block != nullptr;
}

}  // namespace

GSErrCode SetParagraph(HostParagraph** paragraphs, Int32 index, const HostParagraph& layout, Int32 tabCount,
                       Int32 runCount, Int32 eolCount)
{
    HostParagraph* paragraph = ParagraphAt(paragraphs, index);
    // At least one tab and one run are required. With an end-of-line count of 0, no end-of-line
    // block is allocated.
    if (paragraph == nullptr || tabCount <= 0 || runCount <= 0 || eolCount < 0)
        return APIERR_BADPARS;
    paragraph->from = layout.from;
    paragraph->range = layout.range;
    paragraph->just = layout.just;
    paragraph->firstLineIndent = layout.firstLineIndent;
    paragraph->indent = layout.indent;
    paragraph->rightIndent = layout.rightIndent;
    paragraph->spacing = layout.spacing;
    // Blocks of an earlier call on the same paragraph go first.
    BMpKill(reinterpret_cast<GSPtr*>(&paragraph->tab));
    BMpKill(reinterpret_cast<GSPtr*>(&paragraph->run));
    BMpKill(reinterpret_cast<GSPtr*>(&paragraph->eolPos));
    if (!AllocateBlock(&paragraph->tab, tabCount) || !AllocateBlock(&paragraph->run, runCount) ||
        (eolCount > 0 && !AllocateBlock(&paragraph->eolPos, eolCount)))
        return APIERR_MEMFULL;
    return NoError;
}

GSErrCode SetParagraphTab(HostParagraph** paragraphs, Int32 index, Int32 tabIndex, Int32 type, double position)
{
    HostParagraph* paragraph = ParagraphAt(paragraphs, index);
    if (paragraph == nullptr || !HoldsEntry(paragraph->tab, sizeof(HostTab), tabIndex))
        return APIERR_BADPARS;
    HostTab& tab = paragraph->tab[tabIndex];
    tab.type = type;
    tab.pos = position;
    return NoError;
}

GSErrCode SetParagraphRun(HostParagraph** paragraphs, Int32 index, Int32 runIndex, const HostRun& run)
{
    HostParagraph* paragraph = ParagraphAt(paragraphs, index);
    if (paragraph == nullptr || !HoldsEntry(paragraph->run, sizeof(HostRun), runIndex))
        return APIERR_BADPARS;
    HostRun& entry = paragraph->run[runIndex];
    entry.from = run.from;
    entry.range = run.range;
    entry.pen = run.pen;
    entry.faceBits = run.faceBits;
    entry.font = run.font;
    entry.size = run.size;
    return NoError;
}

GSErrCode SetParagraphEol(HostParagraph** paragraphs, Int32 index, Int32 eolIndex, Int32 position)
{
    HostParagraph* paragraph = ParagraphAt(paragraphs, index);
    // A negative end-of-line position is refused as well as a bad index.
    if (paragraph == nullptr || position < 0 || !HoldsEntry(paragraph->eolPos, sizeof(Int32), eolIndex))
        return APIERR_BADPARS;
    paragraph->eolPos[eolIndex] = position;
    return NoError;
}
