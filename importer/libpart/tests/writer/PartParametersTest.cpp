// The parameter list of the written part over mesh and material counts and the two parameter
// switches, its values, and the retry without the extra parameters.
#include <algorithm>

#include <gtest/gtest.h>

#include "GSRoot/Utf.hpp"

#include "GSRoot/MemoryLedger.hpp"
#include "LibraryPartWriter.hpp"
#include "ParameterSection.hpp"
#include "WriterSettings.hpp"
#include "WriterTesting.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace writertest;
using Names = std::vector<std::string>;

// The sixteen names every list starts with, in this order; the first six are the rotation tool's,
// which its own test compares against.
const Names fixedNames = {"_titleRot", "_isTool2D", "_isTool", "_toolScale", "_rotX", "_rotY", "_pen",  "_2DS",
                          "_fill",     "_s",        "_sX",     "_sY",        "_sZ",   "_upA",  "_onG", "_sToC"};

// Builds the expected list: the fixed names, then one _mN per material or a lone _m, then a "_"
// and a _visN per mesh. Example: 3 meshes, 2 materials, both switches on gives 16 + 2 + 6 = 24
// names. Material switch on with no materials adds no material name at all.
Names expectedNames(int meshes, int materials, bool matParams, bool meshParams)
{
    Names names = fixedNames;
    if (matParams)
        for (int i = 1; i <= materials; ++i)
            names.push_back("_m" + std::to_string(i));
    else
        names.push_back("_m");
    if (meshParams)
        for (int i = 1; i <= meshes; ++i) {
            names.push_back("_");
            names.push_back("_vis" + std::to_string(i));
        }
    return names;
}

// Reads a handle of libPartParameter records as a list and frees the handle when it goes out of
// scope, so a wrapped handle is never freed by the test itself.
struct listOf {
    GSHandle handle;
    ~listOf() { BMhKill(&handle); }
    const libPartParameter* begin() const { return reinterpret_cast<const libPartParameter*>(*handle); }
    size_t size() const { return size_t(BMhGetSize(handle)) / sizeof(libPartParameter); }
    const libPartParameter& operator[](size_t i) const { return begin()[i]; }
    // Returns the first record with that name, or null; since every mesh title is named "_", only
    // the first title could be found this way, so titles are checked by index.
    const libPartParameter* find(const std::string& name) const
    {
        for (size_t i = 0; i < size(); ++i)
            if (name == begin()[i].name)
                return &begin()[i];
        return nullptr;
    }
    Names names() const
    {
        Names out;
        for (size_t i = 0; i < size(); ++i)
            out.push_back(begin()[i].name);
        return out;
    }
};

// Sweeps all 36 combinations, checking that the count function predicts the built list's length,
// that names come in the expected order, and, for models with meshes, that a full write stores the
// same names without an alert.
TEST(PartParameters, TheListOverMeshAndMaterialCountsAndBothSwitches)
{
    for (int meshes : {0, 1, 3})
        for (int materials : {0, 1, 3})
            for (bool matParams : {false, true})
                for (bool meshParams : {false, true}) {
                    SCOPED_TRACE(testing::Message() << meshes << " meshes, " << materials << " materials, mat "
                                                    << matParams << ", mesh " << meshParams);
                    writerRun run;
                    run.buildModel(meshes, materials);
                    writerSettings settings;
                    settings.libAddMatParams = matParams;
                    settings.libAddMeshParams = meshParams;
                    const Names expected = expectedNames(meshes, materials, matParams, meshParams);
                    EXPECT_EQ(gdlParameterCount(run.session.data, settings), Int64(expected.size()));
                    listOf list{buildGdlParameterList(run.session, run.session.data, settings)};
                    ASSERT_NE(list.handle, nullptr);
                    EXPECT_EQ(list.names(), expected);
                    if (meshes > 0) {
                        run.setName("Part");
                        // run.write() takes no settings object, so the same switches are given
                        // again as preferences for the stored list to match.
                        run.setPref(prefKey::libAddMatParams, matParams ? 1 : 0);
                        run.setPref(prefKey::libAddMeshParams, meshParams ? 1 : 0);
                        ASSERT_TRUE(run.write());
                        EXPECT_EQ(run.parameterNames("Part"), expected);
                        EXPECT_TRUE(run.host().Alerts().empty());
                    }
                }
}

// Default settings with 3 meshes and 2 materials give 24 entries (16 fixed, _m1, _m2, three title
// and _vis pairs), so both extra parameter kinds are on by default.
TEST(PartParameters, TypesFlagsDescriptionsAndValues)
{
    writerRun run;
    run.buildModel(3, 2);
    // Extents 4, 2 and 1 make _toolScale 2.
    const double box[6] = {0.0, 0.0, 0.0, 4.0, 2.0, 1.0};
    std::copy(std::begin(box), std::end(box), run.session.data.bounds);
    // Even with fbxMaterial cleared on the second material, both _m1 and _m2 are expected as
    // "Material: DEFAULT" with value 0.
    run.session.data.materials[1].fbxMaterial = nullptr;
    // These four preferences appear as the values of _isTool2D (1), _isTool (0), _onG (0) and
    // _sToC (1).
    run.setPref(prefKey::libShowMiniTool2D, 1);
    run.setPref(prefKey::libShowMiniTool3D, 0);
    run.setPref(prefKey::libPlaceOnGround, 0);
    run.setPref(prefKey::libSceneToCenter, 1);
    writerSettings settings;
    listOf list{buildGdlParameterList(run.session, run.session.data, settings)};
    ASSERT_EQ(list.size(), 24u);

    struct row {
        const char* name;
        Int32 type;
        Int16 flags;
        const char* description;
        double value;
    };
    // _2DS, _upA and the "_" titles have no row: the titles and _upA are checked below, and _2DS
    // text has its own test.
    const row rows[] = {
        {"_titleRot", HostParType_Title, 0, "Rotation Mini Tool", 0},
        {"_isTool2D", HostParType_Boolean, 1, "Show Tool 2D", 1},
        {"_isTool", HostParType_Boolean, 1, "Show Tool 3D", 0},
        {"_toolScale", HostParType_RealNum, 1, "Tool Scale", 2},  // half the largest extent
        {"_rotX", HostParType_Angle, 1, "Rotation X", 0},
        {"_rotY", HostParType_Angle, 1, "Rotation Y", 0},
        {"_pen", HostParType_PenColour, 0, "Line Color", 1},
        {"_fill", HostParType_FillPattern, 0, "2D Fill", 16},
        {"_s", HostParType_RealNum, 0, "Scale", 1},
        {"_sX", HostParType_RealNum, 0, "Scale X", 1},
        {"_sY", HostParType_RealNum, 0, "Scale Y", 1},
        {"_sZ", HostParType_RealNum, 0, "Scale Z", 1},
        {"_onG", HostParType_Boolean, 0, "Put on ground", 0},
        {"_sToC", HostParType_Boolean, 0, "Place in Center", 1},
        {"_m1", HostParType_Material, 0, "Material: DEFAULT", 0},
        {"_m2", HostParType_Material, 0, "Material: DEFAULT", 0},
        {"_vis1", HostParType_Boolean, 1, "Visible", 1},
        {"_vis2", HostParType_Boolean, 1, "Visible", 0},  // its scene item is hidden
        {"_vis3", HostParType_Boolean, 1, "Visible", 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const libPartParameter* p = list.find(r.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->typeId, r.type);
        EXPECT_EQ(p->typeMod, 0);
        EXPECT_EQ(p->flags, r.flags);
        EXPECT_EQ(utf8Of(p->description), r.description);
        if (r.type != HostParType_Title) {
            EXPECT_EQ(p->value.real, r.value);
        }
    }
    // 16 fixed names and two material names put the first mesh title at 18; each mesh takes a
    // title and a _vis, so the others sit at 20 and 22.
    for (size_t i : {18u, 20u, 22u}) {
        EXPECT_EQ(list[i].typeId, HostParType_Title);
        EXPECT_STREQ(list[i].name, "_");
        EXPECT_EQ(utf8Of(list[i].description), "Mesh: ");  // hand-made meshes have no scene node
    }
    // _upA keeps its value as text in uStr, not in real.
    EXPECT_EQ(utf8Of(list.find("_upA")->value.uStr), "Z");
}

TEST(PartParameters, TheTwoDStyleTextFollowsItsSetting)
{
    // Styles 1 to 3 each map to a text; style 7 maps to an empty one.
    const std::pair<Int32, const char*> cases[] = {{1, "Contour + Base"}, {2, "Base only"}, {3, "Contour"}, {7, ""}};
    for (const auto& [style, text] : cases) {
        writerRun run;
        run.buildModel(1, 1);
        run.setPref(prefKey::lib2DStyle, style);
        listOf list{buildGdlParameterList(run.session, run.session.data, writerSettings{})};
        EXPECT_EQ(utf8Of(list.find("_2DS")->value.uStr), text) << style;
    }
}

TEST(PartParameters, LongNamesAreCutToTheirFields)
{
    writerRun run;
    run.buildModel(1, 0);
    // A zeroed handle with room for one record; addGdlParameter fills the record at the counter's
    // index and advances the counter.
    GSHandle handle = BMhAllClear(GSSize(sizeof(libPartParameter)));
    Int32 counter = 0;
    const std::string longName(40, 'n');
    std::string description;
    for (int i = 0; i < 200; ++i)
        description += "\xC3\xA9\xF0\x9F\x98\x80";  // two letters, one of them a surrogate pair
    libPartParameter& p = addGdlParameter(handle, counter, HostParType_Material, 0, longName, description);
    EXPECT_EQ(counter, 1);
    // The 40-character name is cut to 31.
    EXPECT_EQ(std::string(p.name), std::string(31, 'n'));
    const std::string stored = utf8Of(p.description);
    // The cut ends after whole six-byte groups or two bytes into one, the only character
    // boundaries this check accepts.
    EXPECT_EQ(stored.size() % 6 == 0 || stored.size() % 6 == 2, true);
    EXPECT_EQ(description.rfind(stored, 0), 0u);  // a cut prefix, never half a character
    // Counted in UTF-16 units, the stored text stays at least one unit under the field size.
    EXPECT_LE(GS::Utf8ToUtf16Lenient(stored).size(), HostParDescriptionSize - 1);
    BMhKill(&handle);
}

// The handle holds exactly six records; the scale argument 0.75 lands in _toolScale.
TEST(PartParameters, TheRotationToolHasSixParameters)
{
    EXPECT_EQ(rotationToolParameterCount(), 6);
    GSHandle handle = BMhAllClear(GSSize(6 * sizeof(libPartParameter)));
    Int32 counter = 0;
    addRotationToolParameters(handle, counter, false, true, 0.75);
    EXPECT_EQ(counter, 6);
    listOf list{handle};
    EXPECT_EQ(list.names(), Names(fixedNames.begin(), fixedNames.begin() + 6));
    EXPECT_EQ(list.find("_toolScale")->value.real, 0.75);
}

// A refusal of any of the three host calls on the first attempt: one INFO alert, the reduced list.
TEST(PartParameters, ARefusedListIsWrittenOnceMoreWithoutTheExtraParameters)
{
    // Each refused call yields one INFO alert and a successful write with the reduced list: 16
    // fixed names and a lone _m, 17 in all.
    for (const char* call : {"HostBuildParamSection", "HostSetLibPartDetails", "HostAddLibPartSection"}) {
        SCOPED_TRACE(call);
        writerRun run;
        run.buildModel(3, 2);
        run.setName("Part");
        run.host().FailNext(call, APIERR_REFUSEDPAR);
        ASSERT_TRUE(run.write());
        ASSERT_EQ(run.host().Alerts().size(), 1u);
        const sim::AlertRecord& alert = run.host().Alerts()[0];
        EXPECT_EQ(alert.kind, -3);
        EXPECT_EQ(alert.title, "Scenova - INFO");
        EXPECT_EQ(alert.largeText,
                  "ArchiCad was not able to register the new library object (probably because of too many parameters).");
        EXPECT_EQ(alert.smallText, "Add-On will try to import the file again, but without extra parameters.");
        EXPECT_EQ(alert.buttons, (std::vector<std::string>{"OK"}));
        EXPECT_EQ(run.parameterNames("Part"), expectedNames(3, 2, false, false));
        // The 3D script follows the reduced list: no visibility tests, one selector for all materials.
        const std::string script3D = run.part("Part")->FindSection(HostSect_3DScript)->data.value();
        EXPECT_EQ(script3D.find("IF _vis"), std::string::npos);
        EXPECT_EQ(script3D.find("_m1"), std::string::npos);
        EXPECT_NE(script3D.find("IF _m=0 THEN"), std::string::npos);
    }
}

// Each mesh adds two entries, so HostMaxLibPartParameters / 2 meshes plus 17 other names exceed
// the host's maximum; the parameter section is then built only once, already reduced, with the
// same INFO alert.
TEST(PartParameters, AListLongerThanTheHostTakesGoesStraightToTheReducedList)
{
    writerRun run;
    run.buildModel(HostMaxLibPartParameters / 2, 1);
    run.setName("Big");
    ASSERT_TRUE(run.write());
    EXPECT_EQ(run.host().CallCount("HostBuildParamSection"), 1);
    ASSERT_EQ(run.host().Alerts().size(), 1u);
    EXPECT_EQ(run.host().Alerts()[0].title, "Scenova - INFO");
    // The reduced list does not depend on the counts, so it equals the one for no meshes and one
    // material.
    EXPECT_EQ(run.parameterNames("Big"), expectedNames(0, 1, false, false));
}

// The shorter list is for a part the host refused; memory that ran out ends the part and the
// import (which says so), with no folder of its own left behind.
TEST(PartParameters, AListThatFindsNoMemoryEndsThePartWithoutARetry)
{
    writerRun run;
    run.buildModel(1, 1);
    run.setName("Part");
    // With the subfolder preference on, the final check shows that no part folder was left behind.
    run.setPref(prefKey::libPutInSubFolder, 1);
    bool outOfMemory = false;
    // Only the next allocation fails; writeLibraryPart lets the OutOfMemoryException out, and the
    // callback catches it and still returns NoError.
    GS::MemoryLedger::FailNextAllocations(1);
    run.host().CallAddOn(*run.attached.addOn, "write", [&] {
        try {
            writeLibraryPart(run.session, run.record);
        } catch (const GS::OutOfMemoryException&) {
            outOfMemory = true;
        }
        return NoError;
    });
    GS::MemoryLedger::FailNextAllocations(0);
    EXPECT_TRUE(outOfMemory);
    EXPECT_TRUE(run.alertTitles().empty());
    EXPECT_EQ(run.part("Part"), nullptr);
    // No parameter section was built, so the write ended before any first attempt and no retry
    // followed.
    EXPECT_EQ(run.host().CallCount("HostBuildParamSection"), 0);
    EXPECT_FALSE(fs::exists(run.embeddedLibrary() / "Scenova" / "Part"));
}

TEST(PartParameters, ASecondRefusalFailsTheWriteWithOneInfoAndOneError)
{
    writerRun run;
    run.buildModel(1, 1);
    run.setName("Part");
    // The third argument refuses the next two calls, so the retry with the reduced list is refused
    // too.
    run.host().FailNext("HostBuildParamSection", APIERR_REFUSEDPAR, 2);
    EXPECT_FALSE(run.write());
    EXPECT_EQ(run.alertTitles(), (Names{"Scenova - INFO", "Scenova - ERROR"}));
    EXPECT_EQ(run.host().Alerts()[1].largeText, "Importer was not able to create the new Library object");
    EXPECT_EQ(run.part("Part"), nullptr);
    // Neither a save nor a new section follows the second refusal.
    EXPECT_EQ(run.host().CallCount("HostSaveLibPart"), 0);
    EXPECT_EQ(run.host().CallCount("HostNewLibPartSection"), 0);  // the sections end there
}

}  // namespace
