// A saved part's folder as a host keeps it: made with the permissions any folder of the process
// gets, and holding, besides the part, only the files that stood in its place themselves; what a
// link leads to is never taken into the part.
#include <sys/stat.h>

#include <map>

#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"
#include "library/PartFolder.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;
using sim::library::LibraryPart;
using sim::library::Placing;

LibraryPart PartAt(const fs::path& folder, const std::string& uniqueId)
{
    LibraryPart part;
    part.name = "Chair";
    part.location = folder;
    part.uniqueId = uniqueId;
    part.hasParameters = true;
    part.parameters.emplace();
    part.PutSection({HostSect_MasterScript, true, "! master\n"});
    part.PutSection({HostSect_2DDrawing, false, std::string(16, '\0')});
    return part;
}

// Sets the process's umask for a test's scope.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : before(umask(mask)) {}
    ~UmaskScope() { umask(before); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t before;
};

fs::perms PermissionsOf(const fs::path& path) { return fs::symlink_status(path).permissions() & fs::perms::all; }

struct PermissionCase {
    const char* what;
    mode_t umask;
    bool replacing;  // a part is there already and is overwritten
};

class SavedFolderPermissions : public testing::TestWithParam<PermissionCase> {};

TEST_P(SavedFolderPermissions, AreThoseTheUmaskLeaves)
{
    const PermissionCase& c = GetParam();
    qbtest::TempFolder temp;
    const fs::path folder = temp / "Chair";
    std::string error;
    if (c.replacing) {
        ASSERT_TRUE(sim::library::WritePartFolder(PartAt(folder, "first"), Placing::Replace, &error)) << error;
    }
    {
        UmaskScope mask(c.umask);
        ASSERT_TRUE(sim::library::WritePartFolder(PartAt(folder, "saved"), Placing::Replace, &error)) << error;
    }
    const auto folderPermissions = static_cast<fs::perms>(0777 & ~c.umask);
    const auto filePermissions = static_cast<fs::perms>(0666 & ~c.umask);
    for (const fs::path& made : {folder, folder / "scripts", folder / "binaries"})
        EXPECT_EQ(PermissionsOf(made), folderPermissions) << made;
    for (const fs::path& made : {folder / "libpartdata.xml", folder / "scripts" / "1d.gdl", folder / "binaries" / "2DDR.bin"})
        EXPECT_EQ(PermissionsOf(made), filePermissions) << made;
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedFolderPermissions,
                         testing::Values(PermissionCase{"Usual", 022, false}, PermissionCase{"Shared", 002, false},
                                         PermissionCase{"OwnerOnly", 077, false}, PermissionCase{"Group", 027, false},
                                         PermissionCase{"UsualReplacing", 022, true},
                                         PermissionCase{"SharedReplacing", 002, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// What stands in the part's place before the save.
enum class Standing {
    FolderWithOtherFiles,      // a part and the user's notes, one in a folder of its own
    FolderWithLinks,           // a part, a link to a file outside and one to a folder outside
    LinkToAFolderOutside,      // the place itself is a link to a folder that holds no part
    LinkToAPartOutside,        // the place itself is a link to a part (with notes) outside
    LinkLeadingNowhere,        // the place itself is a link to nothing
};

struct OtherFilesCase {
    const char* what;
    Standing standing;
    Placing placing;
    std::vector<std::string> keptFiles;  // besides the part's own, below the part's folder
};

class OtherFilesOfTheSave : public testing::TestWithParam<OtherFilesCase> {};

// Every file and link below a folder (links not followed), with its content (a link's: where it leads).
std::map<std::string, std::string> Below(const fs::path& folder)
{
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink())
            found[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (!entry.is_directory())
            found[name] = ReadText(entry.path());
    }
    return found;
}

TEST_P(OtherFilesOfTheSave, KeepsOnlyFilesThatStandInThePlaceItself)
{
    const OtherFilesCase& c = GetParam();
    qbtest::TempFolder temp;
    const fs::path place = temp / "library" / "Chair";
    const fs::path outside = temp / "home";
    qbtest::WriteFile(outside / "secret.key", "the user's key");
    qbtest::WriteFile(outside / "documents" / "letter.txt", "a letter");
    std::string error;
    switch (c.standing) {
        case Standing::FolderWithOtherFiles:
            ASSERT_TRUE(sim::library::WritePartFolder(PartAt(place, "first"), Placing::Replace, &error)) << error;
            qbtest::WriteFile(place / "notes.txt", "mine");
            qbtest::WriteFile(place / "drafts" / "sketch.txt", "a sketch");
            break;
        case Standing::FolderWithLinks:
            ASSERT_TRUE(sim::library::WritePartFolder(PartAt(place, "first"), Placing::Replace, &error)) << error;
            fs::create_symlink(outside / "secret.key", place / "key");
            fs::create_directory_symlink(outside, place / "home");
            break;
        case Standing::LinkToAFolderOutside:
            fs::create_directories(place.parent_path());
            fs::create_directory_symlink(outside, place);
            break;
        case Standing::LinkToAPartOutside:
            ASSERT_TRUE(sim::library::WritePartFolder(PartAt(outside, "first"), Placing::Replace, &error)) << error;
            fs::create_directories(place.parent_path());
            fs::create_directory_symlink(outside, place);
            break;
        case Standing::LinkLeadingNowhere:
            fs::create_directories(place.parent_path());
            fs::create_directory_symlink(temp / "nowhere", place);
            break;
    }
    const std::map<std::string, std::string> outsideBefore = Below(outside);

    ASSERT_TRUE(sim::library::WritePartFolder(PartAt(place, "saved"), c.placing, &error)) << error;

    EXPECT_TRUE(fs::is_directory(fs::symlink_status(place))) << "the part stands in the place itself";
    std::optional<LibraryPart> saved = sim::library::ReadPartFolder(place, &error);
    ASSERT_TRUE(saved.has_value()) << error;
    EXPECT_EQ(saved->uniqueId, "saved");
    std::vector<std::string> kept;
    for (const auto& [name, content] : Below(place))
        if (name != "libpartdata.xml" && name != "paramlist.xml" && name.rfind("scripts/", 0) != 0 &&
            name.rfind("binaries/", 0) != 0)
            kept.push_back(name);
    EXPECT_EQ(kept, c.keptFiles);
    EXPECT_EQ(Below(outside), outsideBefore) << "nothing outside changed";
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp / "nowhere")));
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(place.parent_path()))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"Chair"}) << "the save left no folder of its own";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherFilesOfTheSave,
    testing::Values(
        OtherFilesCase{"FolderWithOtherFiles", Standing::FolderWithOtherFiles, Placing::Replace,
                       {"drafts/sketch.txt", "notes.txt"}},
        OtherFilesCase{"FolderWithLinks", Standing::FolderWithLinks, Placing::Replace, {}},
        OtherFilesCase{"LinkToAFolderOutside", Standing::LinkToAFolderOutside, Placing::Replace, {}},
        OtherFilesCase{"LinkToAFolderOutsideNewPart", Standing::LinkToAFolderOutside, Placing::WhereNoPartIs, {}},
        OtherFilesCase{"LinkToAPartOutside", Standing::LinkToAPartOutside, Placing::Replace, {}},
        OtherFilesCase{"LinkLeadingNowhere", Standing::LinkLeadingNowhere, Placing::WhereNoPartIs, {}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace libtest
