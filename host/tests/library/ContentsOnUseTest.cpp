// A saved part's contents are read when something asks for them. A new session reads each part's
// index from its data file and opens no other file of it; asking for the parameters (for the
// parameter list, a parameter edit, the object settings dialog) opens the parameter file alone; an
// update of the parameters keeps the files of the scripts as they are, unread; a script is read
// when it is asked for. A part whose files are damaged or gone is listed all the same, and what
// asks for them gets an error, with a line naming the file. hostsim, as a user runs it, on a library
// whose part no one can read, imports and runs add-ons as on an empty one.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <set>

#include "../HostsimRun.hpp"
#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"
#include "library/PartFolder.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;

// The files of a part's folder, in its layout.
const char* const PartFiles[] = {"libpartdata.xml", "paramlist.xml",   "libpartdocs.xml", "scripts/1d.gdl",
                                 "scripts/3d.gdl",  "binaries/2DDR.bin"};

// Which of the files were opened while it watched them. It watches each file itself (not its
// name), so an opening of the same file under another name, a link kept by an update, counts too.
class OpenedFiles {
public:
    explicit OpenedFiles(const fs::path& folder) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const char* file : PartFiles) {
            const int watch = inotify_add_watch(fd, (folder / file).c_str(), IN_OPEN);
            EXPECT_GE(watch, 0) << file;
            names[watch] = file;
        }
    }
    ~OpenedFiles() { close(fd); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    // The files opened since the last call.
    std::set<std::string> Take()
    {
        std::set<std::string> opened;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_OPEN) != 0)
                    opened.insert(names[event->wd]);
                at += sizeof(inotify_event) + event->len;
            }
        return opened;
    }

private:
    int fd;
    std::map<int, std::string> names;
};

using Files = std::set<std::string>;

const std::string Script3D = "BLOCK 1, 1, 1\n";

class ContentsOnUse : public LibraryTest {
public:
    fs::path folder;
    void SetUp() override
    {
        LibraryTest::SetUp();
        probe::PartSpec spec = Spec("Chair");
        spec.texts[HostSect_3DScript] = Script3D;
        Write(spec);
        folder = Embedded() / "Chair";
    }
    const sim::library::LibraryPart& Chair() { return *Libraries().PartByName("Chair"); }
    // A new session, with its libraries read (the host reads them when they are first used).
    void NewSession()
    {
        Restart();
        Libraries();
    }
};

TEST_F(ContentsOnUse, ANewSessionOpensOnlyEachPartsDataFile)
{
    OpenedFiles opened(folder);
    NewSession();
    EXPECT_EQ(opened.Take(), Files{"libpartdata.xml"});
    const sim::library::LibraryPart& chair = Chair();
    EXPECT_TRUE(chair.hasParameters);
    EXPECT_FALSE(chair.parameters.has_value());
    for (GSType code : {HostSect_Comment, HostSect_MasterScript, HostSect_3DScript, HostSect_2DDrawing}) {
        ASSERT_NE(chair.FindSection(code), nullptr) << code;
        EXPECT_FALSE(chair.FindSection(code)->data.has_value()) << code;
    }
}

GSErrCode AskParameterList(Int32 index, const std::string&)
{
    double a = 0;
    double b = 0;
    Int32 count = 0;
    GSHandle list = nullptr;
    GSErrCode result = HostGetLibPartParams(index, &a, &b, &count, &list);
    HostDisposeAddParHdl(&list);
    return result;
}

GSErrCode EditParameters(Int32 index, const std::string&)
{
    HostParamOwner owner{};
    owner.libIndex = index;
    GSErrCode result = HostOpenParameters(&owner);
    if (result == NoError)
        HostCloseParameters();
    return result;
}

GSErrCode ShowObjectSettings(Int32, const std::string& uniqueId)
{
    HostObjectSettingsRecord record{};
    std::copy(uniqueId.begin(), uniqueId.end(), record.uniqueId);
    GSErrCode result = HostInterfaceRequest(APIIo_ObjectSettingsID, &record);
    HostDisposeAddParHdl(&record.addPars);
    return result;
}

struct ParameterUse {
    const char* name;
    std::function<GSErrCode(Int32 index, const std::string& uniqueId)> use;
};

class ParameterUses : public ContentsOnUse, public testing::WithParamInterface<ParameterUse> {};

TEST_P(ParameterUses, OpenTheParameterFileAlone)
{
    NewSession();
    OpenedFiles opened(folder);
    host->User().Push({{"do", "objectSettings"}, {"optional", true}});
    EXPECT_EQ(GetParam().use(Chair().index, Chair().uniqueId), NoError);
    EXPECT_EQ(opened.Take(), Files{"paramlist.xml"});
}

INSTANTIATE_TEST_SUITE_P(Uses, ParameterUses,
                         testing::Values(ParameterUse{"ParameterList", AskParameterList},
                                         ParameterUse{"ParameterEdit", EditParameters},
                                         ParameterUse{"ObjectSettings", ShowObjectSettings}),
                         [](const auto& info) { return std::string(info.param.name); });

ino_t FileNumber(const fs::path& file)
{
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    return status.st_ino;
}

TEST_F(ContentsOnUse, AnUpdateOfTheParametersKeepsTheScriptsUnreadAndAScriptIsReadWhenAskedFor)
{
    NewSession();
    const ino_t script = FileNumber(folder / "scripts" / "3d.gdl");
    OpenedFiles opened(folder);
    ASSERT_EQ(SetDefault(Chair().index, "_m1", 12), NoError);
    EXPECT_EQ(opened.Take(), Files{"paramlist.xml"});
    EXPECT_EQ(FileNumber(folder / "scripts" / "3d.gdl"), script) << "the script's file itself is kept";
    EXPECT_FALSE(Chair().parameters.has_value()) << "nothing of the update is held after it";

    std::string error;
    EXPECT_EQ(sim::library::ReadSection(Chair(), HostSect_3DScript, &error), Script3D) << error;
    EXPECT_EQ(opened.Take(), Files{"scripts/3d.gdl"});

    Restart();
    std::optional<sim::library::LibraryPart> whole = sim::library::ReadContents(Chair(), &error);
    ASSERT_TRUE(whole.has_value()) << error;
    EXPECT_EQ(whole->parameters->Find("_m1")->value.real, 12.0);
    EXPECT_EQ(whole->FindSection(HostSect_3DScript)->data, Script3D);
    EXPECT_EQ(whole->FindSection(HostSect_Comment)->data, "Library part of the tests");
    EXPECT_EQ(whole->FindSection(HostSect_MasterScript)->data, "DIM bb[6]\nbb[1]=0\n");
}

TEST_F(ContentsOnUse, AnUpdateOfAScriptKeepsTheOtherFilesUnread)
{
    NewSession();
    OpenedFiles opened(folder);
    const ino_t parameters = FileNumber(folder / "paramlist.xml");
    HostLibPartSection header{HostSect_3DScript, {0, 0}};
    GS::UniString text("SPHERE 1\n");
    ASSERT_EQ(HostUpdateLibPartSection(Chair().index, &header, nullptr, &text, nullptr), NoError);
    EXPECT_EQ(opened.Take(), Files{});
    EXPECT_EQ(FileNumber(folder / "paramlist.xml"), parameters);
    EXPECT_EQ(ReadText(folder / "scripts" / "3d.gdl"), "SPHERE 1\n");
    EXPECT_NE(ParametersOf(Chair()).Find("_upA"), nullptr);
}

// A damage done to the part's folder after it was saved.
enum class Damage { Content, Missing, Folder, Pipe };

struct DamagedFile {
    const char* name;
    const char* file;  // in the part's folder
    Damage damage;
    std::string content;  // for Damage::Content
};

void DoDamage(const fs::path& file, const DamagedFile& c)
{
    fs::remove(file);
    switch (c.damage) {
        case Damage::Content: qbtest::WriteFile(file, c.content); break;
        case Damage::Missing: break;
        case Damage::Folder: fs::create_directory(file); break;
        case Damage::Pipe: ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); break;
    }
}

class DamagedContents : public ContentsOnUse, public testing::WithParamInterface<DamagedFile> {
public:
    fs::path File() const { return folder / GetParam().file; }
    // Damages the file and starts a new session; true when the part is listed all the same, with
    // no line that it was not read.
    bool DamageAndStartAgain()
    {
        DoDamage(File(), GetParam());
        NewSession();
        return Libraries().PartByName("Chair") != nullptr && !Noted("part not read");
    }
    // A transcript line that names the part and holds that text.
    bool Noted(const std::string& text)
    {
        for (const std::string& line : host->Log().lines)
            if (line.find("Chair") != std::string::npos && line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

// Parameters that cannot be read: every use of them is an error, with a line naming the file.
using DamagedParameters = DamagedContents;

TEST_P(DamagedParameters, AreListedAndEveryUseIsAnErrorNamingTheFile)
{
    ASSERT_TRUE(DamageAndStartAgain()) << testing::PrintToString(host->Log().lines);
    for (auto use : {AskParameterList, EditParameters, ShowObjectSettings}) {
        host->Log().lines.clear();
        EXPECT_EQ(use(Chair().index, Chair().uniqueId), APIERR_GENERAL);
        EXPECT_TRUE(Noted(File().string())) << testing::PrintToString(host->Log().lines);
    }
    EXPECT_EQ(SetDefault(Chair().index, "_m1", 12), APIERR_GENERAL);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedParameters,
    testing::Values(DamagedFile{"NestedDeep", "paramlist.xml", Damage::Content, Nested(100000)},
                    DamagedFile{"WithoutAAndB", "paramlist.xml", Damage::Content, "<ParamSection></ParamSection>"},
                    DamagedFile{"NotClosed", "paramlist.xml", Damage::Content, "<ParamSection><Parameter"},
                    DamagedFile{"Missing", "paramlist.xml", Damage::Missing, ""},
                    DamagedFile{"AFolder", "paramlist.xml", Damage::Folder, ""},
                    DamagedFile{"APipe", "paramlist.xml", Damage::Pipe, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A script that cannot be read: its parameters serve; an update, which keeps the script's file,
// fails naming it and leaves the part as it was; reading the script gives the reason.
using DamagedScripts = DamagedContents;

TEST_P(DamagedScripts, LeaveTheParametersUsableAndFailAnUpdateNamingTheFile)
{
    ASSERT_TRUE(DamageAndStartAgain()) << testing::PrintToString(host->Log().lines);
    EXPECT_EQ(AskParameterList(Chair().index, Chair().uniqueId), NoError);

    const std::string before = ReadText(folder / "paramlist.xml");
    EXPECT_EQ(SetDefault(Chair().index, "_m1", 12), APIERR_GENERAL);
    EXPECT_TRUE(Noted(File().string())) << testing::PrintToString(host->Log().lines);
    EXPECT_EQ(ReadText(folder / "paramlist.xml"), before) << "the failed update left the part as it was";

    std::string error;
    EXPECT_FALSE(sim::library::ReadSection(Chair(), HostSect_3DScript, &error).has_value());
    EXPECT_NE(error.find(File().string()), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedScripts,
                         testing::Values(DamagedFile{"Missing", "scripts/3d.gdl", Damage::Missing, ""},
                                         DamagedFile{"AFolder", "scripts/3d.gdl", Damage::Folder, ""},
                                         DamagedFile{"APipe", "scripts/3d.gdl", Damage::Pipe, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run of hostsim on the embedded library, which holds a part "cube" whose 3D script is a pipe
// that no one writes: a read of it would wait for ever (the run is ended after five minutes).
struct HostsimRun {
    const char* name;
    std::string arguments;  // "@" stands for the examples' folder
    std::string script;     // empty: none
};

class HostsimOnALibrary : public LibraryTest, public testing::WithParamInterface<HostsimRun> {};

TEST_P(HostsimOnALibrary, EndsAsOnAnEmptyLibrary)
{
    probe::PartSpec spec = Spec("cube");
    spec.texts[HostSect_3DScript] = Script3D;
    Write(spec);
    const fs::path script3D = Embedded() / "cube" / "scripts" / "3d.gdl";
    fs::remove(script3D);
    ASSERT_EQ(mkfifo(script3D.c_str(), 0644), 0);

    const HostsimRun& c = GetParam();
    std::string arguments = c.arguments;
    if (const size_t at = arguments.find('@'); at != std::string::npos)
        arguments.replace(at, 1, (fs::path(QB_SOURCE_DIR) / "examples").string());
    arguments += " --library '" + Embedded().string() + "'";
    if (!c.script.empty())
        arguments += " --script '" + qbtest::WriteFile(temp / "script.json", c.script).string() + "'";
    const qbtest::ProgramResult run = qbtest::RunProgram("timeout 300 " + HostsimCommand(arguments, temp.Path()), temp.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HostsimOnALibrary,
    testing::Values(HostsimRun{"ImportOfAnotherScene", "import @/scenes/crate.obj", ""},
                    HostsimRun{"ImportOverThePart", "import @/scenes/cube.obj", R"([{"do": "ok", "dialog": 3505}])"},
                    HostsimRun{"RunOfAnAddOn", "run Eavesline", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace libtest
