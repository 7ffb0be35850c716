// The active libraries ('GLIB', 'SLIB'), the overwrite mode ('OWLP'), the parts found in library
// folders, and the libraries in the project file.
#include <cstdint>
#include <cstdlib>

#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"
#include "ProjectFile.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;
using LibraryFolders = LibraryTest;

// The list starts with a leftover entry, so the expected results show that the call replaces the
// list's contents rather than appending to them.
std::vector<std::string> ActivePaths(Int32* embedded = nullptr)
{
    GS::Array<API_LibraryInfo> list;
    list.Push(API_LibraryInfo{IO::Location("/left/over")});
    EXPECT_EQ(HostGetLibraryFolders(&list, embedded), NoError);
    std::vector<std::string> paths;
    for (const API_LibraryInfo& info : list)
        paths.push_back(info.location.ToUtf8Path());
    return paths;
}

GSErrCode SetActive(const std::vector<fs::path>& folders)
{
    GS::Array<API_LibraryInfo> list;
    for (const fs::path& folder : folders)
        list.Push(API_LibraryInfo{LocationOf(folder)});
    return HostSetLibraryFolders(&list);
}

TEST_F(LibraryFolders, EmbeddedLibraryComesFirst)
{
    Int32 embedded = -1;
    // The embedded library is listed even though it was never set through SetActive, and its index
    // is 0.
    EXPECT_EQ(ActivePaths(&embedded), std::vector<std::string>{Embedded().string()});
    EXPECT_EQ(embedded, 0);
    // ActivePaths(nullptr) checks that the embedded index may be omitted; a null list, on the next
    // line, is refused.
    EXPECT_EQ(ActivePaths(nullptr).size(), 1u) << "the index pointer may be null";
    EXPECT_EQ(HostGetLibraryFolders(nullptr, &embedded), APIERR_BADPARS);
}

TEST_F(LibraryFolders, WithoutEmbeddedLibraryTheIndexIsMinusOne)
{
    // Clearing the embedded library leaves no active libraries and makes the reported index -1.
    Libraries().SetEmbeddedLibrary({});
    Int32 embedded = 5;
    EXPECT_TRUE(ActivePaths(&embedded).empty());
    EXPECT_EQ(embedded, -1);
}

struct FolderListCase {
    const char* what;
    std::vector<std::string> given;  // "E" the embedded library, other names inside the temp folder
    GSErrCode expected;
    std::vector<std::string> active;  // after the call
};

class FolderList : public LibraryTest, public testing::WithParamInterface<FolderListCase> {};

TEST_P(FolderList, SetsTheLibrariesBesideTheEmbeddedOne)
{
    const FolderListCase& c = GetParam();
    // "other" is made active before each case, so a refused call can be seen to keep {embedded,
    // other}.
    fs::create_directories(temp / "custom");
    fs::create_directories(temp / "other");
    ASSERT_EQ(SetActive({temp / "other"}), NoError);
    // "E" maps to the embedded library; every other name is a folder inside the temp folder.
    auto path = [&](const std::string& name) { return name == "E" ? Embedded() : temp / name; };
    std::vector<fs::path> given;
    for (const std::string& name : c.given)
        given.push_back(path(name));
    EXPECT_EQ(SetActive(given), c.expected);
    std::vector<std::string> expected;
    for (const std::string& name : c.active)
        expected.push_back(path(name).string());
    EXPECT_EQ(ActivePaths(), expected);
}

// "custom/" with a trailing slash counts as the same folder as "custom", and naming the embedded
// library again adds nothing. A missing folder refuses the whole list.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderList,
    testing::Values(FolderListCase{"AddOne", {"E", "other", "custom"}, NoError, {"E", "other", "custom"}},
                    FolderListCase{"EmbeddedStaysUnlisted", {"custom"}, NoError, {"E", "custom"}},
                    FolderListCase{"DuplicatesOnce", {"custom", "custom/", "E", "E"}, NoError, {"E", "custom"}},
                    FolderListCase{"Empty", {}, NoError, {"E"}},
                    FolderListCase{
                        "MissingFolderChangesNothing", {"custom", "missing"}, APIERR_BADPARS, {"E", "other"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LibraryFolders, ActiveLibraryBringsItsPartsAndTakesThemAway)
{
    fs::path custom = temp / "custom";
    fs::create_directories(custom);
    ASSERT_EQ(SetActive({custom}), NoError);
    probe::PartSpec spec = Spec("Shelf");
    spec.folder = LocationOf(custom);
    // The part is written into the active custom folder rather than the embedded library.
    Write(spec);
    qbtest::WriteFile(custom / "tex" / "oak.jpg", "jpg");

    ASSERT_EQ(SetActive({}), NoError);
    libPartRecord record = RecordNamed("Shelf");
    // With the folder inactive the part can no longer be found by name.
    EXPECT_EQ(ACAPI_LibPart_Search(&record, false, false), APIERR_BADID);

    ASSERT_EQ(SetActive({custom}), NoError);
    record = RecordNamed("Shelf");
    ASSERT_EQ(ACAPI_LibPart_Search(&record, false, false), NoError);
    // The found location is the part's own folder inside custom.
    EXPECT_EQ(record.location->ToUtf8Path(), (custom / "Shelf").string());
    // The search hands back a newly allocated location, which the caller deletes.
    delete record.location;
    EXPECT_NE(Libraries().PartByName("oak.jpg"), nullptr) << "pictures in the folder are parts too";
}

TEST_F(LibraryFolders, OverwriteModeTravelsAsThePointersValue)
{
    EXPECT_FALSE(Libraries().Overwrite());
    // The mode travels as the pointer's value and is never dereferenced: 1 turns it on, nullptr
    // turns it off.
    EXPECT_EQ(HostEnvironmentRequest(FourCC("OWLP"), reinterpret_cast<void*>(std::intptr_t(1))), NoError);
    EXPECT_TRUE(Libraries().Overwrite());
    EXPECT_EQ(HostEnvironmentRequest(FourCC("OWLP"), nullptr), NoError);
    EXPECT_FALSE(Libraries().Overwrite());
}

TEST_F(LibraryFolders, PartsKeepTheirIndicesThroughTheProjectFile)
{
    fs::path custom = temp / "custom";
    fs::create_directories(custom);
    ASSERT_EQ(SetActive({custom}), NoError);
    // Without a folder the part goes to the embedded library, which is why removing
    // Embedded()/"First" later deletes it.
    Write(Spec("First"));
    probe::PartSpec spec = Spec("Second");
    spec.folder = LocationOf(custom);
    probe::WriteSteps second = Write(spec);
    qbtest::WriteFile(Embedded() / "wood.png", "png");
    libPartRecord picture{};
    picture.typeId = HostLibPart_Picture;
    IO::Location file = LocationOf(Embedded() / "wood.png");
    picture.location = &file;
    // Registering fills picture.index and picture.ownUniqueId, which the reload below must
    // reproduce.
    ASSERT_EQ(ACAPI_LibPart_Register(&picture), NoError);
    // Only the international edition is loaded, and the saved project records just that one.
    Libraries().LoadBuiltInParts({TileInt});  // a project with only one edition of the tile
    nlohmann::json project = sim::SaveProject(*host);
    const nlohmann::json& section = project.at("libraries");
    EXPECT_EQ(section.at("embedded"), Embedded().string());
    EXPECT_EQ(section.at("folders"), nlohmann::json::array({custom.string()}));
    EXPECT_EQ(section.at("builtInParts"), nlohmann::json::array({TileInt}));

    // The first part is gone when the project is opened again.
    fs::remove_all(Embedded() / "First");
    Restart();
    sim::LoadProject(*host, project);
    EXPECT_EQ(Libraries().PartByName("Second")->index, second.index);
    EXPECT_EQ(Libraries().PartByName("Second")->uniqueId, second.uniqueId);
    EXPECT_EQ(Libraries().PartByName("wood.png")->index, picture.index);
    EXPECT_EQ(Libraries().PartByName("wood.png")->uniqueId, std::string(picture.ownUniqueId));
    EXPECT_EQ(Libraries().PartByName("First"), nullptr);
    // Asking for the US unique id finds the loaded international edition, which shares its main
    // guid.
    EXPECT_EQ(Libraries().PartByUniqueId(TileUs)->uniqueId, TileInt) << "only the international tile is loaded";
    bool noted = false;
    for (const std::string& line : host->Log().lines)
        noted = noted || line.find("is not in the libraries any more") != std::string::npos;
    EXPECT_TRUE(noted);
    probe::WriteSteps third = Write(Spec("Third"));
    // Indices kept from the project are reserved, so a new part gets a higher one.
    EXPECT_GT(third.index, picture.index) << "new parts never take a kept index";
}

// `message` is a substring that the thrown error text must contain.
struct BadSection {
    const char* what;
    const char* json;
    const char* message;
};

class BadLibrariesSection : public LibraryTest, public testing::WithParamInterface<BadSection> {};

TEST_P(BadLibrariesSection, IsRefusedWithItsReasonAndChangesNothing)
{
    Write(Spec("Kept"));
    // A project made only of the bad libraries section.
    nlohmann::json project = {{"libraries", nlohmann::json::parse(GetParam().json)}};
    try {
        sim::LoadProject(*host, project);
        // Reaching this line means the section was accepted.
        ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
    // The part written before the failed load is still there, so a refused section leaves the
    // libraries as they were.
    EXPECT_NE(Libraries().PartByName("Kept"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLibrariesSection,
    testing::Values(BadSection{"NotAnObject", "[1]", "not an object"},
                    BadSection{"FoldersNotAList", R"({"folders": "x"})", "folders is not a list"},
                    BadSection{"FolderNotAText", R"({"folders": [3]})", "is not a text"},
                    BadSection{"BuiltInsNeither", R"({"builtInParts": 3})", "builtInParts"},
                    BadSection{"PartWithoutIndex", R"({"parts": [{"uniqueId": "x"}]})", "without a good index"},
                    BadSection{"IndexTwice",
                               R"({"parts": [{"index": 4, "location": "/a"}, {"index": 4, "location": "/b"}]})",
                               "given twice"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LibraryFolders, BrokenPartFolderIsNotedAndSkipped)
{
    // The root element is never closed, so the folder cannot be read as a part.
    qbtest::WriteFile(Embedded() / "Broken" / "libpartdata.xml", "<LibraryPart><Name>Broken</Name>");
    Write(Spec("Fine"));
    // Restart rescans the folders, which is where the broken part is noted and skipped.
    Restart();
    EXPECT_EQ(Libraries().PartByName("Broken"), nullptr);
    EXPECT_NE(Libraries().PartByName("Fine"), nullptr);
    bool noted = false;
    for (const std::string& line : host->Log().lines)
        noted = noted || line.find("part not read") != std::string::npos;
    EXPECT_TRUE(noted);
}

TEST_F(LibraryFolders, HostsimTakesTheEmbeddedLibraryFromTheCommandLine)
{
    fs::path library = temp / "my library";
    fs::path script = qbtest::WriteFile(temp / "script.json", R"([{"do": "menu"}])");
    // Runs the host simulator as its own process with every output path in the temp folder, and
    // sends its stdout and stderr to log.txt so failures can print it.
    std::string command = std::string("\"") + HOSTSIM_EXE + "\" run \"" + qbtest::TestAddOnPath("LibraryProbe").string() + "\" --library \"" + library.string() +
                          "\" --script \"" + script.string() + "\" --out \"" + (temp / "out.json").string() +
                          "\" --prefs \"" + (temp / "prefs").string() + "\" --data \"" + (temp / "hostdata").string() +
                          "\" > \"" + (temp / "log.txt").string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(temp / "log.txt");
    // The probe writes its part into the folder given with --library, which becomes the embedded
    // library.
    EXPECT_TRUE(fs::exists(library / "Probe" / "libpartdata.xml")) << ReadText(temp / "log.txt");
    EXPECT_NE(ReadText(temp / "log.txt").find("probe part: result 0"), std::string::npos);
    nlohmann::json project = nlohmann::json::parse(ReadText(temp / "out.json"));
    // The saved project names the command-line folder as the embedded library.
    EXPECT_EQ(project.at("libraries").at("embedded"), library.string());
}

}  // namespace
}  // namespace libtest
