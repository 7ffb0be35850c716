/*
 * Copies memo parts between host-allocated memory and the stored memo. TakeMemoParts reads a host
 * memo's handles and pointers into vectors, choosing parts by mask and keeping or clearing absent
 * ones by withDel; HandOutMemo does the reverse, allocating new host memory for each chosen part.
 * Paragraphs are stored with their tab, run and line-end arrays held apart and their embedded
 * pointers set to null, so no stored record points into host memory.
 */
#include "MemoTransfer.hpp"

#include "../HandleCopies.hpp"

#include <cstring>

namespace sim::project {
namespace {

template <typename T>
std::vector<T> HandleEntries(T** handle)
{
    std::vector<T> entries;
    GSSize size = BMhGetSize(reinterpret_cast<GSConstHandle>(handle));
    if (handle == nullptr || size <= 0)
        return entries;
    // The entry count comes from the allocated byte size, rounded down: 20 bytes of 8-byte entries
    // give 2 entries.
    entries.resize(static_cast<size_t>(size) / sizeof(T));
    std::memcpy(entries.data(), *handle, entries.size() * sizeof(T));
    return entries;
}

template <typename T>
std::vector<T> PointerEntries(const T* pointer)
{
    std::vector<T> entries;
    // Works as HandleEntries does, but for pointer blocks sized with BMpGetSize.
    GSSize size = BMpGetSize(reinterpret_cast<GSConstPtr>(pointer));
    if (pointer == nullptr || size <= 0)
        return entries;
    entries.resize(static_cast<size_t>(size) / sizeof(T));
    std::memcpy(entries.data(), pointer, entries.size() * sizeof(T));
    return entries;
}

template <typename T>
void Replace(std::vector<T>& target, std::vector<T> source, bool present, bool withDel)
{
    if (present || withDel)
        target = std::move(source);
}

std::vector<StoredParagraph> ParagraphsOf(HostParagraph** handle)
{
    std::vector<StoredParagraph> paragraphs;
    for (const HostParagraph& record : HandleEntries(handle)) {
        StoredParagraph paragraph;
        paragraph.record = record;
        paragraph.tabs = PointerEntries(record.tab);
        paragraph.runs = PointerEntries(record.run);
        paragraph.eols = PointerEntries(record.eolPos);
        // hasEols tells an empty line-end array apart from none, so handing the paragraph out
        // again recreates an allocation even when it holds no entries.
        paragraph.hasEols = record.eolPos != nullptr;
        // The copied record's pointers refer to the caller's memory; setting them to null leaves
        // the vectors as the paragraph's only data.
        paragraph.record.tab = nullptr;
        paragraph.record.run = nullptr;
        paragraph.record.eolPos = nullptr;
        paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}

template <typename T>
bool AllocatePointer(const std::vector<T>& entries, T** pointer)
{
    // An empty vector leaves the target pointer untouched, which is null after HandOutMemo's
    // reset.
    if (entries.empty())
        return true;
    GSPtr made = BMpAll(static_cast<GSSize>(entries.size() * sizeof(T)));
    if (made == nullptr)
        return false;
    std::memcpy(made, entries.data(), entries.size() * sizeof(T));
    *pointer = reinterpret_cast<T*>(made);
    return true;
}

bool AllocateText(const std::string& text, char*** handle)
{
    // One extra byte holds the terminating zero, so handed-out text always ends with one.
    GSHandle made = BMhAll(static_cast<GSSize>(text.size() + 1));
    if (made == nullptr)
        return false;
    std::memcpy(*made, text.c_str(), text.size() + 1);
    *handle = made;
    return true;
}

bool AllocateParagraphs(const std::vector<StoredParagraph>& paragraphs, HostParagraph*** handle)
{
    if (paragraphs.empty())
        return true;
    GSHandle made = BMhAllClear(static_cast<GSSize>(paragraphs.size() * sizeof(HostParagraph)));
    if (made == nullptr)
        return false;
    *handle = reinterpret_cast<HostParagraph**>(made);
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        // Each record is copied and its pointers set to null before anything is allocated for it,
        // so every pointer field is either null or a new allocation.
        HostParagraph& out = (**handle)[i];
        out = paragraphs[i].record;
        out.tab = nullptr;
        out.run = nullptr;
        out.eolPos = nullptr;
        if (!AllocatePointer(paragraphs[i].tabs, &out.tab) || !AllocatePointer(paragraphs[i].runs, &out.run))
            return false;
        if (paragraphs[i].hasEols) {
            // Line ends are allocated whenever the stored paragraph had them, even with zero
            // entries, at 4 bytes per Int32.
            out.eolPos = reinterpret_cast<Int32*>(BMpAllClear(static_cast<GSSize>(paragraphs[i].eols.size() * 4)));
            if (out.eolPos == nullptr)
                return false;
            if (!paragraphs[i].eols.empty())
                std::memcpy(out.eolPos, paragraphs[i].eols.data(), paragraphs[i].eols.size() * 4);
        }
    }
    return true;
}

}  // namespace

// Only parts whose mask bit is set are touched; text is read up to its first zero byte or the
// handle's size, whichever comes first, and an empty or absent text handle clears the stored text
// only under withDel.
void TakeMemoParts(const HostElementMemo& memo, UInt64 mask, bool withDel, StoredMemo* stored)
{
    if ((mask & HostMemoMask_Polygon) != 0) {
        Replace(stored->coords, HandleEntries(memo.coords), memo.coords != nullptr, withDel);
        Replace(stored->pends, HandleEntries(memo.pends), memo.pends != nullptr, withDel);
        Replace(stored->arcs, HandleEntries(memo.parcs), memo.parcs != nullptr, withDel);
        Replace(stored->vertexIds, HandleEntries(memo.vertexIDs), memo.vertexIDs != nullptr, withDel);
    }
    if ((mask & HostMemoMask_SectionLine) != 0)
        Replace(stored->sectionCoords, PointerEntries(memo.sectionCoords), memo.sectionCoords != nullptr, withDel);
    if ((mask & HostMemoMask_AddPars) != 0)
        Replace(stored->params, HandleEntries(reinterpret_cast<char**>(memo.params)), memo.params != nullptr, withDel);
    if ((mask & HostMemoMask_TextContent) != 0) {
        GSSize size = BMhGetSize(memo.textContent);
        if (memo.textContent != nullptr && size > 0)
            stored->text = std::string(*memo.textContent, strnlen(*memo.textContent, static_cast<size_t>(size)));
        else if (withDel)
            stored->text.reset();
    }
    if ((mask & HostMemoMask_Paragraphs) != 0)
        Replace(stored->paragraphs, ParagraphsOf(memo.paragraphs), memo.paragraphs != nullptr, withDel);
}

GSErrCode HandOutMemo(const StoredMemo& stored, UInt64 mask, HostElementMemo* memo)
{
    *memo = HostElementMemo{};
    // Each step runs only while the earlier ones succeeded; on the first failure everything
    // allocated so far is disposed of together and APIERR_MEMFULL is returned.
    bool ok = true;
    if ((mask & HostMemoMask_Polygon) != 0) {
        ok = ok && HandleFromEntries(stored.coords, &memo->coords) && HandleFromEntries(stored.pends, &memo->pends) &&
             HandleFromEntries(stored.arcs, &memo->parcs) && HandleFromEntries(stored.vertexIds, &memo->vertexIDs);
    }
    if (ok && (mask & HostMemoMask_SectionLine) != 0)
        ok = AllocatePointer(stored.sectionCoords, &memo->sectionCoords);
    if (ok && (mask & HostMemoMask_AddPars) != 0)
        ok = HandleFromEntries(stored.params, reinterpret_cast<char***>(&memo->params));
    // A stored memo without text hands out no text handle, even when the mask asks for one.
    if (ok && (mask & HostMemoMask_TextContent) != 0 && stored.text)
        ok = AllocateText(*stored.text, &memo->textContent);
    if (ok && (mask & HostMemoMask_Paragraphs) != 0)
        ok = AllocateParagraphs(stored.paragraphs, &memo->paragraphs);
    if (!ok) {
        HostDisposeElementMemo(memo);
        return APIERR_MEMFULL;
    }
    return NoError;
}

}  // namespace sim::project
