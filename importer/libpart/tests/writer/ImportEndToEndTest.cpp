// The whole import through the deliverable, as the host runs it: the bundled textured scene ends
// as a part ready to be placed, and a hostile scene imports without writing outside the library.
#include <algorithm>

#include <gtest/gtest.h>

#include "QbTesting.hpp"
#include "WriterTesting.hpp"

namespace {

using namespace writertest;
using Names = std::vector<std::string>;


// Imports the bundled crate.obj once through the loaded add-on, then checks the saved part's
// files, parameters, bounding-box script, texture copy, tool default and the order of alert and
// process window.
TEST(ImportEndToEnd, TheBundledTexturedSceneBecomesAPartReadyToBePlaced)
{
    deliverableRun run;
    // Every later step goes through the add-on, so a failed load stops the test here instead of
    // failing each check.
    ASSERT_NE(run.addOn, nullptr);
    run.import(ExampleScenes / "crate.obj");

    const sim::library::LibraryPart* part = run.part("crate");
    ASSERT_NE(part, nullptr);
    // The scene gets its own folder, which also receives the texture copy; the part sits one level
    // deeper in a folder of the same name, hence "crate" twice in the path.
    const fs::path target = run.library / "Scenova" / "crate";
    const fs::path folder = target / "crate";
    EXPECT_EQ(part->location, sim::NormalPath(folder));
    EXPECT_EQ(filesBelow(folder),
              (Names{"binaries/2DDR.bin", "libpartdata.xml", "libpartdocs.xml", "paramlist.xml", "scripts/1d.gdl",
                     "scripts/2d.gdl", "scripts/3d.gdl", "scripts/vl.gdl"}));

    // The parameters of one mesh with one material, both parameter switches on.
    Names names;
    // ZZYZX is left out, so the comparison covers only the remaining parameters, in their order.
    for (const libPartParameter& p : part->parameters->list)
        if (sim::library::ParameterName(p) != "ZZYZX")
            names.push_back(sim::library::ParameterName(p));
    EXPECT_EQ(names, (Names{"_titleRot", "_isTool2D", "_isTool", "_toolScale", "_rotX", "_rotY", "_pen", "_2DS", "_fill",
                            "_s", "_sX", "_sY", "_sZ", "_upA", "_onG", "_sToC", "_m1", "_", "_vis1"}));
    EXPECT_DOUBLE_EQ(part->parameters->Find("_toolScale")->value.real, 0.25);

    EXPECT_EQ(part->FindSection(HostSect_Comment)->data, "Library part was imported by the Scenova (version 1.14) Add-On");
    const std::string master = readFile(folder / "scripts" / "1d.gdl");
    // rfind at position 0 checks that the script begins with the DIM line; with seven newlines the
    // script is exactly that line plus the six bb assignments.
    EXPECT_EQ(master.rfind("DIM bb[6]\nbb[1]=", 0), 0u) << master;
    EXPECT_EQ(std::count(master.begin(), master.end(), '\n'), 7);
    double box[6];
    for (int i = 0; i < 6; ++i) {
        const std::string key = "bb[" + std::to_string(i + 1) + "]=";
        // stod reads the number right after "bb[i]=" and stops at the newline; the loop below then
        // requires bb[4]-bb[1], bb[5]-bb[2] and bb[6]-bb[3] to be 0.5 each.
        box[i] = std::stod(master.substr(master.find(key) + key.size()));
    }
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_DOUBLE_EQ(box[axis + 3] - box[axis], 0.5) << axis;

    // The texture, copied beside the part and registered; the script names the copy.
    EXPECT_EQ(readFile(target / "crate.png"), readFile(ExampleScenes / "crate.png"));
    // The copied picture must also be registered as a library item, looked up by its normalized
    // path.
    const sim::library::LibraryPart* picture = run.host.Get<sim::Libraries>().PartAt(sim::NormalPath(target / "crate.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsPicture());
    // The texture definition names the copy by its bare file name, which resolves because the copy
    // lies in the scene folder.
    EXPECT_NE(readFile(folder / "scripts" / "3d.gdl").find("DEFINE TEXTURE \"text_0\" \"crate.png\",1,1,1,0\n"),
              std::string::npos);

    // The object tool is chosen, with the part as its default.
    EXPECT_EQ(run.project().defaults.at(HostObjectID).record.object.libInd, part->index);
    EXPECT_EQ(run.project().currentTool.typeID, HostObjectID);

    // One alert, the success, after the process window closed.
    ASSERT_EQ(run.host.Alerts().size(), 1u);
    const sim::AlertRecord& success = run.host.Alerts()[0];
    EXPECT_EQ(success.kind, -3);
    EXPECT_EQ(success.title, "Scenova");
    EXPECT_EQ(success.largeText, "Import was SUCCESSFUL, the new Library part is READY to be used!");
    EXPECT_EQ(success.smallText, "You can start to place new library instances on the current Floor or inside the 3D Window.");
    EXPECT_EQ(success.buttons, Names{"OK"});
    EXPECT_FALSE(run.host.Progress().open);
    // Positions in the host log; the alert must come after the process window opened and after it
    // last closed.
    const size_t working = run.logIndex("[process] Scenova importer");
    const size_t alert = run.logIndex("[alert] Scenova: Import was SUCCESSFUL");
    const Names& log = run.host.Log().lines;
    const auto lastClose = std::find(log.rbegin(), log.rend(), "[process] closed");
    ASSERT_NE(lastClose, log.rend());
    EXPECT_LT(working, alert);
    // Turns the reverse iterator into a forward index: in a log of 10 lines whose last "[process]
    // closed" is at index 7, rend minus lastClose is 3, and 10 - 3 = 7.
    EXPECT_LT(size_t(log.rend() - lastClose - 1), alert);
    EXPECT_TRUE(run.host.User().Faults().empty());
}

TEST(ImportEndToEnd, ASecondImportOfTheSameSceneAsksAndOverwrites)
{
    deliverableRun run;
    ASSERT_NE(run.addOn, nullptr);
    run.import(ExampleScenes / "crate.obj");
    const Int32 index = run.part("crate")->index;
    // The answer is queued before the second import so that the overwrite dialog 3505 is
    // confirmed; without it the second import would not save.
    run.host.User().Push({{"do", "ok"}, {"dialog", 3505}});
    run.import(ExampleScenes / "crate.obj");
    // An unchanged index shows that the part was replaced where it was and not added as a new one.
    EXPECT_EQ(run.part("crate")->index, index);
    EXPECT_EQ(run.host.Alerts().size(), 2u);
    EXPECT_EQ(run.host.Alerts().back().title, "Scenova");
    EXPECT_TRUE(run.host.User().Faults().empty());
}

TEST(ImportEndToEnd, AHostileSceneImportsWithoutWritingOutsideTheLibrary)
{
    deliverableRun run;
    ASSERT_NE(run.addOn, nullptr);
    const fs::path scenes = run.temp.Path() / "scenes" / "deep";
    const fs::path secret = qbtest::WriteFile(run.temp.Path() / "outside" / "secret.txt", "do not copy");
    qbtest::WriteFile(run.temp.Path() / "outside" / "note.png", pngImage());
    // The material names carry a quote, a backslash, a colon and ../, and both textures point
    // outside the scene folder: one at a text file, one at a real picture.
    qbtest::WriteFile(scenes / "evil.mtl",
                      "newmtl quote\"d ../..\\name:\n"
                      "Kd 0.5 0.5 0.5\n"
                      "map_Kd ../../outside/secret.txt\n"
                      "newmtl other\n"
                      "Kd 0.2 0.2 0.2\n"
                      "map_Kd ../../outside/note.png\n");
    const fs::path scene = qbtest::WriteFile(scenes / "..evil\"name..obj",
                                             "mtllib evil.mtl\n"
                                             "o ../../part \"quoted\" /name\n"
                                             "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                                             "usemtl quote\"d ../..\\name:\n"
                                             "f 1 2 3\n"
                                             "o other\\..\\name\n"
                                             "usemtl other\n"
                                             "f 1 3 4\n");
    // A snapshot of everything under the temporary folder, so that files the import adds can be
    // told apart from ones that were there.
    const Names before = filesBelow(run.temp.Path());
    run.import(scene);

    // The file name's quote and dots must come out as this plain part name.
    const sim::library::LibraryPart* part = run.part("__evil_name_");
    ASSERT_NE(part, nullptr) << testing::PrintToString(run.host.Log().lines);
    EXPECT_EQ(part->location, sim::NormalPath(run.library / "Scenova" / "__evil_name_" / "__evil_name_"));
    // Outside the library, the host's data and preferences nothing new; the text file is not copied.
    for (const std::string& file : filesBelow(run.temp.Path())) {
        const bool known = std::find(before.begin(), before.end(), file) != before.end();
        // New files are allowed only under library/, data/ or preferences/, the paths the run
        // hands to the host.
        const bool ours = file.rfind("library/", 0) == 0 || file.rfind("data/", 0) == 0 || file.rfind("preferences/", 0) == 0;
        EXPECT_TRUE(known || ours) << file;
        if (file.find("secret") != std::string::npos) {
            EXPECT_EQ(file, "outside/secret.txt");
        }
    }
    const Names copied = filesBelow(run.library / "Scenova" / "__evil_name_");
    // The picture outside the scene folder is copied once into the part's folder; the text file is
    // refused as a texture, which the report line checked below records.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), "note.png"), 1);
    EXPECT_EQ(std::count_if(copied.begin(), copied.end(), [](const std::string& f) { return f.find("secret") != std::string::npos; }), 0);
    const Names report = run.host.Report().Texts();
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [](const std::string& line) {
        return line.find("TEXTURE - can not load file: ") != std::string::npos && line.find("secret.txt") != std::string::npos;
    }));
    // No scene text breaks a script line or string.
    const std::string script3D = part->FindSection(HostSect_3DScript)->data.value();
    for (const std::string& line : {std::string("!!! Mesh Name: "), std::string("DEFINE MATERIAL \"")}) {
        size_t at = script3D.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        // Cuts out the whole script line from the match up to its newline: the mesh-name line must
        // hold no quote, and the material line only the two that enclose its name, so no scene
        // text ends a string early.
        const std::string whole = script3D.substr(at, script3D.find('\n', at) - at);
        EXPECT_EQ(std::count(whole.begin(), whole.end(), '"'), line == "!!! Mesh Name: " ? 0 : 2) << whole;
    }
    // Even for this scene the run ends with the add-on's own alert.
    EXPECT_EQ(run.host.Alerts().back().title, "Scenova");
}

}  // namespace
