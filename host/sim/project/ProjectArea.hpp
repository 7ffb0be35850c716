// The project area of the simulated host: the project state (taking part in undo), what the
// add-ons installed to be told about it, and what the user was asked for. Other areas of the host
// reach it with `sim::project::Project(host)`.
#pragma once
#include <string>
#include <vector>

#include "../AddOn.hpp"
#include "../Host.hpp"
#include "HostAPI/Notifications.h"
#include "ProjectState.hpp"

namespace sim::project {

// What one add-on installed to be told.
struct Installs {
    AddOn* addOn = nullptr;
    UInt32 eventMask = 0;
    HostProjectEventHandler projectEvents = nullptr;
    HostSelectionChangeHandler selectionChange = nullptr;
    HostElementEventHandler newElements = nullptr;
    bool newElementsOfAnyType = true;
    Int32 newElementType = 0;
    HostElementEventHandler observer = nullptr;
};

// One request for input, as the simulator records it.
struct InputRecord {
    std::string kind;    // "point" or "polygon"
    std::string prompt;
    bool answered = false;
    HostCoord3D point{};  // a point input's answer: where the click landed
    HostNeig neig{};      // and what it hit
};

class ProjectArea : public HostArea {
public:
    explicit ProjectArea(Host& host);

    ProjectState& State() { return state; }
    const ProjectState& State() const { return state; }

    std::shared_ptr<const void> Snapshot() const override;
    void Restore(const std::shared_ptr<const void>& snapshot) override;
    void AddOnUnloading(AddOn& addOn) override;

    // The add-on's installations, made on first use.
    Installs& InstallsOf(AddOn& addOn);
    const std::vector<Installs>& AllInstalls() const { return installs; }

    std::vector<InputRecord>& Inputs() { return inputs; }
    int RedrawCount() const { return redraws; }
    void CountRedraw() { ++redraws; }

    // Telling the add-ons about what the user did. Each handler runs guarded (CallAddOn).
    void NotifyProjectEvent(UInt32 event, Int32 param);
    void NotifySelectionChange();
    void NotifyNewElement(const GS::Guid& guid);
    void NotifyObservers(const HostElementHeader& header, const std::set<std::string>& observers, Int32 notifID);

    Host& TheHost() { return host; }

private:
    Host& host;
    ProjectState state = ProjectState::Fresh();
    std::vector<Installs> installs;
    std::vector<InputRecord> inputs;
    int redraws = 0;
};

ProjectArea& Project(Host& host);
ProjectState& StateOf(HostAddOnToken token);
// The name under which an add-on's user data and observations are kept in the project.
std::string AddOnKey(const AddOn& addOn);

// The neig that names a whole element of the type (the selection's neig).
Int32 ElementNeig(Int32 typeID);
// The element type of a neig id, or -1 when it is not one.
Int32 NeigElementType(Int32 neigID);

}  // namespace sim::project
