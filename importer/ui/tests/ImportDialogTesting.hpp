// An import session in a simulated host with Scenova's code attached, fed with scenes built in
// memory, and the import dialog run on it with a script of user actions. After a run, the final
// state of each page is read from what the host recorded when the dialog closed.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DG/DGModel.hpp"
#include "SceneTesting.hpp"
#include "ScenovaTestHost.hpp"

namespace dialogtest {

using Action = sim::Action;

// Scenes of the tests (Z up, metres unless said otherwise).
// "Chair" 1 × 1 × 2 (x, y, z), "Table" 3 × 2 × 1 beside it, and an empty group "Lamp" with the
// mesh "Shade" (1 × 1 × 1) below it: 3 mesh items, 24 vertices, 18 polygons.
void furnitureScene(FbxScene& scene);
// One flat plate 4 × 2 with no height: 1 mesh item with 4 vertices and 1 polygon.
void flatScene(FbxScene& scene);

class dialogRun {
public:
    dialogRun();

    // Reads a scene built by `build` as the file `name` (its extension decides the file type).
    void read(const std::string& name, const std::function<void(FbxScene&)>& build);
    // Runs the import dialog with the actions; true when it was closed with OK.
    bool run(const std::vector<Action>& actions);

    // The last recorded state of a page (by resource id) or of the dialog itself (0).
    const DG::DialogState& page(short resourceId);
    const DG::ItemState& item(short resourceId, short number);
    // The tree items of the Scene Item View in display order.
    std::vector<const DG::TreeItemState*> treeItems();
    // Every tab title of the first panel and of the second, in order.
    std::vector<std::string> tabTitles();

    // Makes or removes the Debug page's marker file in the add-on's data folder.
    void setDebugMarker(bool present);

    std::vector<std::string> faults() { return host().User().Faults(); }
    sim::Host& host() { return scene.attached.host; }
    importSession& session() { return scene.session; }

    scenetest::sessionRun scene;
};

// Actions of the scripted user.
Action typeText(short resourceId, short item, const std::string& text);
Action setItem(short resourceId, short item, double value);
Action clickItem(short resourceId, short item);
Action chooseEntry(short resourceId, short item, short entry);
Action selectTree(const std::vector<std::string>& texts);
Action clickTree(const std::string& text);
Action resize(Int32 horizontal, Int32 vertical);
Action ok();
Action cancel();

}  // namespace dialogtest
