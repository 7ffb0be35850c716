// The writing frame: a part with every section in the library, the cases that write nothing, the
// object tool's default and the material defaults.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "HostAPI/Attributes.h"
#include "HostAPI/Elements.h"
#include "HostAPI/Memos.h"
#include "ObjectToolDefault.hpp"
#include "TextSections.hpp"
#include "WriterTesting.hpp"
#include "PartRecord.hpp"
#include "GdlScript.hpp"
#include "HostAPI/Resources.h"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace writertest;

TEST(WriterFrame, WritesEverySectionOfThePartIntoTheEmbeddedLibrary)
{
    writerRun run;
    run.buildModel(2, 2);
    run.setName("Chair");
    ASSERT_TRUE(run.write());

    // The expected part folder sits under the embedded library, inside a folder named after the
    // add-on, with the model name used twice.
    const fs::path partFolder = run.embeddedLibrary() / "Scenova" / "Chair" / "Chair";
    // The whole sorted list of relative paths is compared, so an extra or missing file under the
    // part folder fails the test, not just a wrong name.
    EXPECT_EQ(filesBelow(partFolder),
              (std::vector<std::string>{"binaries/2DDR.bin", "libpartdata.xml", "libpartdocs.xml", "paramlist.xml",
                                        "scripts/1d.gdl", "scripts/2d.gdl", "scripts/3d.gdl", "scripts/vl.gdl"}));
    const sim::library::LibraryPart* part = run.part("Chair");
    ASSERT_NE(part, nullptr);
    // The record's index must equal the library part's index, because later calls such as
    // setObjectToolDefault rely on that index.
    EXPECT_EQ(run.record.index, part->index);
    EXPECT_EQ(utf8Of(run.record.documentName), "Chair");
    EXPECT_EQ(run.record.location, nullptr);  // the writer's location does not outlive the write
    EXPECT_EQ(part->parentUniqueId, importedPartParentId);
    EXPECT_EQ(part->ownerId, AddOnResources().mdid.developerId);
    EXPECT_TRUE(part->isPlaceable);
    EXPECT_FALSE(part->isTemplate);

    EXPECT_EQ(part->FindSection(HostSect_Comment)->data, "Library part was imported by the Scenova (version 1.14) Add-On");
    // The six bb entries come from the model's bounds in array order, so bb[4]=2, bb[5]=1 and
    // bb[6]=0.5 here follow from buildModel(2, 2).
    EXPECT_EQ(part->FindSection(HostSect_MasterScript)->data,
              "DIM bb[6]\nbb[1]=0\nbb[2]=0\nbb[3]=0\nbb[4]=2\nbb[5]=1\nbb[6]=0.5\n");
    EXPECT_EQ(readFile(partFolder / "scripts" / "vl.gdl"),
              "VALUES \"_upA\" 'Z','-Z','Y','-Y','X','-X'\n"
              "VALUES \"_2DS\" 'Contour + Base','Base only','Contour','Symbol view + Base','Symbol view'\n");
    const std::string script3D = part->FindSection(HostSect_3DScript)->data.value();
    // rfind with start position 0 only matches at the very beginning, so this checks that the 3D
    // script starts with the MUL line.
    EXPECT_EQ(script3D.rfind("MUL a,b,ZZYZX\n", 0), 0u);
    EXPECT_NE(script3D.find("!!! Mesh Name: "), std::string::npos);
    EXPECT_FALSE(part->FindSection(HostSect_2DScript)->data->empty());
    const auto* drawing = part->FindSection(HostSect_2DDrawing);
    ASSERT_NE(drawing, nullptr);
    HostLibPartDrawingHeader header{};
    // A section exactly the size of the header has no room for items after it, and the item count
    // of zero below confirms this.
    ASSERT_EQ(drawing->data.value().size(), sizeof header);  // an empty drawing
    // The header is copied out of the byte buffer rather than cast in place, since the buffer's
    // data is not guaranteed to be aligned for the struct.
    std::memcpy(&header, drawing->data->data(), sizeof header);
    EXPECT_EQ(header.itemCount, 0);

    EXPECT_TRUE(run.alertTitles().empty());  // the driver shows the success
    // Besides showing no alert, the write must record no user-facing fault.
    EXPECT_TRUE(run.host().User().Faults().empty());
}

TEST(WriterFrame, MasterScriptWritesTheBoxAsTheScriptsFormatReals)
{
    sceneData data;
    // The values cover negatives, zero, a large number with a fraction and a tiny number, so
    // 5400000.2 stays without an exponent and 1.5e-9 is written as 0.0000000015.
    const double bounds[6] = {-0.5, -0.25, 0, 0.5, 5400000.2, 1.5e-9};
    std::copy(std::begin(bounds), std::end(bounds), data.bounds);
    gdlScript script;
    buildMasterScript(script, data);
    EXPECT_EQ(script.text(), "DIM bb[6]\nbb[1]=-0.5\nbb[2]=-0.25\nbb[3]=0\nbb[4]=0.5\nbb[5]=5400000.2\nbb[6]=0.0000000015\n");
}

TEST(WriterFrame, AModelWithoutMeshesWritesNothingAndSaysNothing)
{
    writerRun run;
    run.buildModel(0, 2);
    // With zero as the first build argument the write returns false without an alert, never calls
    // the host to create a part and does not create the add-on folder.
    EXPECT_FALSE(run.write());
    EXPECT_TRUE(run.host().Alerts().empty());
    EXPECT_EQ(run.host().CallCount("HostCreateLibPart"), 0);
    EXPECT_FALSE(fs::exists(run.embeddedLibrary() / "Scenova"));
}

TEST(WriterFrame, AnEmptyNameWritesMyModel)
{
    writerRun run;
    run.buildModel(1, 1);
    run.setName("");
    ASSERT_TRUE(run.write());
    EXPECT_NE(run.part("myModel"), nullptr);
}

TEST(WriterFrame, ACustomFolderThatIsMissingOrNoFolderEndsWithTheError)
{
    // Both failing layouts are checked: a path that does not exist, and a path that holds a plain
    // file instead of a folder.
    for (bool exists : {false, true}) {
        SCOPED_TRACE(exists);
        writerRun run;
        run.buildModel(1, 1);
        const fs::path custom = run.attached.temp.Path() / "custom";
        if (exists)
            qbtest::WriteFile(custom, "a file, not a folder");
        // Turning off the embedded library makes the writer use the custom folder preference set
        // on the next line.
        run.setPref(prefKey::libUseEmbedded, 0);
        run.setPref(prefKey::libCustomFolder, custom.string());
        EXPECT_FALSE(run.write());
        ASSERT_EQ(run.host().Alerts().size(), 1u);
        EXPECT_EQ(run.host().Alerts()[0].kind, -1);
        EXPECT_EQ(run.host().Alerts()[0].title, "Scenova - ERROR");
        EXPECT_EQ(run.host().Alerts()[0].largeText,
                  "The custom import folder does not exists or not writeable. Operation will be cancelled!");
        EXPECT_EQ(run.host().CallCount("HostCreateLibPart"), 0);
        // The writer neither creates the missing folder nor removes the file that blocks it.
        EXPECT_EQ(fs::exists(custom), exists);
    }
}

TEST(WriterFrame, TheMaterialPrefixFollowsItsSetting)
{
    struct prefixCase {
        Int32 type;
        const char* custom;
        const char* attributeName;
    };
    // A model-name prefix turns the material into Chair_DEFAULT and a custom prefix gives
    // Lib_DEFAULT; an empty custom prefix yields plain DEFAULT with no underscore, and the none
    // setting ignores the custom text.
    const prefixCase cases[] = {{prefValue::matPrefixModelName, "", "Chair_DEFAULT"},
                                {prefValue::matPrefixCustom, "Lib", "Lib_DEFAULT"},
                                {prefValue::matPrefixCustom, "", "DEFAULT"},
                                {prefValue::matPrefixNone, "Lib", "DEFAULT"}};
    for (const prefixCase& c : cases) {
        SCOPED_TRACE(c.attributeName);
        writerRun run;
        run.buildModel(1, 1);
        run.setName("Chair");
        run.setPref(prefKey::matCreateAC, 1);
        run.setPref(prefKey::matPrefixType, c.type);
        run.setPref(prefKey::matPrefixCustom, c.custom);
        ASSERT_TRUE(run.write());
        HostAttribute attribute{};
        attribute.header.typeID = HostMaterialID;
        // After the write, the session keeps the host index of each created material, and the
        // attribute is read back through that index.
        attribute.header.index = run.session.data.materials[0].hostMaterialIndex;
        ASSERT_EQ(ACAPI_Attribute_Get(&attribute), NoError);
        // The header name is a character array, so it is compared by content with EXPECT_STREQ.
        EXPECT_STREQ(attribute.header.name, c.attributeName);
    }
}

TEST(WriterFrame, HostMaterialsBecomeTheDefaultsOfTheMaterialParameters)
{
    writerRun run;
    run.buildModel(2, 2);
    run.setName("Chair");
    run.setPref(prefKey::matCreateAC, 1);
    ASSERT_TRUE(run.write());
    for (int i : {0, 1}) {
        const Int16 index = run.session.data.materials[size_t(i)].hostMaterialIndex;
        EXPECT_GT(index, 0);
        // Parameter names are 1-based (_m1, _m2) while the session's material list is 0-based.
        const libPartParameter* parameter = run.parameter("Chair", "_m" + std::to_string(i + 1));
        ASSERT_NE(parameter, nullptr);
        // The material parameter holds the host material index as a real value.
        EXPECT_EQ(parameter->value.real, double(index));
    }
}

TEST(WriterFrame, WithoutHostMaterialsOrAfterTheRetryNoDefaultIsWritten)
{
    // One run creates no host materials; the other asks for them but makes the next
    // parameter-section build fail with a refused-parameter error.
    for (bool retry : {false, true}) {
        SCOPED_TRACE(retry);
        writerRun run;
        run.buildModel(1, 2);
        run.setName("Chair");
        run.setPref(prefKey::matCreateAC, retry ? 1 : 0);
        if (retry)
            run.host().FailNext("HostBuildParamSection", APIERR_REFUSEDPAR);
        // The write still succeeds in both runs, yet no section update is made, so every material
        // parameter keeps a default of zero.
        ASSERT_TRUE(run.write());
        EXPECT_EQ(run.host().CallCount("HostUpdateLibPartSection"), 0);
        for (const libPartParameter& p : run.part("Chair")->parameters->list) {
            if (p.typeId == HostParType_Material) {
                EXPECT_EQ(p.value.real, 0.0);
            }
        }
    }
}

TEST(ObjectToolDefault, TheWrittenPartBecomesTheObjectToolsDefaultAndTheToolIsChosen)
{
    writerRun run;
    run.buildModel(1, 1);
    run.setName("Chair");
    ASSERT_TRUE(run.write());
    // The record filled by the write is what ties the object tool's default to the new part; the
    // tool is selected afterwards.
    EXPECT_EQ(setObjectToolDefault(run.record), NoError);
    EXPECT_EQ(selectObjectTool(), NoError);

    HostElementRecord element;
    HostElementMemo memo{};
    element.header.typeID = HostObjectID;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&element, &memo), NoError);
    EXPECT_EQ(element.object.libInd, run.record.index);
    EXPECT_EQ(element.object.xRatio, 1.0);
    ASSERT_NE(memo.params, nullptr);
    // memo.params is a handle, so it is dereferenced once to reach the array, and the entry count
    // is the handle's byte size divided by the parameter size.
    const auto* parameters = reinterpret_cast<const libPartParameter*>(*memo.params);
    const GSSize count = BMhGetSize(reinterpret_cast<GSConstHandle>(memo.params)) / GSSize(sizeof(libPartParameter));
    bool hasToolScale = false;
    for (GSSize i = 0; i < count; ++i)
        hasToolScale = hasToolScale || std::string(parameters[i].name) == "_toolScale";
    EXPECT_TRUE(hasToolScale);
    // The memo owns its handles, so it is disposed before the test ends.
    HostDisposeElementMemo(&memo);
    const std::vector<std::string>& log = run.host().Log().lines;
    // The host test double logs the toolbox selection as this line.
    EXPECT_NE(std::find(log.begin(), log.end(), "[toolbox] 6"), log.end());
}

TEST(ObjectToolDefault, APartWithoutParametersStillBecomesTheDefault)
{
    writerRun run;
    run.buildModel(1, 1);
    run.setName("Chair");
    ASSERT_TRUE(run.write());
    // The failure only hits the next parameter fetch, which happens inside setObjectToolDefault,
    // yet the call still returns NoError and still sets the library index.
    run.host().FailNext("HostGetLibPartParams", APIERR_NOLIBSECT);
    EXPECT_EQ(setObjectToolDefault(run.record), NoError);
    HostElementRecord element;
    HostElementMemo memo{};
    element.header.typeID = HostObjectID;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&element, &memo), NoError);
    EXPECT_EQ(element.object.libInd, run.record.index);
    HostDisposeElementMemo(&memo);
}

}  // namespace
