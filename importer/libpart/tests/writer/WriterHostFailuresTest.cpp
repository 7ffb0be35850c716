// Every host call of the write that can fail: a failure of the part's creation, of any section or
// of the save ends the write with the error alert and leaves the library as it was; failures of
// the calls whose results the write does not need change nothing of the part.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "HostAPI/Attributes.h"
#include "MeasuredRun.hpp"
#include "WriterTesting.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace writertest;
using Names = std::vector<std::string>;

constexpr const char* notCreated = "Importer was not able to create the new Library object";

struct failingCall {
    const char* function;
    int times;
    Names alerts;
};

TEST(WriterHostFailures, AFailedCreationSectionOrSaveFailsTheWriteAndSavesNothing)
{
    const failingCall cases[] = {
        {"HostCreateLibPart", 1, {"Scenova - ERROR"}},
        {"HostBuildParamSection", 2, {"Scenova - INFO", "Scenova - ERROR"}},
        {"HostSetLibPartDetails", 2, {"Scenova - INFO", "Scenova - ERROR"}},
        {"HostAddLibPartSection", 2, {"Scenova - INFO", "Scenova - ERROR"}},
        {"HostNewLibPartSection", 1, {"Scenova - ERROR"}},
        {"HostWriteLibPartSection", 1, {"Scenova - ERROR"}},
        {"HostEndLibPartSection", 1, {"Scenova - ERROR"}},
        {"HostBeginLibPartDrawing", 1, {"Scenova - ERROR"}},
        {"HostEndLibPartDrawing", 1, {"Scenova - ERROR"}},
        {"HostSaveLibPart", 1, {"Scenova - ERROR"}},
        {"HostEnvironmentRequest:SLIB", 1, {"Scenova - ERROR"}},  // the custom folder did not become a library
    };
    for (const failingCall& c : cases) {
        SCOPED_TRACE(c.function);
        writerRun run;
        run.buildModel(2, 2);
        run.setName("Chair");
        const fs::path custom = run.attached.temp.Path() / "custom";
        if (std::string(c.function) == "HostEnvironmentRequest:SLIB") {
            fs::create_directories(custom);
            run.setPref(prefKey::libUseEmbedded, 0);
            run.setPref(prefKey::libCustomFolder, custom.string());
        }
        run.host().FailNext(c.function, APIERR_GENERAL, c.times);
        EXPECT_FALSE(run.write());
        EXPECT_EQ(run.alertTitles(), c.alerts);
        EXPECT_EQ(run.host().Alerts().back().largeText, notCreated);
        EXPECT_EQ(run.host().Alerts().back().kind, -1);
        EXPECT_EQ(run.part("Chair"), nullptr);
        // No empty folder is left for the part.
        EXPECT_FALSE(fs::exists(run.embeddedLibrary() / "Scenova" / "Chair"));
        EXPECT_FALSE(fs::exists(custom / "Chair"));
        if (std::string(c.function) != "HostSaveLibPart") {
            EXPECT_EQ(run.host().CallCount("HostSaveLibPart"), 0);
        }
    }
}

struct failedSaveCase {
    const char* name;
    bool custom;  // a custom folder, else the embedded library
    Int32 subFolder;
    Int32 matCreateAC;
    bool textures = true;
};

// A save that fails after the textures were copied and registered (and host materials made that
// name them, and a custom sub-folder added to the libraries): every picture the host has
// registered, every file its materials name and every library folder it lists is still there. A
// folder made for the part that the host does not know and that is left empty is removed.
TEST(WriterHostFailures, AFailedSaveLeavesWhatTheHostWasToldOf)
{
    const failedSaveCase cases[] = {
        {"embedded, sub-folder, host materials", false, 1, 1}, {"embedded, sub-folder", false, 1, 0},
        {"embedded, host materials", false, 0, 1},             {"embedded", false, 0, 0},
        {"custom, sub-folder, host materials", true, 1, 1},    {"custom, sub-folder", true, 1, 0},
        {"custom, host materials", true, 0, 1},                {"custom", true, 0, 0},
        {"custom, sub-folder, no textures", true, 1, 0, false},
        {"embedded, sub-folder, no textures", false, 1, 0, false},
    };
    for (const failedSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        writerRun run;
        run.buildModel(2, 2);
        const fs::path temp = run.attached.temp.Path();
        if (c.textures) {
            run.addTexture(qbtest::WriteFile(temp / "maps" / "wood.png", pngImage()).string(), 0);
            run.addTexture(qbtest::WriteFile(temp / "maps" / "stone.png", pngImage() + "stone").string(), 1);
        }
        const fs::path custom = temp / "custom";
        if (c.custom) {
            fs::create_directories(custom);
            run.setPref(prefKey::libUseEmbedded, 0);
            run.setPref(prefKey::libCustomFolder, custom.string());
        }
        run.setPref(prefKey::libPutInSubFolder, c.subFolder);
        run.setPref(prefKey::matCreateAC, c.matCreateAC);
        run.setName("Chair");
        run.host().FailNext("HostSaveLibPart", APIERR_GENERAL);
        EXPECT_FALSE(run.write());
        EXPECT_EQ(run.alertTitles(), Names{"Scenova - ERROR"});
        EXPECT_EQ(run.host().Alerts().back().largeText, notCreated);
        EXPECT_EQ(run.part("Chair"), nullptr);

        const sim::Libraries& libraries = run.host().Get<sim::Libraries>();
        Names pictures;
        for (const auto& part : libraries.Parts()) {
            if (part->IsPicture()) {
                pictures.push_back(part->location.filename().string());
                EXPECT_TRUE(fs::is_regular_file(part->location)) << part->location;
            }
        }
        EXPECT_EQ(pictures, c.textures ? (Names{"wood.png", "stone.png"}) : Names{});
        for (const fs::path& folder : libraries.ActiveLibraries())
            EXPECT_TRUE(fs::is_directory(folder)) << folder;
        const auto active = libraries.ActiveLibraries();
        EXPECT_EQ(std::count(active.begin(), active.end(), sim::NormalPath(custom / "Chair")),
                  c.custom && c.subFolder ? 1 : 0);
        EXPECT_EQ(fs::exists(run.embeddedLibrary() / "Scenova"), !c.custom && c.textures);
        for (const materialRecord& material : run.session.data.materials) {
            const auto* made = run.host().Get<sim::project::ProjectArea>().State().FindAttribute(
                HostMaterialID, material.hostMaterialIndex);
            ASSERT_EQ(made != nullptr, c.matCreateAC != 0);
            if (made != nullptr) {
                EXPECT_TRUE(fs::is_regular_file(made->texturePath)) << made->texturePath;
            }
        }
    }
}

TEST(WriterHostFailures, AFailedOverwriteLeavesTheOldPartAsItWas)
{
    writerRun run;
    run.buildModel(1, 1);
    run.setName("Chair");
    ASSERT_TRUE(run.write());
    const fs::path folder = run.embeddedLibrary() / "Scenova" / "Chair" / "Chair";
    const std::string oldScript = readFile(folder / "scripts" / "3d.gdl");
    const Int32 oldIndex = run.part("Chair")->index;

    run.buildModel(2, 1);
    for (const char* function : {"HostWriteLibPartSection", "HostSaveLibPart"}) {
        SCOPED_TRACE(function);
        run.host().User().Push({{"do", "ok"}, {"dialog", 3505}});  // overwrite
        run.host().FailNext(function, APIERR_GENERAL);
        EXPECT_FALSE(run.write());
        EXPECT_EQ(readFile(folder / "scripts" / "3d.gdl"), oldScript);
        ASSERT_NE(run.part("Chair"), nullptr);
        EXPECT_EQ(run.part("Chair")->index, oldIndex);
        EXPECT_EQ(run.part("Chair")->parameters->Find("_vis2"), nullptr);
    }
}

TEST(WriterHostFailures, CallsWhoseResultsTheWriteDoesNotNeed)
{
    const char* const functions[] = {"HostEnvironmentRequest:OWLP", "HostGetLibPartParams", "HostPrepareLibPartRecord",
                                     "HostUpdateLibPartSection", "HostCreateAttribute", "HostModifyAttribute"};
    for (const char* function : functions) {
        SCOPED_TRACE(function);
        writerRun run;
        run.buildModel(1, 2);
        run.setName("Chair");
        run.setPref(prefKey::matCreateAC, 1);
        run.host().FailNext(function, APIERR_GENERAL);
        EXPECT_TRUE(run.write());
        EXPECT_NE(run.part("Chair"), nullptr);
        EXPECT_TRUE(run.host().Alerts().empty());
    }
}

TEST(WriterHostFailures, ASearchThatFailsCountsAsNoSuchPart)
{
    writerRun run;
    run.buildModel(1, 1);
    run.setName("Chair");
    run.host().FailNext("ACAPI_LibPart_Search", APIERR_GENERAL);
    ASSERT_TRUE(run.write());
    EXPECT_NE(run.part("Chair"), nullptr);
}

// A host call that finds no memory for the part ends the import with the memory line and alert,
// at once: no retry without the extra parameters (that is for a part the host refused), no error
// of the writer's own, nothing saved and no folder left (a scene without pictures: those the host
// was given stay, as after any failed save).
TEST(WriterHostFailures, MemoryThatRunsOutInAHostCallEndsTheImportWithoutARetry)
{
    for (const char* function : {"HostBuildParamSection", "HostAddLibPartSection", "HostWriteLibPartSection",
                                 "HostSaveLibPart"}) {
        SCOPED_TRACE(function);
        deliverableRun run;
        run.host.FailNext(function, APIERR_MEMFULL);
        run.import(ExampleScenes / "cube.obj");
        ASSERT_EQ(run.host.Alerts().size(), 1u);
        EXPECT_EQ(run.host.Alerts()[0].title, "Scenova - ERROR");
        EXPECT_EQ(run.host.Alerts()[0].largeText, "Not enough memory; the import was stopped.");
        const std::vector<std::string> lines = run.host.Report().Texts();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Scenova - ERROR: Not enough memory; the import was stopped."), 1);
        EXPECT_FALSE(run.host.Progress().open);
        EXPECT_EQ(run.part("cube"), nullptr);
        EXPECT_TRUE(fs::is_empty(run.library)) << filesBelow(run.library).size() << " files left";
        EXPECT_TRUE(run.host.User().Faults().empty());
    }
}

// Memory that runs out in the writer's own code (the script's room of a model of many meshes, in a
// process limited to a little more than it holds) ends the part as memory that runs out in a host
// call does: no folder made for the part is left.
TEST(WriterHostFailures, MemoryThatRunsOutInTheWriterLeavesNoFolderOfThePart)
{
    if (qbtest::UnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
    const pid_t child = ::fork();
    if (child == 0) {
        writerRun run;
        run.buildModel(100000, 1);
        run.setPref(prefKey::libAddMeshParams, 0);
        run.setPref(prefKey::libPutInSubFolder, 1);
        const fs::path library = run.embeddedLibrary();
        const std::uint64_t before = qbtest::LimitAddressSpace(qbtest::StatusBytes("VmSize") + (std::uint64_t(4) << 20));
        const bool written = run.write();
        qbtest::LimitAddressSpace(before);
        // 0: the write failed and left no folder; 1: it was written; 2: a folder was left.
        ::_exit(written ? 1 : fs::exists(library) && !fs::is_empty(library) ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 1 ? "written after all" : "a folder of the part left");
}

}  // namespace
