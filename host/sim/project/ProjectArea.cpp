/*
 * Keeps the project area of the simulated host: the whole project state, the handlers each add-on
 * installed, and the mapping between element types and neig ids. Undo works by copying the whole
 * ProjectState out in Snapshot and back in Restore. Each Notify method walks a copy of the
 * installs and runs the matching handlers through Host::CallAddOn, so a handler may change the
 * installs meanwhile. An add-on's entry is removed when it unloads, so no handler of an unloaded
 * add-on is called.
 */
#include "ProjectArea.hpp"

#include "../FunctionRegistry.hpp"
#include "Drivers.hpp"

namespace sim::project {
namespace {

struct NeigEntry {
    Int32 neig;
    Int32 type;
};

// Several neigs map to one type. ElementNeig returns the first one listed, so HostWallID gives
// HostNeig_Wall and not HostNeig_WallPoint, while NeigElementType maps every listed neig back to
// its type.
constexpr NeigEntry NeigTable[] = {
    {HostNeig_Wall, HostWallID},       {HostNeig_WallPoint, HostWallID}, {HostNeig_Column, HostColumnID},
    {HostNeig_Beam, HostBeamID},       {HostNeig_Slab, HostSlabID},      {HostNeig_Mesh, HostMeshID},
    {HostNeig_Lamp, HostLampID},       {HostNeig_Dimension, HostDimensionID}, {HostNeig_Hatch, HostHatchID},
    {HostNeig_Window, HostWindowID},   {HostNeig_WindowOn, HostWindowID}, {HostNeig_Door, HostDoorID},
    {HostNeig_DoorOn, HostDoorID},     {HostNeig_Object, HostObjectID},  {HostNeig_ObjectOn, HostObjectID},
    {HostNeig_Roof, HostRoofID},       {HostNeig_RoofOn, HostRoofID},    {HostNeig_RoofEdge, HostRoofID},
    {HostNeig_Text, HostTextID},       {HostNeig_Label, HostLabelID},    {HostNeig_Zone, HostZoneID},
    {HostNeig_Line, HostLineID},       {HostNeig_PolyLine, HostPolyLineID}, {HostNeig_Arc, HostArcID},
    {HostNeig_Circle, HostCircleID},   {HostNeig_Spline, HostSplineID},  {HostNeig_Hotspot, HostHotspotID},
    {HostNeig_CutPlane, HostCutPlaneID}, {HostNeig_Camera, HostCameraID},
};

// Asks the host for the area at startup, through the HostStartup object below.
void StartProjectArea(Host& host) { host.Get<ProjectArea>(); }
const HostStartup startup(StartProjectArea);

}  // namespace

// Drivers are registered once, when the host constructs this area.
ProjectArea::ProjectArea(Host& h) : host(h) { RegisterDrivers(host); }

std::shared_ptr<const void> ProjectArea::Snapshot() const { return std::make_shared<ProjectState>(state); }

void ProjectArea::Restore(const std::shared_ptr<const void>& snapshot)
{
    // A null snapshot leaves the state unchanged.
    if (snapshot != nullptr)
        state = *static_cast<const ProjectState*>(snapshot.get());
}

void ProjectArea::AddOnUnloading(AddOn& addOn)
{
    std::erase_if(installs, [&](const Installs& entry) { return entry.addOn == &addOn; });
}

Installs& ProjectArea::InstallsOf(AddOn& addOn)
{
    for (Installs& entry : installs)
        if (entry.addOn == &addOn)
            return entry;
    // Appending may move the vector's entries, so a reference returned earlier may not outlive the
    // next new add-on.
    installs.push_back(Installs{});
    installs.back().addOn = &addOn;
    return installs.back();
}

void ProjectArea::NotifyProjectEvent(UInt32 event, Int32 param)
{
    std::vector<Installs> current = installs;  // handlers may install or remove handlers
    for (const Installs& entry : current)
        if (entry.projectEvents != nullptr && (entry.eventMask & event) != 0)
            host.CallAddOn(*entry.addOn, "project event handler", [&] { return entry.projectEvents(event, param); });
}

void ProjectArea::NotifySelectionChange()
{
    HostNeig neig{};
    if (!state.selection.empty())
        if (const StoredElement* first = state.Find(state.selection.front())) {
            neig.neigID = ElementNeig(first->Type());
            neig.guid = first->Guid();
        }
    std::vector<Installs> current = installs;
    for (const Installs& entry : current)
        if (entry.selectionChange != nullptr)
            host.CallAddOn(*entry.addOn, "selection change handler", [&] { return entry.selectionChange(&neig); });
}

void ProjectArea::NotifyNewElement(const GS::Guid& guid)
{
    std::vector<Installs> current = installs;
    for (const Installs& entry : current) {
        // Looked up anew for each add-on, so an element that an earlier handler removed is no
        // longer reported.
        const StoredElement* element = state.Find(guid);
        if (element == nullptr || entry.newElements == nullptr)
            continue;
        // An add-on that caught one type is told only of elements of that type.
        if (!entry.newElementsOfAnyType && entry.newElementType != element->Type())
            continue;
        HostNotifyElement notification{};
        notification.notifID = HostElemNotify_New;
        notification.elemHead = element->record.header;
        host.CallAddOn(*entry.addOn, "new element handler", [&] { return entry.newElements(&notification); });
    }
}

void ProjectArea::NotifyObservers(const HostElementHeader& header, const std::set<std::string>& observers,
                                  Int32 notifID)
{
    HostNotifyElement notification{};
    notification.notifID = notifID;
    notification.elemHead = header;
    std::vector<Installs> current = installs;
    // Only add-ons that attached to the element, matched by key, and that installed an observer
    // handler are told.
    for (const Installs& entry : current)
        if (entry.observer != nullptr && observers.count(AddOnKey(*entry.addOn)) != 0)
            host.CallAddOn(*entry.addOn, "element observer", [&] { return entry.observer(&notification); });
}

ProjectArea& Project(Host& host) { return host.Get<ProjectArea>(); }

ProjectState& StateOf(HostAddOnToken token) { return Project(HostOf(token)).State(); }

std::string AddOnKey(const AddOn& addOn) { return addOn.StorageKey(); }

Int32 ElementNeig(Int32 typeID)
{
    for (const NeigEntry& entry : NeigTable)
        if (entry.type == typeID)
            return entry.neig;
    // A type with no entry gets HostNeig_None.
    return HostNeig_None;
}

Int32 NeigElementType(Int32 neigID)
{
    // HostNeig_None maps to 0, and any neig not in the table maps to -1.
    if (neigID == HostNeig_None)
        return 0;
    for (const NeigEntry& entry : NeigTable)
        if (entry.neig == neigID)
            return entry.type;
    return -1;
}

}  // namespace sim::project
