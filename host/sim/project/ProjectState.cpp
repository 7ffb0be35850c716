/*
 * Builds a fresh project and finds or removes its parts. Elements are found through the guid map,
 * stories and links by a linear scan, and attributes by a one-based index into per-type tables.
 * Erase keeps the element map, the creation order, the selection and the links in step. For a
 * section line it also erases, through Erase itself, each element drawn in that line's section
 * window.
 */
#include "ProjectState.hpp"

#include <algorithm>
#include <cstring>

#include "BuiltInDefaults.hpp"

namespace sim::project {

bool StoredMemo::IsEmpty() const
{
    // Only an absent text counts as empty: a present but empty string makes the memo non-empty.
    return coords.empty() && pends.empty() && arcs.empty() && vertexIds.empty() && params.empty() && !text &&
           paragraphs.empty() && sectionCoords.empty();
}

ProjectState ProjectState::Fresh()
{
    ProjectState state;
    // Story index 0 at level 0; FindStory matches on this index, not on the vector position.
    state.stories.push_back({0, 0.0, "Ground Floor"});
    AttributeEntry layer;
    layer.record.header.typeID = HostLayerID;
    // Index 1 puts this entry at entries[0], which FindAttribute reads for index 1.
    layer.record.header.index = 1;
    std::strcpy(layer.record.header.name, "ArchiCAD Layer");
    layer.name = "ArchiCAD Layer";
    // Attributes creates the table on first use through map operator[].
    state.Attributes(HostLayerID).entries.push_back(layer);
    AttributeEntry font;
    font.record.header.typeID = HostFontID;
    font.record.header.index = 1;
    std::strcpy(font.record.header.name, "Arial");
    font.name = "Arial";
    state.Attributes(HostFontID).entries.push_back(font);
    // Each type id from HostWallID through HostLastElemTypeID gets a built-in record; its params
    // stay empty.
    for (Int32 type = HostWallID; type <= HostLastElemTypeID; ++type)
        state.defaults[type].record = BuiltInDefault(type);
    return state;
}

StoredElement* ProjectState::Find(const GS::Guid& guid)
{
    auto found = elements.find(guid);
    return found == elements.end() ? nullptr : &found->second;
}

const StoredElement* ProjectState::Find(const GS::Guid& guid) const
{
    auto found = elements.find(guid);
    return found == elements.end() ? nullptr : &found->second;
}

const Story* ProjectState::FindStory(Int16 index) const
{
    for (const Story& story : stories)
        if (story.index == index)
            return &story;
    return nullptr;
}

Int32 ProjectState::AttributeCount(Int32 typeID) const
{
    auto table = attributes.find(typeID);
    // A type with no table counts as 0 and, unlike Attributes, no table is created.
    return table == attributes.end() ? 0 : static_cast<Int32>(table->second.entries.size());
}

AttributeEntry* ProjectState::FindAttribute(Int32 typeID, Int32 index)
{
    auto table = attributes.find(typeID);
    // Indices are one-based: with 3 entries only 1..3 resolve, and 0, negatives or 4 give null.
    if (table == attributes.end() || index < 1 || index > static_cast<Int32>(table->second.entries.size()))
        return nullptr;
    auto& entry = table->second.entries[static_cast<size_t>(index - 1)];
    // A hole, an empty optional, also gives null.
    return entry ? &*entry : nullptr;
}

const AttributeEntry* ProjectState::FindAttribute(Int32 typeID, Int32 index) const
{
    // The non-const overload only reads, so calling it through const_cast leaves the state
    // unchanged.
    return const_cast<ProjectState*>(this)->FindAttribute(typeID, index);
}

const Link* ProjectState::FindLink(const GS::Guid& from, const GS::Guid& to) const
{
    // Direction matters: a link stored as to→from is not found here. The first match wins.
    for (const Link& link : links)
        if (link.from == from && link.to == to)
            return &link;
    return nullptr;
}

void ProjectState::Erase(const GS::Guid& guid)
{
    const StoredElement* erased = Find(guid);
    // The type is read before the erase, because the element is gone afterwards.
    const bool sectionLine = erased != nullptr && erased->Type() == HostCutPlaneID;
    // An unknown guid erases nothing here, yet it is still stripped from the order, the selection
    // and the links.
    elements.erase(guid);
    order.erase(std::remove(order.begin(), order.end(), guid), order.end());
    selection.erase(std::remove(selection.begin(), selection.end(), guid), selection.end());
    links.erase(std::remove_if(links.begin(), links.end(), [&](const Link& l) { return l.from == guid || l.to == guid; }),
                links.end());
    if (!sectionLine)
        return;
    // A section line takes its window with it: the drawings in the window go too, and the floor
    // plan becomes current when the window was.
    const DatabaseRef window{HostSectionDatabase, guid};
    if (currentDatabase == window)
        currentDatabase = DatabaseRef{};
    // The guids are collected first because the recursive Erase removes entries from the map being
    // walked.
    std::vector<GS::Guid> drawings;
    for (const auto& [held, element] : elements)
        if (element.database == window)
            drawings.push_back(held);
    // Each drawing goes through Erase, so its links and selection entry go too, and a section line
    // drawn in the window takes its own window with it.
    for (const GS::Guid& drawing : drawings)
        Erase(drawing);
}

}  // namespace sim::project
