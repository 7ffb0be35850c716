// Scenova loaded by the simulated host through dlopen, as the host application loads it.
#include <gtest/gtest.h>

#include <cstring>

#include "HostAPI/HostAPI.h"
#include "QbTesting.hpp"

namespace {

// Each test gets its own temporary folder and a quiet simulated host rooted there. Load goes
// through the host's own loading path, so identify, register and start all run.
class Scenova : public testing::Test {
protected:
    qbtest::TempFolder temp;
    // Declared after temp, so the folder exists before the host is built on its path.
    std::unique_ptr<sim::Host> host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp.Path()));

    sim::AddOn& Load()
    {
        std::string error;
        sim::AddOn* addOn = host->Load(qbtest::AddOnPath("Scenova"), &error);
        // A refused or failed load throws with the host's message, which fails the test at that
        // point.
        if (addOn == nullptr)
            throw std::runtime_error(error);
        return *addOn;
    }
    // The window's events without the stop queries, which the scene reader makes while it reads.
    std::vector<sim::ProgressEvent> progressEvents()
    {
        // Only the cancel queries are dropped; the open, phase, value and close events keep their
        // order.
        std::vector<sim::ProgressEvent> events;
        for (const auto& e : host->Progress().events)
            if (e.kind != "cancelQuery")
                events.push_back(e);
        return events;
    }
    std::vector<std::string> progressKinds()
    {
        std::vector<std::string> kinds;
        for (const auto& e : progressEvents())
            kinds.push_back(e.kind);
        return kinds;
    }
    // The events of an import whose scene cannot be read: the window opens with one phase of 3
    // steps, values 1 and 2 follow the pause and the preference load, the window closes, and then
    // the one error alert comes.
    void expectReadErrorImport()
    {
        const auto events = progressEvents();
        ASSERT_EQ(progressKinds(), (std::vector<std::string>{"open", "phase", "value", "value", "close"}));
        EXPECT_EQ(events[0].text, "Scenova importer");
        EXPECT_EQ(events[0].value, 1);
        EXPECT_EQ(events[1].text, "Scenova is checking the file...");
        EXPECT_EQ(events[1].value, 3);
        EXPECT_EQ(events[2].value, 1);
        EXPECT_EQ(events[3].value, 2);
        // The single pause that importModelFile takes before its first progress value.
        EXPECT_EQ(host->Shell().sleeps, (std::vector<UInt32>{1000}));
        ASSERT_EQ(host->Alerts().size(), 1u);
        EXPECT_EQ(host->Alerts()[0].title, "Scenova - ERROR");
        EXPECT_EQ(host->Alerts()[0].kind, -1);
    }
};

// The add-on type recorded is 1, the value AddOnIdentify returns for its own host.
TEST_F(Scenova, IdentifiesItselfToTheBuildingModeller)
{
    sim::AddOn& addOn = Load();
    EXPECT_EQ(addOn.name, "Scenova - import 3D models to ArchiCAD");
    EXPECT_EQ(addOn.description, "Scenova Add-On (v1.14)");
    EXPECT_EQ(addOn.addOnType, 1);
}

// A host that reports application 2 gets the unknown answer from identify, and its load fails with
// an error mentioning the refusal.
TEST_F(Scenova, RefusesAnyOtherHostApplication)
{
    sim::HostOptions options = qbtest::QuietOptions(temp.Path());
    options.serverApplication = 2;
    sim::Host other(options);
    std::string error;
    EXPECT_EQ(other.Load(qbtest::AddOnPath("Scenova"), &error), nullptr);
    EXPECT_NE(error.find("refused"), std::string::npos);
}

TEST(ScenovaIdentify, WritesNothingForAnotherHostAndTerminatedTextsForItsOwn)
{
    HostEnvirParams foreign;
    // Filling the record with a non-zero byte makes any write show up in the memcmp below. For the
    // own-host half, it also leaves the text fields unterminated.
    std::memset(&foreign, 0x5A, sizeof foreign);
    foreign.serverApplication = 2;
    HostEnvirParams untouched = foreign;
    EXPECT_EQ(AddOnIdentify(&foreign), 0);
    EXPECT_EQ(std::memcmp(&foreign, &untouched, sizeof foreign), 0);
    EXPECT_EQ(AddOnIdentify(nullptr), 0);

    HostEnvirParams own;
    std::memset(&own, 0x5A, sizeof own);
    own.serverApplication = 1;
    // The texts must come back terminated even though the fields started full of filler.
    EXPECT_EQ(AddOnIdentify(&own), 1);
    EXPECT_STREQ(own.addOnName, "Scenova - import 3D models to ArchiCAD");
    EXPECT_STREQ(own.addOnDescription, "Scenova Add-On (v1.14)");
}

// The rows follow the order of importFileTypes, and each name comes from item nameItem of list
// 32600.
TEST_F(Scenova, RegistersFourFileTypesAndItsMenu)
{
    sim::AddOn& addOn = Load();
    struct row {
        const char* extensions;
        Int32 nameItem;
        const char* name;
    };
    const row rows[] = {{"fbx;", 1, "Scenova - Autodesk FBX"},
                        {"obj;", 2, "Scenova - Alias OBJ"},
                        {"3ds;", 3, "Scenova - 3D Studio 3DS"},
                        {"dae;", 4, "Scenova - Collada DAE"}};
    ASSERT_EQ(addOn.fileTypes.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const sim::FileTypeRegistration& type = addOn.fileTypes[i];
        SCOPED_TRACE(rows[i].extensions);
        EXPECT_EQ(type.refCon, 1);
        // All four carry the same type and creator, because AddOnRegister passes the same pair for
        // every entry.
        EXPECT_EQ(type.type, 0x5F464258u);
        EXPECT_EQ(type.creator, 0x47534143u);
        EXPECT_EQ(type.extensions, rows[i].extensions);
        EXPECT_EQ(type.iconResId, 0);
        EXPECT_EQ(type.nameListId, 32600);
        EXPECT_EQ(type.nameItem, rows[i].nameItem);
        EXPECT_EQ(type.name, rows[i].name);
        EXPECT_EQ(type.methodFlags, 3u);
    }
    ASSERT_EQ(addOn.resources->FindString(32600, 5) != nullptr, true);
    EXPECT_EQ(*addOn.resources->FindString(32600, 5), "Scenova - AutoCad DXF");

    ASSERT_EQ(addOn.menus.size(), 1u);
    const sim::MenuRegistration& menu = addOn.menus[0];
    EXPECT_EQ(menu.menuListId, 32500);
    EXPECT_EQ(menu.promptListId, 32501);
    EXPECT_EQ(menu.positionCode, 0);
    EXPECT_EQ(menu.flags, 0);
    // The menu's strings and prompts are read from the add-on's resources under the two ids it
    // registers.
    EXPECT_EQ(menu.strings, (std::vector<std::string>{"Scenova", "Import 3D model...^E3^500"}));
    EXPECT_EQ(menu.prompts, (std::vector<std::string>{"Scenova menu", "Import 3D model (fbx,obj,dae or 3ds)"}));
    EXPECT_NE(menu.handler, nullptr);
    EXPECT_EQ(addOn.fileTypeHandlers.count(1), 1u);
    EXPECT_NE(addOn.StorageKey(), "Scenova");  // its identity record names its preferences
}

TEST_F(Scenova, FailingFileTypeRegistrationsDoNotStopTheMenu)
{
    // Fails the next four registration calls, which is all of them. Their errors are ignored, so
    // the menu is still registered with its handler.
    host->FailNext("HostRegisterFileType", APIERR_GENERAL, 4);
    sim::AddOn& addOn = Load();
    EXPECT_TRUE(addOn.fileTypes.empty());
    ASSERT_EQ(addOn.menus.size(), 1u);
    EXPECT_NE(addOn.menus[0].handler, nullptr);
}

TEST_F(Scenova, FailingFileTypeHandlerLeavesTheMenuHandlerUninstalled)
{
    // When the file-type handler fails, AddOnStart returns before it ever asks for the menu
    // handler.
    host->FailNext("HostInstallFileTypeHandler", APIERR_GENERAL);
    sim::AddOn& addOn = Load();
    ASSERT_EQ(addOn.menus.size(), 1u);
    EXPECT_EQ(addOn.menus[0].handler, nullptr);
    EXPECT_EQ(host->CallCount("HostInstallMenuHandler"), 0);
}

TEST_F(Scenova, MenuCommandAsksForASceneFileAndACancelEndsIt)
{
    sim::AddOn& addOn = Load();
    // With no user answer queued, the chooser comes back without a file, and nothing else follows:
    // no window, no alert, no report line.
    EXPECT_EQ(host->RunMenuCommand(addOn, 32500, 1), NoError);
    ASSERT_EQ(host->Choosers().size(), 1u);
    const sim::ChooserRecord& chooser = host->Choosers()[0];
    EXPECT_EQ(chooser.kind, "openFile");
    EXPECT_EQ(chooser.title, "Scenova - Import");
    EXPECT_EQ(chooser.filters, (std::vector<std::string>{"Autodesk FBX|fbx|_FBX", "Alias OBJ|obj|_OBJ",
                                                         "Collada DAE|dae|_DAE", "3D Studio 3DS|3ds|_3DS",
                                                         "All Formats|fbx;obj;3ds;dae|_ALL"}));
    EXPECT_TRUE(host->Progress().events.empty());
    EXPECT_TRUE(host->Alerts().empty());
    EXPECT_TRUE(host->Report().lines.empty());
}

TEST_F(Scenova, OtherMenuItemsAndListsDoNothing)
{
    sim::AddOn& addOn = Load();
    EXPECT_EQ(host->RunMenuCommand(addOn, 32500, 2), NoError);
    // Another list with item 1, and a null params, are sent straight to the handler; both return
    // NoError and open no chooser.
    HostMenuParams otherList{};
    otherList.menuResID = 32501;
    otherList.itemIndex = 1;
    EXPECT_EQ(host->CallAddOn(addOn, "menu", [&] { return addOn.menus[0].handler(&otherList); }), NoError);
    EXPECT_EQ(host->CallAddOn(addOn, "menu", [&] { return addOn.menus[0].handler(nullptr); }), NoError);
    EXPECT_TRUE(host->Choosers().empty());
    EXPECT_TRUE(host->Progress().events.empty());
}

TEST_F(Scenova, MenuCommandWithAChosenFileRunsTheImport)
{
    sim::AddOn& addOn = Load();
    auto file = qbtest::WriteFile(temp / "scenes" / "cube.obj", "v 0 0 0\n");
    // Queues the user's answer to the open-file chooser before the menu command asks for it.
    host->User().Push({{"do", "openFile"}, {"path", file.string()}});
    EXPECT_EQ(host->RunMenuCommand(addOn, 32500, 1), NoError);
    EXPECT_EQ(host->Choosers().at(0).chosen, file.string());
    expectReadErrorImport();  // no scene reader in this build yet
    EXPECT_TRUE(host->User().Faults().empty());
}

TEST_F(Scenova, FileTypeCommandRunsTheImportForEveryRegisteredExtension)
{
    Load();
    // The files are never written, and one name is in upper case; every import ends exactly like
    // an unreadable scene.
    for (const char* name : {"scene.fbx", "scene.dae", "Scene.OBJ", "scene.3ds"}) {
        SCOPED_TRACE(name);
        // Clearing the host's records each round lets expectReadErrorImport see only that round's
        // import.
        host->Progress().events.clear();
        host->Alerts().clear();
        host->Shell().sleeps.clear();
        EXPECT_EQ(host->RunFileTypeCommand(IO::Location((temp / name).c_str())), NoError);
        expectReadErrorImport();
    }
    sim::AddOn& addOn = *host->AddOns().front();
    // A null params sent to the file-type handler is ignored and returns NoError.
    EXPECT_EQ(host->CallAddOn(addOn, "file type", [&] { return addOn.fileTypeHandlers[1](nullptr); }), NoError);
}

TEST_F(Scenova, StoredPreferencesAreUntouchedByAnImportThatEndsEarly)
{
    sim::AddOn& addOn = Load();
    const std::vector<char> block{'k', 'e', 'e', 'p'};
    // A stored block that must stay as it is: savePrefs runs only after the dialog's OK, and
    // neither import gets that far.
    host->Preferences().Write(addOn.StorageKey(), {1, 0x5757, block});
    host->RunFileTypeCommand(IO::Location((temp / "scene.fbx").c_str()));
    host->User().Push({{"do", "openFile"}, {"path", (temp / "scene.fbx").string()}});
    host->RunMenuCommand(addOn, 32500, 1);
    EXPECT_EQ(host->Preferences().Read(addOn.StorageKey())->data, block);
    // No preference write happened at all, not merely a write of the same bytes.
    EXPECT_EQ(host->CallCount("ACAPI_SetPreferences"), 0);
}

TEST_F(Scenova, ReleaseFreesNothingAndTheHostUnloadsIt)
{
    sim::AddOn& addOn = Load();
    // The host unloads the add-on after its release call; afterwards it lists no add-on and the
    // user saw no fault.
    host->Unload(&addOn);
    EXPECT_TRUE(host->AddOns().empty());
    EXPECT_TRUE(host->User().Faults().empty());
}

}  // namespace
