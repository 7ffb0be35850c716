// The whole 3D script as the writer builds it (head, placement, geometry), read back: every mesh,
// material and texture of the scene model is found again.
#include <gtest/gtest.h>

#include "GdlReader.hpp"
#include "GdlScript.hpp"
#include "MeshFixtures.hpp"
#include "MeshDebugDrawing.hpp"
#include "MeshGeometry.hpp"
#include "Placement.hpp"
#include "Script3DHead.hpp"
#include "WriterSettings.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"

namespace {

using namespace gdltest;

// A scene of a three-material cube, a textured quad and an L-shaped n-gon.
void fillScene(importSession& session, std::vector<meshFixture>& fixtures)
{
    // Cube faces use materials 1,2,1,3,2,1, the quad uses 4 and the L shape uses 1. Scene material
    // index i is written as material i + 1, so index 1 (red) is material 2 and index 3 (textured)
    // is material 4.
    fixtures = {cubeFixture({1, 2, 1, 3, 2, 1}), texturedQuadFixture(), lShapedFixture()};
    fixtures[1].faces[0].material = 4;
    fixtures[2].faces[0].material = 1;
    for (const meshFixture& fixture : fixtures)
        session.data.meshes.push_back(buildMeshRecord(fixture));
    session.data.materials.resize(4);
    session.data.materials[1].surfaceColor = vector3D::make(1, 0, 0);
    session.data.materials[3].textureIndex = 0;
    session.data.textures.resize(1);
    session.data.textures[0].sourcePath = "C:\\scenes\\tex\\wood.jpg";
    const double bounds[6] = {0, -1, 0, 11, 21, 31};
    std::copy(std::begin(bounds), std::end(bounds), session.data.bounds);
}

// nameTexture is the step handed each texture before its definition is written.
std::string whole3DScript(importSession& session, const writerSettings& settings)
{
    gdlScript script;
    write3DScriptHead(script, session, session.data, settings, nameTexture);
    writePlacement(script, session, session.data);
    writeMeshGeometry(script, session, session.data, settings);
    return script.text();
}

TEST(Script3D, EveryMeshMaterialAndTextureIsReadBack)
{
    importSession session;
    std::vector<meshFixture> fixtures;
    fillScene(session, fixtures);
    writerSettings settings;
    settings.smoothingAngle = 60;
    const std::string text = whole3DScript(session, settings);
    const readScript read = readGdl3D(text);

    // The rotation tool's three materials, then the scene's four.
    ASSERT_EQ(read.materials.size(), 7u);
    for (size_t i = 0; i < 4; ++i) {
        const readMaterialDefinition& m = read.materials[3 + i];
        EXPECT_EQ(m.name, std::to_string(i + 1) + "_DEFAULT");
        EXPECT_EQ(m.type, i == 3 ? 20 : 0);
        // Each mat[n] is bound to its quoted material name.
        EXPECT_EQ(read.materialBindings.at(int(i + 1)).front(), "\"" + m.name + "\"");
    }
    EXPECT_EQ(read.materials[4].values[0], 1.0);  // material 2 is red
    EXPECT_EQ(read.materials[6].texture, "text_0");
    ASSERT_EQ(read.textures.size(), 1u);
    EXPECT_EQ(read.textures[0].name, "text_0");
    EXPECT_EQ(read.textures[0].file, "wood.jpg");

    // The bodies: one per mesh, each polygon on a material that is defined.
    ASSERT_EQ(read.bodies.size(), fixtures.size());
    for (size_t m = 0; m < fixtures.size(); ++m) {
        const meshRecord& mesh = session.data.meshes[m];
        EXPECT_EQ(read.bodies[m].vertices.size() * 3, mesh.vertices.size());
        EXPECT_EQ(read.bodies[m].edges.size() * 3, mesh.edges.size());
        for (const readPolygon& polygon : read.bodies[m].polygons) {
            EXPECT_GE(polygon.material, 1);
            EXPECT_LE(polygon.material, 4);
        }
    }
    // The cube keeps one polygon per face.
    EXPECT_EQ(read.bodies[0].polygons.size(), 6u);
    EXPECT_EQ(read.bodies[1].polygons[0].material, 4);
    EXPECT_TRUE(read.bodies[1].polygons[0].textured);
    EXPECT_EQ(read.bodies[2].polygons.size(), 4u);

    // Order of the blocks: head, placement, geometry.
    const size_t dim = text.find("\nDIM mat[4]\n");
    const size_t placement = text.find("\nMUL _sX*_s,_sY*_s,_sZ*_s\n");
    const size_t geometry = text.find("\nMODEL SURFACE\nPEN _pen\n");
    EXPECT_EQ(text.rfind("MUL a,b,ZZYZX\n", 0), 0u);
    EXPECT_LT(dim, placement);
    EXPECT_LT(placement, geometry);
    EXPECT_NE(geometry, std::string::npos);
}

TEST(Script3D, HeadWritesOneEmptyLineAfterTheTexturesAndTheDebugStyleOnRequest)
{
    struct styleCase {
        Int32 vertices, edges, polygons;
        bool style;
    };
    // The debug style is written when any one of the vertex, edge or polygon checks is on.
    const styleCase cases[] = {{0, 0, 0, false}, {1, 0, 0, true}, {0, 1, 0, true}, {0, 0, 1, true}};
    for (const styleCase& c : cases) {
        importSession session;
        session.prefs->set(prefKey::checkVertices, c.vertices);
        session.prefs->set(prefKey::checkEdges, c.edges);
        session.prefs->set(prefKey::checkPolygons, c.polygons);
        session.prefs->set(prefKey::checkTextScale, 0.5);
        session.data.materials.resize(1);
        gdlScript script;
        write3DScriptHead(script, session, session.data, writerSettings(), nameTexture);
        const std::string& text = script.text();
        EXPECT_EQ(text.find("DEFINE STYLE \"aa\" \"New York\", 10, 5, 0\nSET STYLE \"aa\"\n") != std::string::npos,
                  c.style);
        // Without textures: the rotation tool (or the style), one empty line, then the materials.
        EXPECT_NE(text.find(c.style ? "SET STYLE \"aa\"\n\nDIM mat[1]\n" : "roty _rotY\n\nDIM mat[1]\n"),
                  std::string::npos)
            << text;
    }
}

TEST(Script3D, TexturesAreHandedToTheCopyStepInOrderBeforeTheirDefinition)
{
    importSession session;
    session.data.textures.resize(3);
    session.data.textures[0].sourcePath = "a.jpg";
    session.data.textures[1].sourcePath = "/x/b.png";
    session.data.textures[2].sourcePath = "C:\\y\\c.tif";
    session.data.materials.resize(1);
    writerSettings settings;
    settings.targetFolder = IO::Location("/library/Scenova");
    std::vector<Int32> handed;
    gdlScript script;
    write3DScriptHead(script, session, session.data, settings,
                      [&](importSession& s, const IO::Location& folder, Int32 k) {
                          EXPECT_EQ(&s, &session);
                          EXPECT_EQ(folder, settings.targetFolder);
                          handed.push_back(k);
                          s.data.textures[size_t(k)].gdlName = "text_" + std::to_string(k);
                      });
    EXPECT_EQ(handed, (std::vector<Int32>{0, 1, 2}));
    // Only the file name is kept, whether the path uses / or \, and one empty line separates the
    // textures from the materials.
    EXPECT_NE(script.text().find("DEFINE TEXTURE \"text_0\" \"a.jpg\",1,1,1,0\n"
                                 "DEFINE TEXTURE \"text_1\" \"b.png\",1,1,1,0\n"
                                 "DEFINE TEXTURE \"text_2\" \"c.tif\",1,1,1,0\n"
                                 "\n"
                                 "DIM mat[1]\n"),
              std::string::npos);
}

TEST(Script3D, GeometryBlockFollowsTheWriterSettings)
{
    importSession session;
    std::vector<meshFixture> fixtures;
    fillScene(session, fixtures);
    session.prefs->set(prefKey::checkGDLDebug, 1);
    session.prefs->set(prefKey::checkEdges, 1);
    session.prefs->set(prefKey::checkEdgeText, 1);
    session.prefs->set(prefKey::checkEdgeColorSmoothness, 1);
    for (const bool meshParams : {true, false}) {
        writerSettings settings;
        settings.libAddMeshParams = meshParams;
        // With angle 0 no edge angle is below the threshold, so no EDGE line ends in status 2.
        settings.smoothingAngle = 0;
        gdlScript script;
        writeMeshGeometry(script, session, session.data, settings);
        const std::string& text = script.text();
        EXPECT_EQ(text.rfind("MODEL SURFACE\nPEN _pen\n\n!!! Mesh Name: \nPRINT \"GDL DEBUG - mesh(0): \"\n", 0), 0u);
        EXPECT_EQ(text.find("IF _vis1 THEN\n") != std::string::npos, meshParams);
        EXPECT_EQ(text.find("IF _vis3 THEN\n") != std::string::npos, meshParams);
        // Smoothing off: no smooth edge, and each body's debug drawing follows it.
        EXPECT_EQ(text.find(",-1,-1,2\n"), std::string::npos);
        // With mesh parameters the body's IF block closes with ENDIF before the debug PEN; without
        // them an empty line takes its place.
        EXPECT_NE(text.find(meshParams ? "BODY 0\nENDIF\nPEN 5\nLIN_ " : "BODY 0\n\nPEN 5\nLIN_ "), std::string::npos);
        const readScript read = readGdl3D(text);
        EXPECT_EQ(read.bodies.size(), 3u);
    }
}

}  // namespace

namespace {

TEST(Script3D, ReleasingTheMeshesAsTheyAreWrittenWritesTheSameTextAndEmptiesTheirLists)
{
    // Releasing must not change the text, with or without debug drawing.
    for (const bool debugDrawing : {false, true}) {
        importSession session;
        std::vector<meshFixture> fixtures;
        fillScene(session, fixtures);
        session.prefs->set(prefKey::checkGDLDebug, 1);
        session.prefs->set(prefKey::checkPolygons, debugDrawing ? 1 : 0);
        writerSettings settings;
        settings.smoothingAngle = 60;
        settings.libAddMeshParams = true;
        gdlScript kept;
        writeMeshGeometry(kept, session, session.data, settings);

        // The copy keeps each itemIndex to compare against after the lists are freed.
        const std::vector<meshRecord> before = session.data.meshes;
        gdlScript released;
        // The estimate covers the bodies alone, since it is taken with default debug options; that
        // is why the capacity check runs only without debug drawing.
        const size_t estimate = meshGeometrySizeEstimate(session.data, debugDrawingOptions{});
        released.reserve(estimate);
        const size_t reserved = released.text().capacity();
        writeMeshGeometryAndRelease(released, session, session.data, settings);
        EXPECT_EQ(released.text(), kept.text()) << debugDrawing;
        if (!debugDrawing) {
            // The bodies alone fit the estimate: the text was built where it was reserved.
            EXPECT_LE(released.text().size(), estimate);
            EXPECT_EQ(released.text().capacity(), reserved);
        }

        ASSERT_EQ(session.data.meshes.size(), before.size());
        for (size_t m = 0; m < before.size(); ++m) {
            const meshRecord& mesh = session.data.meshes[m];
            EXPECT_TRUE(mesh.vertices.empty() && mesh.edges.empty() && mesh.polygons.empty() && mesh.uvs.empty()) << m;
            EXPECT_TRUE(mesh.polygonStart.empty() && mesh.uvStart.empty() && mesh.nextInMaterial.empty()) << m;
            EXPECT_TRUE(mesh.materialLists.empty() && mesh.normals.empty() && mesh.debugNormals.empty()) << m;
            // Zero capacity shows the vertex and polygon storage was freed, not only cleared.
            EXPECT_EQ(mesh.vertices.capacity() + mesh.polygons.capacity(), 0u) << m;
            EXPECT_EQ(mesh.itemIndex, before[m].itemIndex) << m;
        }
    }
}

}  // namespace
