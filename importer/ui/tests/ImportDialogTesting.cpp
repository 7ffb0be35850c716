/*
 * Builds the test scenes in memory, reads them into an import session of the simulated host, and
 * runs the import dialog on that session after queueing a script of user actions. A test calls
 * read before run. After that, page, item, treeItems and tabTitles look up what the host recorded
 * when a dialog closed, and they throw when the page or item was never recorded. The free
 * functions only build action objects keyed by do. The tree actions are fixed to item 3 of page
 * 3502, and resize is fixed to page 3502.
 */
#include "ImportDialogTesting.hpp"

#include <gtest/gtest.h>

#include "IO/File.hpp"
#include "base/DialogIds.hpp"
#include "base/FileHelpers.hpp"
#include "dialogs/DialogRecords.hpp"
#include "ui/ImportDialog.hpp"

namespace dialogtest {
namespace {

// Each corner of the unit cube goes to the low bound on an axis where it lies below 0.5, and to
// the high bound otherwise: box(1, 0, 4, 2, 1) gives the Table, x 1 to 4, y 0 to 2, z 0 to 1.
scenetest::meshShape box(double x0, double y0, double x1, double y1, double height)
{
    scenetest::meshShape shape = scenetest::cubeShape(1.0);
    for (FbxVector4& point : shape.points)
        point = FbxVector4(point[0] < 0.5 ? x0 : x1, point[1] < 0.5 ? y0 : y1, point[2] < 0.5 ? 0.0 : height);
    return shape;
}

}  // namespace

void furnitureScene(FbxScene& scene)
{
    scenetest::addMeshNode(scene, "Chair", box(0, 0, 1, 1, 2));
    scenetest::addMeshNode(scene, "Table", box(1, 0, 4, 2, 1));
    // Lamp is a plain node with no mesh, added under the root so that Shade can hang below it.
    FbxNode* lamp = FbxNode::Create(&scene, "Lamp");
    scene.GetRootNode()->AddChild(lamp);
    scenetest::addMeshNode(scene, "Shade", box(0, 0, 1, 1, 1), lamp);
}

void flatScene(FbxScene& scene)
{
    scenetest::meshShape plate;
    // All four corners lie at z 0, so the plate has no height.
    plate.points = {FbxVector4(0, 0, 0), FbxVector4(4, 0, 0), FbxVector4(4, 2, 0), FbxVector4(0, 2, 0)};
    plate.polygons = {{0, 1, 2, 3}};
    scenetest::addMeshNode(scene, "Plate", plate);
}

dialogRun::dialogRun() : scene(1) { initDialogIdTable(); }

void dialogRun::read(const std::string& name, const std::function<void(FbxScene&)>& build)
{
    FbxMemoryReader::Script script = scenetest::fbxScript();
    // Only the .fbx extension marks the scene as FBX; any other name is read as another type.
    script.info.isFbx = name.ends_with(".fbx");
    // Kept in scope until read returns, so the scene built in memory exists while the file is
    // read.
    scenetest::memoryScene memory(build, script);
    ASSERT_TRUE(scene.read(scene.attached.temp.Path() / name));
}

bool dialogRun::run(const std::vector<Action>& actions)
{
    for (const Action& action : actions)
        host().User().Push(action);
    return runImportDialog(scene.session);
}

const DG::DialogState& dialogRun::page(short resourceId)
{
    const DG::DialogState* state =
        scene.attached.host.Get<sim::DialogRecords>().LastClosed(resourceId);
    // Throws instead of returning null, so a test that reads a page that never closed fails with
    // the id in the message.
    if (state == nullptr)
        throw std::runtime_error("no dialog " + std::to_string(resourceId) + " was recorded");
    return *state;
}

const DG::ItemState& dialogRun::item(short resourceId, short number)
{
    const DG::ItemState* state = page(resourceId).FindItem(number);
    if (state == nullptr)
        throw std::runtime_error("dialog " + std::to_string(resourceId) + " has no item " + std::to_string(number));
    return *state;
}

std::vector<const DG::TreeItemState*> dialogRun::treeItems()
{
    const DG::TreeViewState& tree = item(sceneItemViewPageId, 3).tree;
    std::vector<const DG::TreeItemState*> items;
    // Ids come in display order and are turned into their items one by one.
    for (Int32 id : tree.DisplayOrder())
        items.push_back(tree.Find(id));
    return items;
}

std::vector<std::string> dialogRun::tabTitles()
{
    std::vector<std::string> titles;
    const std::vector<DG::DialogState>& closed = scene.attached.host.Get<sim::DialogRecords>().Closed();
    // Tab pages are picked by the id of the last closed dialog itself, so tab pages of other
    // dialogs are skipped.
    const short dialog = page(0).id;
    for (const DG::DialogState& state : closed)
        if (state.kind == HostDialogKind::TabPage && state.parentId == dialog)
            titles.push_back(state.tabTitle.ToUtf8());
    return titles;
}

void dialogRun::setDebugMarker(bool present)
{
    IO::Location marker = addonDataFolder();
    marker.AppendToLocal(IO::Name(ui::debugMarkerFileName));
    const std::filesystem::path path(marker.ToUtf8Path());
    // Removing a missing file just returns false, so clearing an absent marker raises no error.
    if (present)
        qbtest::WriteFile(path, "");
    else
        std::filesystem::remove(path);
}

Action typeText(short resourceId, short item, const std::string& text)
{
    return {{"do", "typeText"}, {"dialog", resourceId}, {"item", item}, {"text", text}};
}

Action setItem(short resourceId, short item, double value)
{
    return {{"do", "setItem"}, {"dialog", resourceId}, {"item", item}, {"value", value}};
}

Action clickItem(short resourceId, short item) { return {{"do", "clickItem"}, {"dialog", resourceId}, {"item", item}}; }

Action chooseEntry(short resourceId, short item, short entry)
{
    return {{"do", "chooseEntry"}, {"dialog", resourceId}, {"item", item}, {"entry", entry}};
}

Action selectTree(const std::vector<std::string>& texts)
{
    return {{"do", "selectTree"}, {"dialog", 3502}, {"item", 3}, {"texts", texts}};
}

Action clickTree(const std::string& text) { return {{"do", "clickTree"}, {"dialog", 3502}, {"item", 3}, {"text", text}}; }

Action resize(Int32 horizontal, Int32 vertical)
{
    return {{"do", "resizeDialog"}, {"dialog", 3502}, {"dh", horizontal}, {"dv", vertical}};
}

Action ok() { return {{"do", "ok"}}; }
Action cancel() { return {{"do", "cancel"}}; }

}  // namespace dialogtest
