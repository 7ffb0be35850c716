// Writing a part: create, sections, drawing and save, and the folder it lands in.
#include <cstring>

#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"
#include "library/PartFolder.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;
using PartWriting = LibraryTest;

// Each section goes to its own file: under scripts the master script is 1d.gdl, then 3d.gdl,
// 2d.gdl and vl.gdl for the parameter script, while the comment goes to libpartdocs.xml, name and
// ids to libpartdata.xml, and every parameter, sizes included, to paramlist.xml.
TEST_F(PartWriting, SavedPartLandsInItsFolderInTheSourceLayout)
{
    probe::PartSpec spec = Spec("Chair");
    spec.texts[HostSect_3DScript] = "BODY -1\n";
    spec.texts[HostSect_2DScript] = "PROJECT2 3, 270, 2\n";
    spec.texts[HostSect_ParamScript] = "VALUES \"_upA\" 'Z','-Z'\n";
    probe::WriteSteps steps = Write(spec);

    fs::path folder = Embedded() / "Chair";
    // This test never sets this text; it is the master script every written Chair gets, as
    // Overwrite's refusal cases also read it.
    EXPECT_EQ(ReadText(folder / "scripts" / "1d.gdl"), "DIM bb[6]\nbb[1]=0\n");
    EXPECT_EQ(ReadText(folder / "scripts" / "3d.gdl"), "BODY -1\n");
    EXPECT_EQ(ReadText(folder / "scripts" / "2d.gdl"), "PROJECT2 3, 270, 2\n");
    EXPECT_EQ(ReadText(folder / "scripts" / "vl.gdl"), "VALUES \"_upA\" 'Z','-Z'\n");
    EXPECT_NE(ReadText(folder / "libpartdocs.xml").find("<Comment>Library part of the tests</Comment>"),
              std::string::npos);
    std::string data = ReadText(folder / "libpartdata.xml");
    EXPECT_NE(data.find("<Name>Chair</Name>"), std::string::npos);
    EXPECT_NE(data.find("<UniqueId>" + steps.uniqueId + "</UniqueId>"), std::string::npos);
    EXPECT_NE(data.find("<Owner>0x51425052</Owner>"), std::string::npos);
    std::string params = ReadText(folder / "paramlist.xml");
    // Each name is searched with its quotes after name=, so "A" cannot be found inside another
    // name such as "_upA".
    for (const char* name : {"\"A\"", "\"B\"", "\"ZZYZX\"", "\"_\"", "\"_s\"", "\"_upA\"", "\"_m1\""})
        EXPECT_NE(params.find(std::string("name=") + name), std::string::npos) << name;

    // With nothing drawn, the drawing file holds only its header: its size is exactly the header's
    // and its item count is zero.
    std::string drawing = ReadText(folder / "binaries" / "2DDR.bin");
    ASSERT_EQ(drawing.size(), sizeof(HostLibPartDrawingHeader));
    HostLibPartDrawingHeader header{};
    std::memcpy(&header, drawing.data(), sizeof header);
    EXPECT_EQ(header.code, HostSect_2DDrawing);
    EXPECT_EQ(header.itemCount, 0);
    // The save leaves no temporary file or folder beside the part.
    for (const auto& entry : fs::directory_iterator(Embedded()))
        EXPECT_EQ(entry.path().filename(), "Chair") << "nothing but the part is left beside it";
}

// Create assigns a positive index and a unique id of HostUniqueIdLength characters right away, but
// the library lists the part only after the save, under that same index and id.
TEST_F(PartWriting, CreateAssignsIndexAndUniqueIdAndSaveMakesThePartKnown)
{
    IO::Location folder = probe::EmbeddedLibrary();
    libPartRecord record = RecordNamed("Lamp");
    record.typeId = HostLibPart_Object;
    record.location = &folder;
    ASSERT_EQ(HostCreateLibPart(&record), NoError);
    EXPECT_GT(record.index, 0);
    EXPECT_EQ(std::strlen(record.ownUniqueId), HostUniqueIdLength);
    EXPECT_EQ(Libraries().PartByName("Lamp"), nullptr) << "not in the library before it was saved";
    ASSERT_EQ(HostSaveLibPart(&record), NoError);
    const sim::library::LibraryPart* part = Libraries().PartByName("Lamp");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->index, record.index);
    EXPECT_EQ(part->uniqueId, record.ownUniqueId);
}

// Texts that XML and line handling could alter are read back through ReadPartFolder, apart from
// the library's held copy, and must match exactly.
TEST_F(PartWriting, SavedPartReadsBackWithHostileTextsUnchanged)
{
    probe::PartSpec spec = Spec("Odd");
    // Quotes, a tag, an ampersand, the CDATA end marker ]]>, a control character and a CR LF line
    // end.
    std::string comment = "quotes \" ' <tags> & ]]> \x01 control\r\nand lines";
    spec.texts[HostSect_Comment] = comment;
    spec.parameters.push_back(MakeTextParameter("_name", "Name with \"quotes\"\nand a line", "a < b & \"c\"\n"));
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so it survives only if all 17 significant
    // digits are written.
    spec.a = 0.1 + 0.2;  // a double that needs all its digits
    Write(spec);

    std::string error;
    auto part = sim::library::ReadPartFolder(Embedded() / "Odd", &error);
    ASSERT_TRUE(part.has_value()) << error;
    const sim::library::LibraryPart* held = Libraries().PartByName("Odd");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(part->uniqueId, held->uniqueId);
    EXPECT_EQ(part->FindSection(HostSect_Comment)->data, comment);
    const sim::library::ParameterSet kept = ParametersOf(*held);
    EXPECT_EQ(part->parameters->a, 0.1 + 0.2);
    ASSERT_EQ(part->parameters->list.size(), kept.list.size());
    for (size_t i = 0; i < part->parameters->list.size(); ++i) {
        libPartParameter read = part->parameters->list[i];
        libPartParameter given = kept.list[i];
        read.index = given.index = 0;  // the position a delivered list gives
        // memcmp compares every byte of the record, so no field may change on the way through the
        // folder.
        EXPECT_EQ(std::memcmp(&read, &given, sizeof(libPartParameter)), 0) << i;
    }
}

struct RefusedCreate {
    const char* what;
    std::string name;
    int location;  // 0 the embedded library, 1 a folder outside every library, 2 none
    Int32 typeId;
    GSErrCode expected;
};

class CreateRefusal : public LibraryTest, public testing::WithParamInterface<RefusedCreate> {};

// A refused create keeps the index at 0, leaves nothing for a save, and writes nothing into the
// library or the outside folder.
TEST_P(CreateRefusal, AnswersItsErrorAndSavesNothing)
{
    const RefusedCreate& c = GetParam();
    fs::path outside = temp.Path() / "outside";
    fs::create_directories(outside);
    // Cases 1 and 2 both make the outside folder; case 2 then gives the record no location at all.
    IO::Location folder = c.location == 0 ? probe::EmbeddedLibrary() : LocationOf(outside);
    libPartRecord record = RecordNamed(c.name);
    record.typeId = c.typeId;
    record.location = c.location == 2 ? nullptr : &folder;
    EXPECT_EQ(HostCreateLibPart(&record), c.expected);
    EXPECT_EQ(record.index, 0);
    EXPECT_EQ(HostSaveLibPart(&record), APIERR_REFUSEDCMD) << "nothing is saved after a failed create";
    EXPECT_TRUE(fs::is_empty(Embedded()));
    EXPECT_TRUE(fs::is_empty(outside));
}

// Names that could leave the folder or misname it are refused: slash or backslash, .., a drive
// colon, a line end, a trailing dot or blank; a folder outside every library answers APIERR_NOLIB,
// and a missing location or a picture type answers APIERR_BADPARS.
INSTANTIATE_TEST_SUITE_P(Cases, CreateRefusal,
                         testing::Values(RefusedCreate{"EmptyName", "", 0, HostLibPart_Object, APIERR_BADNAME},
                                         RefusedCreate{"Separator", "a/b", 0, HostLibPart_Object, APIERR_BADNAME},
                                         RefusedCreate{"Backslash", "..\\b", 0, HostLibPart_Object, APIERR_BADNAME},
                                         RefusedCreate{"DotDot", "..", 0, HostLibPart_Object, APIERR_BADNAME},
                                         RefusedCreate{"Colon", "c:x", 0, HostLibPart_Object, APIERR_BADNAME},
                                         RefusedCreate{"LineEnd", "x\n", 0, HostLibPart_Object, APIERR_BADNAME},
                                         RefusedCreate{"TrailingDot", "x.", 0, HostLibPart_Object, APIERR_BADNAME},
                                         RefusedCreate{"TrailingBlank", "x ", 0, HostLibPart_Object, APIERR_BADNAME},
                                         RefusedCreate{"OutsideTheLibraries", "x", 1, HostLibPart_Object, APIERR_NOLIB},
                                         RefusedCreate{"NoLocation", "x", 2, HostLibPart_Object, APIERR_BADPARS},
                                         RefusedCreate{"PictureType", "x", 0, HostLibPart_Picture, APIERR_BADPARS}),
                         [](const auto& info) { return std::string(info.param.what); });

struct OverwriteCase {
    const char* what;
    bool overwrite;
    std::string secondName;
    GSErrCode expected;
};

class Overwrite : public LibraryTest, public testing::WithParamInterface<OverwriteCase> {};

// Chair is written first, then a second part of the case's name through WritePart, which returns
// the create's own answer; a name differing only in case still clashes.
TEST_P(Overwrite, ReplacesOnlyInOverwriteModeKeepingIndexAndMainGuid)
{
    const OverwriteCase& c = GetParam();
    probe::PartSpec first = Spec("Chair");
    first.texts[HostSect_2DScript] = "old 2D\n";
    probe::WriteSteps original = Write(first);

    probe::PartSpec second = Spec(c.secondName);
    second.overwrite = c.overwrite;
    second.texts[HostSect_MasterScript] = "new master\n";
    probe::WriteSteps again = probe::WritePart(second);
    EXPECT_EQ(again.create, c.expected);
    // Overwrite mode covers one write and is off again afterwards, whatever the answer.
    EXPECT_FALSE(Libraries().Overwrite()) << "the mode is off after the write";

    fs::path folder = Embedded() / "Chair";
    // On refusal, the first part's files stay as they were.
    if (c.expected != NoError) {
        EXPECT_EQ(ReadText(folder / "scripts" / "1d.gdl"), "DIM bb[6]\nbb[1]=0\n");
        EXPECT_EQ(ReadText(folder / "scripts" / "2d.gdl"), "old 2D\n");
        return;
    }
    EXPECT_EQ(again.index, original.index);
    // The first 38 characters of the id, which the test takes as the main guid, are kept, while
    // the whole id changes with the new revision.
    EXPECT_EQ(again.uniqueId.substr(0, 38), original.uniqueId.substr(0, 38)) << "same main guid";
    EXPECT_NE(again.uniqueId, original.uniqueId) << "a new revision";
    EXPECT_EQ(ReadText(folder / "scripts" / "1d.gdl"), "new master\n");
    // The folder holds only the new part's sections: the master script is the new one and the old
    // 2D script is gone.
    EXPECT_FALSE(fs::exists(folder / "scripts" / "2d.gdl")) << "a section the new part lacks is gone";
    // The part is replaced, not added, so the library holds the built-in parts plus one.
    EXPECT_EQ(Libraries().Parts().size(), sim::BuiltInParts().size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Overwrite,
                         testing::Values(OverwriteCase{"Off", false, "Chair", APIERR_BADNAME},
                                         OverwriteCase{"OffOtherCase", false, "CHAIR", APIERR_BADNAME},
                                         OverwriteCase{"On", true, "Chair", NoError}),
                         [](const auto& info) { return std::string(info.param.what); });

// An overwrite saved into another folder moves the part: its files leave the old folder, files
// that are not the part's stay, and the library points at the new place.
TEST_F(PartWriting, OverwriteInAnotherFolderMovesThePart)
{
    Write(Spec("Chair"));
    fs::path sub = Embedded() / "Scenova";
    fs::create_directories(sub);
    fs::path keep = qbtest::WriteFile(Embedded() / "Chair" / "notes.txt", "mine");
    probe::PartSpec spec = Spec("Chair");
    spec.folder = LocationOf(sub);
    spec.overwrite = true;
    Write(spec);
    EXPECT_TRUE(fs::exists(sub / "Chair" / "libpartdata.xml"));
    EXPECT_FALSE(fs::exists(Embedded() / "Chair" / "libpartdata.xml"));
    EXPECT_TRUE(fs::exists(keep)) << "files that are not the part's stay";
    EXPECT_EQ(Libraries().PartByName("Chair")->location, sub / "Chair");
}

// A built-in part refuses even an overwrite at create, with APIERR_READONLY.
TEST_F(PartWriting, BuiltInPartIsNeverOverwritten)
{
    probe::PartSpec spec = Spec("Test Tile");
    spec.overwrite = true;
    EXPECT_EQ(probe::WritePart(spec).create, APIERR_READONLY);
}

// A file named blocked stands where the new part's folder must go, so the save fails with
// APIERR_GENERAL; the library keeps the old Chair with its old id, and its files stay in place.
TEST_F(PartWriting, FailedSaveKeepsThePartThatWasThere)
{
    probe::WriteSteps original = Write(Spec("Chair"));
    // A file where the new part's folder would go.
    fs::path blocked = Embedded() / "blocked";
    qbtest::WriteFile(blocked, "a file");
    probe::PartSpec spec = Spec("Chair");
    spec.folder = LocationOf(blocked);
    spec.overwrite = true;
    probe::WriteSteps steps = probe::WritePart(spec);
    EXPECT_EQ(steps.save, APIERR_GENERAL);
    const sim::library::LibraryPart* part = Libraries().PartByName("Chair");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->uniqueId, original.uniqueId);
    EXPECT_TRUE(fs::exists(Embedded() / "Chair" / "libpartdata.xml"));
}

// What comes to stand in a part's place between its creation and its save (another import's save
// of a part of that name, say): a part created as new never takes the place of a part that came
// there meanwhile, an overwrite does.
enum class Meanwhile { Nothing, AnotherPart, LinkToAnotherPart, OtherFiles };

// Whether the write overwrites, what comes to the part's place between create and save, and the
// answer the save must give.
struct PlacingCase {
    const char* what;
    bool overwrite;
    Meanwhile meanwhile;
    GSErrCode expected;
};

class SaveInPlace : public LibraryTest, public testing::WithParamInterface<PlacingCase> {};

// beforeSave runs between create and save; a part, or a link to one, found at the place stays
// whole unless the write overwrites, while unrelated files do not count as a part and stay beside
// the new one.
TEST_P(SaveInPlace, ReplacesAPartThatCameMeanwhileOnlyWhenOverwriting)
{
    const PlacingCase& c = GetParam();
    const fs::path place = Embedded() / "Chair";
    const fs::path elsewhere = temp.Path() / "elsewhere" / "Chair";
    sim::library::LibraryPart another;
    another.name = "Chair";
    another.uniqueId = "another save";
    probe::PartSpec spec = Spec("Chair");
    spec.overwrite = c.overwrite;
    spec.beforeSave = [&] {
        std::string error;
        switch (c.meanwhile) {
            case Meanwhile::Nothing: break;
            case Meanwhile::AnotherPart:
                another.location = place;
                // ASSERT_TRUE inside the lambda returns from the lambda only, so a failed write
                // ends this step and the test still goes on to check the save.
                ASSERT_TRUE(sim::library::WritePartFolder(another, sim::library::Placing::WhereNoPartIs, &error)) << error;
                break;
            case Meanwhile::LinkToAnotherPart:
                another.location = elsewhere;
                ASSERT_TRUE(sim::library::WritePartFolder(another, sim::library::Placing::WhereNoPartIs, &error)) << error;
                // The link sits at the place itself and points at a part folder outside the
                // library, so what is found at the place is a part.
                fs::create_directory_symlink(elsewhere, place);
                break;
            case Meanwhile::OtherFiles: qbtest::WriteFile(place / "notes.txt", "mine"); break;
        }
    };
    // WritePart reports create and save separately; every case expects the create to succeed.
    probe::WriteSteps steps = probe::WritePart(spec);
    ASSERT_EQ(steps.create, NoError);
    EXPECT_EQ(steps.save, c.expected);

    std::string error;
    // Reads the place directly to see whose part it now holds.
    std::optional<sim::library::LibraryPart> there = sim::library::ReadPartFolder(place, &error);
    ASSERT_TRUE(there.has_value()) << error;
    if (c.expected != NoError) {
        EXPECT_EQ(there->uniqueId, "another save") << "the part that came meanwhile stays whole";
        EXPECT_EQ(Libraries().PartByName("Chair"), nullptr) << "the part that was not saved is not in the library";
    } else {
        EXPECT_EQ(there->uniqueId, steps.uniqueId);
        EXPECT_EQ(ReadText(place / "scripts" / "1d.gdl"), "DIM bb[6]\nbb[1]=0\n");
    }
    if (c.meanwhile == Meanwhile::OtherFiles) {
        EXPECT_EQ(ReadText(place / "notes.txt"), "mine");
    }
    // Only the part's place remains in the library folder; the linked part lies outside it, under
    // temp.
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(Embedded()))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"Chair"}) << "the save left no folder of its own";
}

// A new part is refused only where another part or a link to one came meanwhile; a folder of
// unrelated files takes the new part, and an overwrite replaces the part that came.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveInPlace,
    testing::Values(PlacingCase{"NewPartWhereNothingCame", false, Meanwhile::Nothing, NoError},
                    PlacingCase{"NewPartWhereAnotherPartCame", false, Meanwhile::AnotherPart, APIERR_GENERAL},
                    PlacingCase{"NewPartWhereALinkToAnotherPartCame", false, Meanwhile::LinkToAnotherPart, APIERR_GENERAL},
                    PlacingCase{"NewPartWhereOtherFilesAre", false, Meanwhile::OtherFiles, NoError},
                    PlacingCase{"OverwriteWhereAnotherPartCame", true, Meanwhile::AnotherPart, NoError}),
    [](const auto& info) { return std::string(info.param.what); });

// Calls out of order are refused and change nothing.
struct OrderCase {
    const char* what;
    std::function<GSErrCode()> call;
    GSErrCode expected;
};

class CallOrder : public LibraryTest, public testing::WithParamInterface<OrderCase> {};

// Creates the part Ordered in the embedded library; record.location points at the caller's folder,
// so that folder must outlive every later call made with the record.
GSErrCode StartPart(libPartRecord& record, IO::Location& folder)
{
    folder = probe::EmbeddedLibrary();
    record = RecordNamed("Ordered");
    record.typeId = HostLibPart_Object;
    record.location = &folder;
    return HostCreateLibPart(&record);
}

// Each case makes its calls in an order the host forbids and checks only the last call's answer.
TEST_P(CallOrder, IsRefused) { EXPECT_EQ(GetParam().call(), GetParam().expected); }

// A parameter-section header, offered where a text section is expected or over raw bytes.
const HostLibPartSection Params{HostSect_Parameters, {0, 0}};

INSTANTIATE_TEST_SUITE_P(Cases, CallOrder,
                         testing::Values(OrderCase{"NewSectionWithoutPart",
                                                   [] { return HostNewLibPartSection(&Master); }, APIERR_REFUSEDCMD},
                                         OrderCase{"WriteWithoutSection",
                                                   [] { return HostWriteLibPartSection(3, "abc"); }, APIERR_REFUSEDCMD},
                                         OrderCase{"EndWithoutSection",
                                                   [] {
                                                       libPartRecord record{};
                                                       IO::Location folder;
                                                       // A part is started but no section is open, so
                                                       // ending one is refused.
                                                       StartPart(record, folder);
                                                       return HostEndLibPartSection();
                                                   },
                                                   APIERR_REFUSEDCMD},
                                         OrderCase{"NewSectionTwice",
                                                   [] {
                                                       libPartRecord record{};
                                                       IO::Location folder;
                                                       StartPart(record, folder);
                                                       HostNewLibPartSection(&Master);
                                                       // A section is already open, so the second open is
                                                       // refused.
                                                       return HostNewLibPartSection(&Master);
                                                   },
                                                   APIERR_REFUSEDCMD},
                                         OrderCase{"ParametersAsTextSection",
                                                   [] {
                                                       libPartRecord record{};
                                                       IO::Location folder;
                                                       StartPart(record, folder);
                                                       // Parameters cannot be opened as a streamed text
                                                       // section; this answers APIERR_BADPARS rather than
                                                       // an order refusal.
                                                       return HostNewLibPartSection(&Params);
                                                   },
                                                   APIERR_BADPARS},
                                         OrderCase{"AddWhileASectionIsOpen",
                                                   [] {
                                                       libPartRecord record{};
                                                       IO::Location folder;
                                                       StartPart(record, folder);
                                                       HostNewLibPartSection(&Master);
                                                       GS::UniString text("x");
                                                       // A whole section cannot be added while another is
                                                       // still open.
                                                       return HostAddLibPartSection(&Master, nullptr, &text);
                                                   },
                                                   APIERR_REFUSEDCMD},
                                         OrderCase{"SaveWhileASectionIsOpen",
                                                   [] {
                                                       libPartRecord record{};
                                                       IO::Location folder;
                                                       StartPart(record, folder);
                                                       HostNewLibPartSection(&Master);
                                                       // Saving needs every section closed first.
                                                       return HostSaveLibPart(&record);
                                                   },
                                                   APIERR_REFUSEDCMD},
                                         OrderCase{"SaveAnotherIndex",
                                                   [] {
                                                       libPartRecord record{};
                                                       IO::Location folder;
                                                       StartPart(record, folder);
                                                       // The index must match the created part's, and one
                                                       // off is refused.
                                                       record.index += 1;
                                                       return HostSaveLibPart(&record);
                                                   },
                                                   APIERR_BADPARS},
                                         OrderCase{"SaveWithoutPart",
                                                   [] {
                                                       libPartRecord record{};
                                                       // With no part created there is nothing to save.
                                                       return HostSaveLibPart(&record);
                                                   },
                                                   APIERR_REFUSEDCMD},
                                         OrderCase{"ParametersThatAreNoSection",
                                                   [] {
                                                       libPartRecord record{};
                                                       IO::Location folder;
                                                       StartPart(record, folder);
                                                       // 40 zero bytes offered as a parameter section are
                                                       // refused as not being one.
                                                       GSHandle junk = BMhAllClear(40);
                                                       GSErrCode result = HostAddLibPartSection(&Params, junk, nullptr);
                                                       BMhKill(&junk);
                                                       return result;
                                                   },
                                                   APIERR_BADPARS},
                                         OrderCase{"EndDrawingWithoutBegin",
                                                   [] {
                                                       GSHandle drawing = nullptr;
                                                       // Ending a drawing that was never begun is refused.
                                                       return HostEndLibPartDrawing(&drawing);
                                                   },
                                                   APIERR_REFUSEDCMD},
                                         OrderCase{"BeginDrawingTwice",
                                                   [] {
                                                       HostBeginLibPartDrawing();
                                                       // Only one drawing can be open at a time; the second
                                                       // begin is refused.
                                                       return HostBeginLibPartDrawing();
                                                   },
                                                   APIERR_REFUSEDCMD},
                                         OrderCase{"DetailsWithoutSectionData",
                                                   [] {
                                                       libPartRecord record{};
                                                       IO::Location folder;
                                                       StartPart(record, folder);
                                                       HostLibPartDetails details{};
                                                       // Details need section data, and a null section is
                                                       // refused.
                                                       return HostSetLibPartDetails(&record, nullptr, &details);
                                                   },
                                                   APIERR_BADPARS}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace libtest
