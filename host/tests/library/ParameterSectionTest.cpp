// The parameter section: built from a list with A, B and ZZYZX, read back, and updated in a saved
// part the way an importer sets a parameter default.
#include <cstring>

#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;
using sim::library::ParameterName;
using sim::library::ParamSectionHeader;

using ParameterSection = LibraryTest;

// Copies a parameter list into a new zero-cleared handle of exactly list.size() records; the copy
// is skipped for an empty list, which leaves a zero-size handle.
GSHandle HandleOf(const std::vector<libPartParameter>& list)
{
    GSHandle handle = BMhAllClear(static_cast<GSSize>(list.size() * sizeof(libPartParameter)));
    if (!list.empty())
        std::memcpy(*handle, list.data(), list.size() * sizeof(libPartParameter));
    return handle;
}

// A section starts with a ParamSectionHeader whose count gives the number of libPartParameter
// records right after it; each record is copied out by offset, so the third starts at sizeof
// header + 2 * sizeof record.
std::vector<std::string> SectionNames(GSConstHandle section)
{
    ParamSectionHeader header{};
    std::memcpy(&header, *section, sizeof header);
    std::vector<std::string> names;
    for (Int32 i = 0; i < header.count; ++i) {
        libPartParameter record{};
        std::memcpy(&record, *section + sizeof header + i * sizeof record, sizeof record);
        names.push_back(ParameterName(record));
    }
    return names;
}

// A value-initialized record with only the type set; ClearedRecord shows that a type of 0 is
// refused.
libPartRecord ObjectRecord()
{
    libPartRecord record{};
    record.typeId = HostLibPart_Object;
    return record;
}

struct BuildCase {
    const char* what;
    std::vector<libPartParameter> list;
    std::vector<std::string> names;  // of the section
};

class Build : public LibraryTest, public testing::WithParamInterface<BuildCase> {};

// The builder puts A, B and ZZYZX in front of the given list; a ZZYZX already in the list keeps
// its place in the list, and an A in the list gives way to the one built from the a argument, so
// in every case the first record is a length of 2.5.
TEST_P(Build, PutsASizesAndHeightBeforeTheList)
{
    GSHandle list = HandleOf(GetParam().list);
    libPartRecord record = ObjectRecord();
    double a = 2.5;
    double b = 0.5;
    GSHandle section = nullptr;
    // The section handle becomes the caller's to release, like the list.
    ASSERT_EQ(HostBuildParamSection(&record, list, &a, &b, nullptr, &section, nullptr), NoError);
    EXPECT_EQ(SectionNames(section), GetParam().names);
    libPartParameter sizeA{};
    std::memcpy(&sizeA, *section + sizeof(ParamSectionHeader), sizeof sizeA);
    EXPECT_EQ(sizeA.typeId, HostParType_Length);
    EXPECT_EQ(sizeA.value.real, 2.5);
    BMhKill(&list);
    BMhKill(&section);
}

// Titles may repeat the name _, so section names are not unique; TwoOfOneName shows that two other
// parameters with one name are refused.
INSTANTIATE_TEST_SUITE_P(Cases, Build,
                         testing::Values(BuildCase{"Empty", {}, {"A", "B", "ZZYZX"}},
                                         BuildCase{"List",
                                                   {MakeParameter(HostParType_Title, "_", "T", 0),
                                                    MakeParameter(HostParType_RealNum, "_s", "S", 1)},
                                                   {"A", "B", "ZZYZX", "_", "_s"}},
                                         BuildCase{"OwnHeight",
                                                   {MakeParameter(HostParType_RealNum, "_s", "S", 1),
                                                    MakeParameter(HostParType_Length, "ZZYZX", "H", 3)},
                                                   {"A", "B", "_s", "ZZYZX"}},
                                         BuildCase{"SizesInTheListGiveWay",
                                                   {MakeParameter(HostParType_Length, "A", "A", 9),
                                                    MakeParameter(HostParType_RealNum, "_s", "S", 1)},
                                                   {"A", "B", "ZZYZX", "_s"}},
                                         BuildCase{"TitlesShareTheirName",
                                                   {MakeParameter(HostParType_Title, "_", "Mesh: a", 0),
                                                    MakeParameter(HostParType_Title, "_", "Mesh: b", 0)},
                                                   {"A", "B", "ZZYZX", "_", "_"}}),
                         [](const auto& info) { return std::string(info.param.what); });

struct RefusedBuild {
    const char* what;
    std::function<GSErrCode(GSHandle* section)> call;
    GSErrCode expected;
};

class BuildRefusal : public LibraryTest, public testing::WithParamInterface<RefusedBuild> {};

// The section pointer starts as a non-null value that is never dereferenced, so the check shows
// each refusal writes null rather than leaving what the caller had.
TEST_P(BuildRefusal, AnswersItsErrorWithTheSectionCleared)
{
    GSHandle section = reinterpret_cast<GSHandle>(this);  // whatever the caller left there
    EXPECT_EQ(GetParam().call(&section), GetParam().expected);
    EXPECT_EQ(section, nullptr);
}

// Builds with a and b both 1 and releases the list handle itself; a built section is the caller's
// to release.
GSErrCode BuildFrom(std::vector<libPartParameter> list, GSHandle* section, Int32 typeId = HostLibPart_Object)
{
    GSHandle handle = HandleOf(list);
    libPartRecord record{};
    record.typeId = typeId;
    double a = 1;
    double b = 1;
    GSErrCode result = HostBuildParamSection(&record, handle, &a, &b, nullptr, section, nullptr);
    BMhKill(&handle);
    return result;
}

// Names _p0, _p1 and so on are all distinct, so only the count can make a build fail.
std::vector<libPartParameter> ManyParameters(Int32 count)
{
    std::vector<libPartParameter> list;
    for (Int32 i = 0; i < count; ++i)
        list.push_back(MakeParameter(HostParType_RealNum, "_p" + std::to_string(i), "P", 0));
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildRefusal,
    testing::Values(
        RefusedBuild{"NoRecord",
                     [](GSHandle* section) {
                         double a = 1, b = 1;
                         // The record is null while the sizes and the section pointer are given.
                         return HostBuildParamSection(nullptr, nullptr, &a, &b, nullptr, section, nullptr);
                     },
                     APIERR_BADPARS},
        RefusedBuild{"NoSizes",
                     [](GSHandle* section) {
                         libPartRecord record = ObjectRecord();
                         // A valid record without a and b pointers answers APIERR_BADPARS.
                         return HostBuildParamSection(&record, nullptr, nullptr, nullptr, nullptr, section, nullptr);
                     },
                     APIERR_BADPARS},
        RefusedBuild{"ClearedRecord", [](GSHandle* section) { return BuildFrom({}, section, 0); }, APIERR_BADPARS},
        RefusedBuild{"ListOfAnotherSize",
                     [](GSHandle* section) {
                         // A 1000-byte cleared handle, which the case expects not to form a whole
                         // list of parameter records.
                         GSHandle odd = BMhAllClear(1000);
                         libPartRecord record = ObjectRecord();
                         double a = 1, b = 1;
                         GSErrCode result = HostBuildParamSection(&record, odd, &a, &b, nullptr, section, nullptr);
                         BMhKill(&odd);
                         return result;
                     },
                     APIERR_BADPARS},
        RefusedBuild{"UnknownType",
                     [](GSHandle* section) { return BuildFrom({MakeParameter(77, "_x", "X", 0)}, section); },
                     APIERR_BADPARS},
        RefusedBuild{
            "NoName",
            [](GSHandle* section) { return BuildFrom({MakeParameter(HostParType_RealNum, "", "X", 0)}, section); },
            APIERR_BADNAME},
        RefusedBuild{"TwoOfOneName",
                     [](GSHandle* section) {
                         // Two parameters with one name are a clash even when their types differ.
                         return BuildFrom({MakeParameter(HostParType_RealNum, "_x", "X", 0),
                                           MakeParameter(HostParType_Angle, "_x", "Y", 0)},
                                          section);
                     },
                     APIERR_BADNAME},
        RefusedBuild{"TooMany",
                     [](GSHandle* section) { return BuildFrom(ManyParameters(HostMaxLibPartParameters + 1), section); },
                     APIERR_REFUSEDPAR}),
    [](const auto& info) { return std::string(info.param.what); });

// A list at the exact maximum builds even with A, B and ZZYZX added in front, so the limit does
// not count those three.
TEST_F(ParameterSection, TheMostParametersThePartTakesAreBuilt)
{
    GSHandle section = nullptr;
    EXPECT_EQ(BuildFrom(ManyParameters(HostMaxLibPartParameters), &section), NoError);
    BMhKill(&section);
}

// The stored list comes back without the sizes: A and B arrive through a and b, the list starts at
// ZZYZX, and each record's index equals its position.
TEST_F(ParameterSection, PartParametersReadBackWithoutSizes)
{
    probe::PartSpec spec = Spec("Chair");
    spec.a = 0.75;
    spec.b = 0.25;
    probe::WriteSteps steps = Write(spec);

    double a = 0;
    double b = 0;
    Int32 count = 0;
    GSHandle list = nullptr;
    ASSERT_EQ(HostGetLibPartParams(steps.index, &a, &b, &count, &list), NoError);
    EXPECT_EQ(a, 0.75);
    EXPECT_EQ(b, 0.25);
    ASSERT_EQ(count, 5);
    // Exactly count records, with nothing after them.
    ASSERT_EQ(BMhGetSize(list), count * static_cast<GSSize>(sizeof(libPartParameter)));
    auto* records = reinterpret_cast<libPartParameter*>(*list);
    std::vector<std::string> names;
    for (Int32 i = 0; i < count; ++i) {
        names.push_back(ParameterName(records[i]));
        EXPECT_EQ(records[i].index, i);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ZZYZX", "_", "_s", "_upA", "_m1"}));
    // _s is marked as a child parameter and _upA holds the text Z.
    EXPECT_EQ(records[2].flags, HostParFlag_Child);
    EXPECT_EQ(std::u16string(records[3].value.uStr), u"Z");
    // The dispose call also sets the caller's handle to null.
    HostDisposeAddParHdl(&list);
    EXPECT_EQ(list, nullptr);
}

struct ReadCase {
    const char* what;
    Int32 index;  // 0: a picture part, -1: no such part
    bool nullCount;
    GSErrCode expected;
};

class ReadRefusal : public LibraryTest, public testing::WithParamInterface<ReadCase> {};

// Whatever the refusal, the list handle, preset to a non-null value, must come back null; a null
// count pointer is a refusal even for an existing part.
TEST_P(ReadRefusal, ClearsTheListFirst)
{
    const ReadCase& c = GetParam();
    Int32 index = c.index;
    // Index 0 in a case stands for the picture part, which exists only after a restart has read
    // the new file.
    if (index == 0) {
        qbtest::WriteFile(Embedded() / "wood.png", "png");
        Restart();
        index = Libraries().PartByName("wood.png")->index;
    }
    double a = 0;
    double b = 0;
    Int32 count = 0;
    GSHandle list = reinterpret_cast<GSHandle>(this);
    EXPECT_EQ(HostGetLibPartParams(index, &a, &b, c.nullCount ? nullptr : &count, &list), c.expected);
    EXPECT_EQ(list, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadRefusal,
                         testing::Values(ReadCase{"NoSuchPart", 999, false, APIERR_BADINDEX},
                                         ReadCase{"Picture", 0, false, APIERR_NOLIBSECT},
                                         ReadCase{"NoCount", 1, true, APIERR_BADPARS}),
                         [](const auto& info) { return std::string(info.param.what); });

// SetDefault changes the held part and its paramlist.xml together; the value is searched only
// after the parameter's own name, so another parameter's value cannot match, and a restart reads
// 12 back from the folder.
TEST_F(ParameterSection, UpdatedDefaultReachesThePartAndItsFolder)
{
    probe::WriteSteps steps = Write(Spec("Chair"));
    ASSERT_EQ(SetDefault(steps.index, "_m1", 12), NoError);
    EXPECT_EQ(ParametersOf(*Libraries().PartByIndex(steps.index)).Find("_m1")->value.real, 12.0);
    std::string params = ReadText(Embedded() / "Chair" / "paramlist.xml");
    auto at = params.find("name=\"_m1\"");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(params.find("<Value>12</Value>", at), std::string::npos);

    Restart();  // read from the folder again
    EXPECT_EQ(ParametersOf(*Libraries().PartByName("Chair")).Find("_m1")->value.real, 12.0);
}

TEST_F(ParameterSection, UpdatedTextSectionReplacesItsScript)
{
    probe::WriteSteps steps = Write(Spec("Chair"));
    // A text section given as a UniString replaces the part's script file of that kind.
    HostLibPartSection header{HostSect_2DScript, {0, 0}};
    GS::UniString text("LINE2 0, 0, 1, 1\n");
    ASSERT_EQ(HostUpdateLibPartSection(steps.index, &header, nullptr, &text, nullptr), NoError);
    EXPECT_EQ(ReadText(Embedded() / "Chair" / "scripts" / "2d.gdl"), "LINE2 0, 0, 1, 1\n");
}

// 64 zero bytes are not a parameter section; a null header, an unknown index and a built-in part
// are each refused, and SetDefault gets the same read-only answer on a built-in part.
TEST_F(ParameterSection, UpdateRefusals)
{
    probe::WriteSteps steps = Write(Spec("Chair"));
    HostLibPartSection header{HostSect_Parameters, {0, 0}};
    GSHandle junk = BMhAllClear(64);
    EXPECT_EQ(HostUpdateLibPartSection(steps.index, &header, junk, nullptr, nullptr), APIERR_BADPARS);
    EXPECT_EQ(HostUpdateLibPartSection(steps.index, nullptr, junk, nullptr, nullptr), APIERR_BADPARS);
    EXPECT_EQ(HostUpdateLibPartSection(999, &header, junk, nullptr, nullptr), APIERR_BADINDEX);
    EXPECT_EQ(HostUpdateLibPartSection(IndexOf(TileInt), &header, junk, nullptr, nullptr), APIERR_READONLY);
    BMhKill(&junk);
    EXPECT_EQ(SetDefault(IndexOf(TileInt), "mat1", 3), APIERR_READONLY);
}

TEST_F(ParameterSection, PreparedRecordIsAnObject)
{
    libPartRecord record{};
    // The prepared record is typed as an object, and a null record is refused.
    EXPECT_EQ(HostPrepareLibPartRecord(&record), NoError);
    EXPECT_EQ(record.typeId, HostLibPart_Object);
    EXPECT_EQ(HostPrepareLibPartRecord(nullptr), APIERR_BADPARS);
}

// Details set before the save are written with the part; the section is released before the save,
// so the host has already taken what it needs during the set call.
TEST_F(ParameterSection, DetailsAreKeptWithThePart)
{
    IO::Location folder = probe::EmbeddedLibrary();
    libPartRecord record = RecordNamed("Detailed");
    record.typeId = HostLibPart_Object;
    record.location = &folder;
    ASSERT_EQ(HostCreateLibPart(&record), NoError);
    double a = 1, b = 1;
    GSHandle section = nullptr;
    ASSERT_EQ(HostBuildParamSection(&record, nullptr, &a, &b, nullptr, &section, nullptr), NoError);
    HostLibPartDetails details{};
    details.autoHotspots = 1;
    EXPECT_EQ(HostSetLibPartDetails(&record, section, &details), NoError);
    BMhKill(&section);
    ASSERT_EQ(HostSaveLibPart(&record), NoError);
    EXPECT_NE(ReadText(Embedded() / "Detailed" / "libpartdata.xml").find("<AutoHotspots>1</AutoHotspots>"),
              std::string::npos);
}

}  // namespace
}  // namespace libtest
