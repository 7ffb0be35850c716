// Finding parts, registering pictures, and comparing unique ids.
#include <cstring>

#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;
using Search = LibraryTest;

struct SearchCase {
    const char* what;
    std::string documentName;
    std::string fileName;
    std::string uniqueId;
    bool placeableOnly;
    GSErrCode expected;
    std::string foundName;  // the part found
    bool foundHasLocation;
};

class SearchBy : public LibraryTest, public testing::WithParamInterface<SearchCase> {};

// Writes a part named Chair and a picture file into the embedded library, then restarts the host
// so the search runs over a library holding both; each case then fills only the record fields it
// names.
TEST_P(SearchBy, FindsThePartAndFillsTheRecord)
{
    const SearchCase& c = GetParam();
    Write(Spec("Chair"));
    qbtest::WriteFile(Embedded() / "oak.jpg", "jpg");
    Restart();

    libPartRecord record = RecordNamed(c.documentName);
    std::u16string file = GS::Utf8ToUtf16Lenient(c.fileName);
    std::copy(file.begin(), file.end(), record.fileName);
    // Copies at most one byte fewer than the field holds, so the last byte stays free for the
    // terminator and a longer id is cut short.
    std::strncpy(record.ownUniqueId, c.uniqueId.c_str(), sizeof record.ownUniqueId - 1);
    EXPECT_EQ(ACAPI_LibPart_Search(&record, false, c.placeableOnly), c.expected);
    // A failed search must leave location null; returning here skips the checks that need a found
    // part.
    if (c.expected != NoError) {
        EXPECT_EQ(record.location, nullptr);
        return;
    }
    // The expected record is taken from the part the host itself holds under foundName, so index,
    // type id, unique id and name are checked against it rather than against fixed numbers.
    const sim::library::LibraryPart* part = Libraries().PartByName(c.foundName);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(record.index, part->index);
    EXPECT_EQ(record.typeId, part->typeId);
    EXPECT_EQ(std::string(record.ownUniqueId), part->uniqueId);
    EXPECT_EQ(std::u16string(record.documentName), GS::Utf8ToUtf16Lenient(c.foundName));
    // In these cases the parts found by name or file name come back with a location, while those
    // found by unique id, the tiles, come back without one.
    EXPECT_EQ(record.location != nullptr, c.foundHasLocation);
    if (record.location != nullptr) {
        EXPECT_EQ(record.location->ToUtf8Path(), part->location.string());
    }
    // The test frees whatever location the search stored; deleting a null pointer does nothing.
    delete record.location;
}

// UniqueIdBeforeName passes both the name Chair and an id and expects the tile, so the id is used
// before the name; with placeableOnly set, the picture is not found even by its exact name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchBy,
    testing::Values(SearchCase{"DocumentName", "Chair", "", "", false, NoError, "Chair", true},
                    SearchCase{"DocumentNameOtherCase", "cHAIR", "", "", false, NoError, "Chair", true},
                    SearchCase{"FileName", "", "oak.jpg", "", false, NoError, "oak.jpg", true},
                    SearchCase{"UniqueIdExact", "", "", TileUs, false, NoError, "Test Tile US", false},
                    SearchCase{"UniqueIdBeforeName", "Chair", "", TileInt, false, NoError, "Test Tile", false},
                    SearchCase{"UnknownName", "Table", "", "", false, APIERR_BADID, "", false},
                    SearchCase{"UnknownMainGuid", "", "", TileMainOther, false, APIERR_BADID, "", false},
                    SearchCase{"MalformedUniqueId", "", "", "{1234}", false, APIERR_BADPARS, "", false},
                    SearchCase{"NothingGiven", "", "", "", false, APIERR_BADPARS, "", false},
                    SearchCase{"PictureNotPlaceable", "oak.jpg", "", "", true, APIERR_BADID, "", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Search, UniqueIdOfAnotherRevisionFindsThePartOfTheSameMainGuid)
{
    // Only the TileInt revision is loaded, so searching with TileUs must fall back to the part
    // with the same main guid and write that part's id back into the record, which the compare
    // call then reports as a different revision.
    Libraries().LoadBuiltInParts({TileInt});
    libPartRecord record{};
    std::strcpy(record.ownUniqueId, TileUs);
    ASSERT_EQ(ACAPI_LibPart_Search(&record, false, false), NoError);
    EXPECT_STREQ(record.ownUniqueId, TileInt);
    EXPECT_EQ(HostCompareLibPartIds(TileUs, record.ownUniqueId), APIERR_NOTEQUALREVISION);
}

TEST_F(Search, NullRecordIsRefused) { EXPECT_EQ(ACAPI_LibPart_Search(nullptr, false, false), APIERR_BADPARS); }

struct CompareCase {
    const char* what;
    const char* first;
    const char* second;
    GSErrCode expected;
};

class CompareIds : public LibraryTest, public testing::WithParamInterface<CompareCase> {};

// The expected codes run from NoError for equal ids through NOTEQUALREVISION and NOTEQUALMAIN,
// down to BADPARS for a lone braced guid or a null id.
TEST_P(CompareIds, AnswersByMainGuidThenRevision)
{
    EXPECT_EQ(HostCompareLibPartIds(GetParam().first, GetParam().second), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareIds,
    testing::Values(CompareCase{"Same", TileUs, TileUs, NoError},
                    CompareCase{"SameLowerCase", TileUs,
                                "{7a1e0c3d-5b2f-4e11-9c0a-3f6d2b8e4a10}-{0b6c4a2e-91d3-4f5a-8e27-6c1d3b9a0f21}",
                                NoError},
                    CompareCase{"OtherRevision", TileUs, TileInt, APIERR_NOTEQUALREVISION},
                    CompareCase{"OtherMain", TileUs, TileMainOther, APIERR_NOTEQUALMAIN},
                    CompareCase{"Malformed", TileUs, "{7A1E0C3D-5B2F-4E11-9C0A-3F6D2B8E4A10}", APIERR_BADPARS},
                    CompareCase{"Missing", nullptr, TileUs, APIERR_BADPARS}),
    [](const auto& info) { return std::string(info.param.what); });

struct RegisterCase {
    const char* what;
    std::string file;  // inside the embedded library unless it starts with '/'
    Int32 typeId;
    bool makeFile;
    GSErrCode expected;
};

class RegisterPicture : public LibraryTest, public testing::WithParamInterface<RegisterCase> {};

TEST_P(RegisterPicture, TakesImagesInsideTheLibraries)
{
    const RegisterCase& c = GetParam();
    // Counted before the file is written, so any growth comes from the register call and not from
    // the host picking up the new file.
    size_t partsBefore = Libraries().Parts().size();  // the host is up before the file comes
    // A leading slash is dropped and the rest is placed under the temp folder, outside every
    // library, which the OutsideTheLibraries case expects to fail with APIERR_NOLIB.
    fs::path file = c.file.front() == '/' ? temp.Path() / c.file.substr(1) : Embedded() / c.file;
    if (c.makeFile)
        qbtest::WriteFile(file, "image");
    IO::Location location = LocationOf(file);
    libPartRecord record{};
    record.typeId = c.typeId;
    // The record points at the caller's own location; the later check makes sure the call leaves
    // that pointer as it was.
    record.location = &location;
    EXPECT_EQ(ACAPI_LibPart_Register(&record), c.expected);
    if (c.expected != NoError) {
        EXPECT_EQ(Libraries().Parts().size(), partsBefore);
        return;
    }
    EXPECT_GT(record.index, 0);
    EXPECT_EQ(std::u16string(record.documentName), GS::Utf8ToUtf16Lenient(file.filename().string()));
    EXPECT_EQ(record.location, &location) << "the caller's location stays";
    // A fresh record for the same file must get back the same index, and the part count may grow
    // by only one.
    libPartRecord again{};
    again.typeId = HostLibPart_Picture;
    again.location = &location;
    EXPECT_EQ(ACAPI_LibPart_Register(&again), NoError);
    EXPECT_EQ(again.index, record.index) << "registered once";
    EXPECT_EQ(Libraries().Parts().size(), partsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegisterPicture,
    testing::Values(RegisterCase{"Png", "wood.png", HostLibPart_Picture, true, NoError},
                    RegisterCase{"UpperCaseJpeg", "tex/Stone.JPEG", HostLibPart_Picture, true, NoError},
                    RegisterCase{"NotAnImage", "notes.txt", HostLibPart_Picture, true, APIERR_BADPARS},
                    RegisterCase{"Missing", "gone.png", HostLibPart_Picture, false, APIERR_BADPARS},
                    RegisterCase{"OutsideTheLibraries", "/elsewhere/wood.png", HostLibPart_Picture, true, APIERR_NOLIB},
                    RegisterCase{"ObjectType", "wood.png", HostLibPart_Object, true, APIERR_BADPARS}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Search, RegisterWithoutLocationIsRefused)
{
    // With no location set, and then with no record at all, the call must refuse before it touches
    // anything.
    libPartRecord record{};
    record.typeId = HostLibPart_Picture;
    EXPECT_EQ(ACAPI_LibPart_Register(&record), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_LibPart_Register(nullptr), APIERR_BADPARS);
}

}  // namespace
}  // namespace libtest
