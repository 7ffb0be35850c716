// The simulated host loading a deliverable through dlopen and playing the host's part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HostsimRun.hpp"
#include "MeasuredRun.hpp"
#include "QbTesting.hpp"

namespace {

namespace fs = std::filesystem;
using qbtest::TestAddOnPath;

// Each test gets its own folder and a quiet host rooted in it; the host is held by pointer so a
// test can destroy it and build another on the same folder, as a restart would.
class SimHost : public testing::Test {
protected:
    qbtest::TempFolder temp;
    // temp is declared first, so its path exists when the host is built, and the host is destroyed
    // before the folder.
    std::unique_ptr<sim::Host> host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp.Path()));

    // The throw ends the test when loading fails, since no reference can be returned for a null
    // add-on; the EXPECT has already logged the loader's error.
    sim::AddOn& Load()
    {
        std::string error;
        sim::AddOn* addOn = host->Load(TestAddOnPath("HostTestAddOn"), &error);
        EXPECT_NE(addOn, nullptr) << error;
        if (addOn == nullptr)
            throw std::runtime_error(error);
        return *addOn;
    }
};

TEST_F(SimHost, LoadsIdentifiesAndRegisters)
{
    sim::AddOn& addOn = Load();
    EXPECT_EQ(addOn.name, "Host Test Add-On");
    EXPECT_EQ(addOn.description, "Exercises the simulated host.");
    EXPECT_EQ(addOn.addOnType, 1);
    ASSERT_EQ(addOn.menus.size(), 1u);
    const sim::MenuRegistration& menu = addOn.menus[0];
    EXPECT_EQ(menu.menuListId, 32500);
    EXPECT_EQ(menu.promptListId, 32520);
    EXPECT_EQ(menu.positionCode, 13);
    // Menu strings and prompts are looked up by item number through at(), which throws instead of
    // inventing an empty entry.
    EXPECT_EQ(menu.strings.at(1), "Report and Step");
    EXPECT_EQ(menu.prompts.at(1), "Writes a report line");
    EXPECT_NE(menu.handler, nullptr);
    ASSERT_EQ(addOn.fileTypes.size(), 1u);
    EXPECT_EQ(addOn.fileTypes[0].name, "Test files");
    EXPECT_EQ(addOn.fileTypes[0].type, FourCC("TEXT"));
}

TEST_F(SimHost, RefusedIdentificationDoesNotLoad)
{
    sim::HostOptions options = qbtest::QuietOptions(temp.Path());
    // With this server application the add-on refuses identification, so Load answers null with
    // "refused" in the error and adds nothing to AddOns().
    options.serverApplication = 2;
    sim::Host other(options);
    std::string error;
    EXPECT_EQ(other.Load(TestAddOnPath("HostTestAddOn"), &error), nullptr);
    EXPECT_NE(error.find("refused"), std::string::npos);
    EXPECT_TRUE(other.AddOns().empty());
}

TEST_F(SimHost, NotAnAddOnIsRefusedWithTheReason)
{
    // A file that is no shared library: the loader's error must name the file.
    auto file = qbtest::WriteFile(temp / "junk.so", "not a library");
    std::string error;
    EXPECT_EQ(host->Load(file, &error), nullptr);
    EXPECT_NE(error.find("junk.so"), std::string::npos);
}

TEST_F(SimHost, RecordsReportUndoStepAndPreferencesThatSurviveARestart)
{
    sim::AddOn& addOn = Load();
    // Item 1 writes two report lines, runs one undo step and stores a preferences block under the
    // add-on's StorageKey.
    EXPECT_EQ(host->RunMenuCommand(addOn, 32500, 1), NoError);
    EXPECT_EQ(host->Report().Texts(), (std::vector<std::string>{"test add-on: hello", "inside the step"}));
    ASSERT_EQ(host->UndoSteps().size(), 1u);
    EXPECT_EQ(host->UndoSteps()[0].name, "Test: Step");
    EXPECT_EQ(host->UndoSteps()[0].addOn, "Host Test Add-On");

    auto stored = host->Preferences().Read(addOn.StorageKey());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->version, 7);
    EXPECT_EQ(stored->platformSign, 0x5757);
    // Read as a C string, so the block must carry its closing NUL: "stored-block" is 12
    // characters, which is why the read-back later reports size 13.
    EXPECT_STREQ(stored->data.data(), "stored-block");

    // A new host (the application restarted) hands the block back.
    host.reset();
    host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp.Path()));
    sim::AddOn& again = Load();
    // Item 5 reads the preferences back and reports what it got.
    host->RunMenuCommand(again, 32500, 5);
    EXPECT_EQ(host->Report().Texts().back(), "prefs err 0 version 7 size 13 sign 5757 data stored-block");
}

TEST_F(SimHost, ScriptAnswersAlertAndChooserAndAnEmptyScriptCancels)
{
    sim::AddOn& addOn = Load();
    // Answers are taken in the order pushed: the alert takes the first, the file chooser the
    // second.
    host->User().Push({{"do", "alert"}, {"button", 2}});
    host->User().Push({{"do", "openFile"}, {"path", "/tmp/notes.txt"}});
    host->RunMenuCommand(addOn, 32500, 2);
    EXPECT_EQ(host->Report().Texts().back(), "pressed 2, file /tmp/notes.txt");
    ASSERT_EQ(host->Alerts().size(), 1u);
    EXPECT_EQ(host->Alerts()[0].buttons, (std::vector<std::string>{"One", "Two"}));
    ASSERT_EQ(host->Choosers().size(), 1u);
    EXPECT_EQ(host->Choosers()[0].filters, (std::vector<std::string>{"Text|txt|TEXT"}));

    // With nothing queued, the alert is dismissed as button 2 and the chooser gives no file; each
    // counts as one cancel and neither as a fault.
    host->RunMenuCommand(addOn, 32500, 2);  // nothing scripted: dismissed and cancelled
    EXPECT_EQ(host->Report().Texts().back(), "pressed 2, file (none)");
    EXPECT_EQ(host->User().Cancelled().size(), 2u);
    EXPECT_TRUE(host->User().Faults().empty());
}

TEST_F(SimHost, AnswerOfTheWrongKindIsAFaultAndACancel)
{
    sim::AddOn& addOn = Load();
    host->User().Push({{"do", "openFile"}, {"path", "/tmp/x.txt"}});
    // The alert records a fault and is cancelled as button 2, but the openFile answer stays
    // queued, so the chooser still takes /tmp/x.txt.
    host->RunMenuCommand(addOn, 32500, 2);  // the alert finds an openFile answer first
    ASSERT_EQ(host->User().Faults().size(), 1u);
    EXPECT_NE(host->User().Faults()[0].find("expected a \"alert\" action"), std::string::npos);
    EXPECT_EQ(host->Report().Texts().back(), "pressed 2, file /tmp/x.txt");
}

TEST_F(SimHost, ExceptionEscapingACommandIsReportedNotACrash)
{
    sim::AddOn& addOn = Load();
    // Item 3 throws; the host answers APIERR_GENERAL and reports the exception's message instead
    // of crashing.
    EXPECT_EQ(host->RunMenuCommand(addOn, 32500, 3), APIERR_GENERAL);
    ASSERT_FALSE(host->Report().lines.empty());
    EXPECT_NE(host->Report().lines.back().text.find("the test add-on failed on purpose"), std::string::npos);
    // The host goes on: the next command runs.
    EXPECT_EQ(host->RunMenuCommand(addOn, 32500, 1), NoError);
}

TEST_F(SimHost, ProcessWindowIsRecordedAndStoppedByScript)
{
    sim::AddOn& addOn = Load();
    // Item 4 opens the window, sets a phase, then runs three steps of a value and a cancel query
    // each before closing: nine events.
    host->RunMenuCommand(addOn, 32500, 4);
    std::vector<std::string> kinds;
    for (const auto& e : host->Progress().events)
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"open", "phase", "value", "cancelQuery", "value", "cancelQuery", "value",
                                               "cancelQuery", "close"}));
    EXPECT_EQ(host->Progress().title, "Testing");
    EXPECT_FALSE(host->Progress().open);

    // Cleared so the second run's events are counted alone.
    host->Progress().events.clear();
    // The stop answers the first cancel query, so only one step runs: open, phase, value,
    // cancelQuery and close make five.
    host->User().Push({{"do", "stopProcess"}});
    host->RunMenuCommand(addOn, 32500, 4);
    EXPECT_EQ(host->Report().Texts().back(), "stopped");
    EXPECT_EQ(host->Progress().events.size(), 5u);  // open, phase, value, cancelQuery, close
}

TEST_F(SimHost, FileTypeCommandFindsTheAddOnByExtension)
{
    Load();
    // Only the extension the add-on registered reaches it: .QBT runs and reports its path, while
    // .txt answers APIERR_BADPARS.
    EXPECT_EQ(host->RunFileTypeCommand(IO::Location("/data/Notes.QBT")), NoError);
    EXPECT_EQ(host->Report().Texts().back(), "file /data/Notes.QBT");
    EXPECT_EQ(host->RunFileTypeCommand(IO::Location("/data/notes.txt")), APIERR_BADPARS);
}

TEST_F(SimHost, InjectedFaultAnswersInsteadOfTheFunction)
{
    sim::AddOn& addOn = Load();
    // The next call answers APIERR_GENERAL without running, so nothing is stored, yet the call is
    // still counted.
    host->FailNext("ACAPI_SetPreferences", APIERR_GENERAL);
    EXPECT_EQ(host->RunMenuCommand(addOn, 32500, 1), APIERR_GENERAL);
    EXPECT_FALSE(host->Preferences().Read(addOn.StorageKey()).has_value());
    EXPECT_EQ(host->CallCount("ACAPI_SetPreferences"), 1);
}

// A host area whose state is one number, to see what undo restores.
struct CounterArea : sim::HostArea {
    // The host it is given is not used.
    explicit CounterArea(sim::Host&) {}
    int value = 0;
    // Snapshot copies the number into a shared int; Restore casts back, so it relies on the state
    // having come from this area's Snapshot.
    std::shared_ptr<const void> Snapshot() const override { return std::make_shared<int>(value); }
    void Restore(const std::shared_ptr<const void>& state) override { value = *static_cast<const int*>(state.get()); }
};

TEST_F(SimHost, UndoRestoresAnAreaFirstMadeInsideTheStep)
{
    sim::AddOn& addOn = Load();
    // The area does not exist before this step, so undoing it must bring it back to its starting
    // 0: values go 5, 9, then undo gives 5, undo gives 0, and a third undo finds nothing.
    host->RunUndoStep(addOn, "first touch", [&] {
        host->Get<CounterArea>().value = 5;
        return GSErrCode(NoError);
    });
    host->RunUndoStep(addOn, "second", [&] {
        host->Get<CounterArea>().value = 9;
        return GSErrCode(NoError);
    });
    ASSERT_TRUE(host->Undo());
    EXPECT_EQ(host->Get<CounterArea>().value, 5);
    ASSERT_TRUE(host->Undo());
    EXPECT_EQ(host->Get<CounterArea>().value, 0);
    EXPECT_FALSE(host->Undo());
}

// ---- hostsim ---------------------------------------------------------------------------------

TEST(Hostsim, MalformedScriptExitsWithTheFileAndTheFault)
{
    qbtest::TempFolder temp;
    // The JSON stops mid-object: the exit code is 2 and the output names the file and the fault.
    auto script = qbtest::WriteFile(temp / "bad.json", "[{\"do\": \"menu\", ");
    auto result = RunHostsim("run " + TestAddOnPath("HostTestAddOn").string() + " --script " + script.string(), temp.Path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("bad.json"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("malformed script"), std::string::npos) << result.output;

    // Valid JSON whose action has no "do" is refused the same way, with exit code 2.
    auto noKind = qbtest::WriteFile(temp / "nokind.json", "[{\"item\": 1}]");
    result = RunHostsim("run " + TestAddOnPath("HostTestAddOn").string() + " --script " + noKind.string(), temp.Path());
    EXPECT_EQ(result.exitCode, 2);
}

TEST(Hostsim, MissingAddOnExitsNonZero)
{
    qbtest::TempFolder temp;
    // An add-on that cannot be found exits with 3 and names what was asked for.
    auto result = RunHostsim("run NoSuchAddOn", temp.Path());
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.output.find("NoSuchAddOn"), std::string::npos);
}

TEST(Hostsim, ScriptDrivesMenusAndEmptyAnswersCancel)
{
    qbtest::TempFolder temp;
    auto script = qbtest::WriteFile(
        temp / "script.json",
        R"({"actions": [{"do": "menu", "item": 1}, {"do": "menu", "item": 2}, {"do": "menu", "item": 5}]})");
    auto result = RunHostsim("run " + TestAddOnPath("HostTestAddOn").string() + " --script " + script.string(), temp.Path());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("[report] test add-on: hello"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("[undo step] Test: Step"), std::string::npos);
    EXPECT_NE(result.output.find("pressed 2, file (none)"), std::string::npos);
    EXPECT_NE(result.output.find("data stored-block"), std::string::npos);

    // An empty list runs nothing and still exits 0.
    auto empty = qbtest::WriteFile(temp / "empty.json", "[]");
    result = RunHostsim("run " + TestAddOnPath("HostTestAddOn").string() + " --script " + empty.string(), temp.Path());
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(Hostsim, LeftoverAnswerIsAScriptFault)
{
    qbtest::TempFolder temp;
    // No menu runs, so the alert answer is never taken; the leftover makes the run exit 1 with a
    // script fault.
    auto script = qbtest::WriteFile(temp / "left.json", R"([{"do": "alert", "button": 1}])");
    auto result = RunHostsim("run " + TestAddOnPath("HostTestAddOn").string() + " --script " + script.string(), temp.Path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("[script fault]"), std::string::npos) << result.output;
}

// A host that keeps what the host itself keeps (as hostsim runs it) writes its transcript as it
// comes, the lines before included, and keeps no history of the process window; the host that
// tests look into keeps both.
TEST_F(SimHost, KeepingOnlyWhatTheHostKeepsStreamsTheTranscriptAndNoWindowHistory)
{
    Load();
    host->RunMenuCommand(*host->AddOns().front(), 32500, 4);
    EXPECT_FALSE(host->Progress().events.empty());
    EXPECT_FALSE(host->Log().lines.empty());

    // A separate folder, with records off, for the lean host.
    sim::HostOptions options = qbtest::QuietOptions(temp.Path() / "lean");
    options.keepsEveryRecord = false;
    host = std::make_unique<sim::Host>(options);
    sim::AddOn& addOn = Load();
    std::ostringstream out;
    // Streaming starts after the load, yet the load line must come out first.
    host->StreamTranscript(out);
    host->RunMenuCommand(addOn, 32500, 4);
    EXPECT_TRUE(host->Log().lines.empty());
    EXPECT_TRUE(host->Progress().events.empty());
    EXPECT_FALSE(host->Progress().open);
    const std::string written = out.str();
    // rfind from position 0 matches only at the start, so the transcript must begin with the load
    // line.
    EXPECT_EQ(written.rfind("[load] ", 0), 0u) << written;
    const size_t opened = written.find("[process] Testing\n");
    const size_t closed = written.find("[process] closed\n");
    ASSERT_NE(closed, std::string::npos) << written;
    // If the open line is missing, opened is npos, which is larger than closed, so this check
    // fails too.
    EXPECT_LT(opened, closed) << written;
}

// hostsim is such a host. A process window through 2048 phases, each with a text of 64 KB, costs
// it little more than one of three steps: a host that kept every record would hold each phase's
// text, 128 MB in all. (The window's history stands for all that such a host keeps: hostsim sets
// one option for it, and the window shows it without a scene of a million nodes.) Under the address
// sanitizer, hostsim keeps no freed memory aside, which would count the texts that came and went.
TEST(Hostsim, KeepsNoHistoryOfTheProcessWindow)
{
    qbtest::TempFolder temp;
    // Runs hostsim on a one-action script for the given menu item and returns its peak memory in
    // bytes.
    const auto RunMenuItem = [&temp](int item) {
        const fs::path script = qbtest::WriteFile(temp / ("menu" + std::to_string(item) + ".json"),
                                                  R"([{"do": "menu", "item": )" + std::to_string(item) + "}]");
        qbtest::MeasuredLaunch launch;
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Any ASAN_OPTIONS already set are kept, with quarantine_size_mb=0 appended after a colon.
        launch.environment.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") +
                                     "quarantine_size_mb=0");
        std::string printed;
        launch.printed = &printed;
        const qbtest::MeasuredRun run = qbtest::RunMeasured(
            HOSTSIM_EXE, {"run", TestAddOnPath("HostTestAddOn").string(), "--script", script.string(), "--prefs",
                          (temp / "prefs").string(), "--data", (temp / "data").string()},
            launch);
        EXPECT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_TRUE(run.exited && run.code == 0) << printed;
        // Widened before multiplying, so a large kilobyte count cannot overflow.
        return std::uint64_t(run.peakKilobytes) * 1024;
    };
    const std::uint64_t threeSteps = RunMenuItem(4);
    const std::uint64_t longPhases = RunMenuItem(7);
    // The allowance is 32 << 20 = 33,554,432 bytes above the three-step peak; keeping 2048 texts
    // of 64 KB, 128 MB in all, would go far past it.
    EXPECT_LT(longPhases, threeSteps + (std::uint64_t(32) << 20)) << threeSteps << " bytes at the peak of three steps";
}

}  // namespace
