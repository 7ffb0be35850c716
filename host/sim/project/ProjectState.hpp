// The project the simulated host holds: stories, attributes, elements with their memos, user data
// and observers, links, the selection, the current database and the default element of each type.
// Plain data, copied whole for an undo snapshot.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HostAPI/Attributes.h"
#include "HostAPI/Databases.h"
#include "HostAPI/Elements.h"
#include "HostAPI/Toolbox.h"

namespace sim::project {

struct StoredParagraph {
    HostParagraph record{};          // its three block pointers are null here
    std::vector<HostTab> tabs;
    std::vector<HostRun> runs;
    std::vector<Int32> eols;
    bool hasEols = false;
};

// An element's memo as the host keeps it; an empty vector is a part the element lacks.
struct StoredMemo {
    std::vector<HostCoord> coords;   // entry 0 included
    std::vector<Int32> pends;
    std::vector<HostPolyArc> arcs;
    std::vector<UInt32> vertexIds;
    std::vector<char> params;        // additional-parameter records, as handed in
    std::optional<std::string> text; // content without its terminator
    std::vector<StoredParagraph> paragraphs;
    std::vector<HostCoord> sectionCoords;

    Int32 VertexCount() const { return coords.empty() ? 0 : static_cast<Int32>(coords.size()) - 1; }
    bool HasPolygon() const { return !coords.empty(); }
    bool IsEmpty() const;
};

struct UserDataBlock {
    Int16 version = 0;
    UInt16 platformSign = 0;
    Int32 flags = 0;
    std::vector<char> data;
};

// Which window an element belongs to: the floor plan, or the section window of a cut plane.
struct DatabaseRef {
    Int32 type = HostFloorPlanDatabase;
    GS::Guid element;
    bool operator==(const DatabaseRef& other) const { return type == other.type && element == other.element; }
};

// One plane of a multi-plane roof, handed out by the decomposition.
struct RoofPlane {
    HostElementRecord record;
    StoredMemo memo;
};

struct StoredElement {
    HostElementRecord record;
    StoredMemo memo;
    DatabaseRef database;
    std::map<std::string, UserDataBlock> userData;  // by add-on key
    std::set<std::string> observers;                // add-on keys
    std::vector<RoofPlane> planes;                  // multi-plane roofs only

    const GS::Guid& Guid() const { return record.header.guid; }
    Int32 Type() const { return record.header.typeID; }
};

struct Link {
    GS::Guid from;
    GS::Guid to;
    UInt32 flags = 0;
};

struct Story {
    Int16 index = 0;
    double level = 0.0;
    std::string name;
};

struct AttributeEntry {
    HostAttribute record{};          // pointers are null here
    GS::UniString name;
    std::vector<HostLayerStat> layerStats;  // layer combinations
    std::string texturePath;                // materials
};

// The attributes of one type; index i lives at entries[i - 1], a hole is empty.
struct AttributeTable {
    std::vector<std::optional<AttributeEntry>> entries;
};

struct ElementDefault {
    HostElementRecord record;
    std::vector<char> params;
};

struct ProjectState {
    std::vector<Story> stories;                     // consecutive indices, ascending
    Int16 currentStory = 0;
    std::map<Int32, AttributeTable> attributes;
    std::vector<GS::Guid> order;                    // creation order
    std::map<GS::Guid, StoredElement> elements;
    std::vector<Link> links;
    std::vector<GS::Guid> selection;
    DatabaseRef currentDatabase;
    std::map<Int32, ElementDefault> defaults;
    HostToolBoxItem currentTool{};
    Int32 nextDrawIndex = 1;

    // A fresh project: one story at level 0, layer 1, font 1 and the built-in defaults.
    static ProjectState Fresh();

    StoredElement* Find(const GS::Guid& guid);
    const StoredElement* Find(const GS::Guid& guid) const;
    const Story* FindStory(Int16 index) const;
    AttributeTable& Attributes(Int32 typeID) { return attributes[typeID]; }
    // The number of indices of the type, holes included.
    Int32 AttributeCount(Int32 typeID) const;
    // The attribute of that type and index, or null for a hole or an index out of range.
    AttributeEntry* FindAttribute(Int32 typeID, Int32 index);
    const AttributeEntry* FindAttribute(Int32 typeID, Int32 index) const;
    const Link* FindLink(const GS::Guid& from, const GS::Guid& to) const;
    // Removes the element with its links, its place in the selection and the order; a section line
    // goes with its window (the elements drawn in it, and the window as the current one).
    void Erase(const GS::Guid& guid);
};

}  // namespace sim::project
