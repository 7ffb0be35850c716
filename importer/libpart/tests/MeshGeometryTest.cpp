// The mesh bodies line by line: edge and polygon status, PGON and PGON{2}, long polygon lines,
// material runs, the visibility guard, the debug print, and records that do not hold together.
#include <algorithm>
#include <cstdint>
#include <sstream>

#include <gtest/gtest.h>

#include "GdlScript.hpp"
#include "GdlText.hpp"
#include "MeshFixtures.hpp"
#include "MeshGeometry.hpp"

namespace {

using namespace gdltest;

size_t countLinesStartingWith(const std::string& text, const std::string& prefix)
{
    size_t count = 0;
    // compare over the first prefix.size() bytes is a prefix test; a line shorter than the prefix
    // does not match.
    for (const std::string& line : linesOf(text))
        count += line.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    return count;
}

// One triangle whose three edges carry the given angles.
meshRecord triangleWithAngles(Int32 a, Int32 b, Int32 c)
{
    // The edges run 1→2, 2→3, 3→1 in the polygon's own winding, so all three references are
    // positive. The single material list holds 0-based material 0 with polygon 0 as its first and
    // last, and the chain ends at once.
    meshRecord mesh;
    mesh.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    mesh.edges = {1, 2, a, 2, 3, b, 3, 1, c};
    mesh.polygons = {1, 1, 3, 1, 2, 3};
    mesh.polygonStart = {0};
    mesh.uvStart = {0};
    mesh.materialLists = {{0, 0, 0}};
    mesh.nextInMaterial = {-1};
    return mesh;
}

// Mesh number 1 is the first mesh: it shows as _vis1 in the guard and as mesh(0) in the debug
// print.
std::string bodyText(const meshRecord& mesh, const meshBodyOptions& options, std::string_view name = "Mesh")
{
    gdlScript script;
    writeMeshBody(script, mesh, 1, name, options);
    return script.text();
}

TEST(MeshGeometry, WholeBodyOfOneTriangle)
{
    const std::string expected = "\n"
                                 "!!! Mesh Name: Tri\n"
                                 "IF _vis1 THEN\n"
                                 "BASE\n"
                                 "VERT 0,0,0\n"
                                 "VERT 1,0,0\n"
                                 "VERT 0,1,0\n"
                                 "EDGE 1,2,-1,-1,0\n"
                                 "EDGE 2,3,-1,-1,2\n"
                                 "EDGE 3,1,-1,-1,0\n"
                                 "material mat[1]\n"
                                 "PGON 3,0,50,1,2,3\n"
                                 "BODY 0\n"
                                 "ENDIF\n";
    // The options are the threshold, the visibility guard and the debug print. Each EDGE line ends
    // with 2 for a smooth edge and 0 otherwise, so only the 10 edge is smooth at 60. That one
    // smooth edge makes the polygon status 50 rather than 48, and material index 0 is written as
    // mat[1].
    EXPECT_EQ(bodyText(triangleWithAngles(90, 10, -99), {60, true, false}, "Tri"), expected);
}

struct statusCase {
    Int32 threshold;
    Int32 angle;
    const char* edgeStatus;
    int polygonStatus;
};

TEST(MeshGeometry, EdgeAndPolygonStatusAtTheThreshold)
{
    // Smooth means at least 0 and below the threshold. So 59 at 60 is smooth, 60 is not, and -99
    // never is; a threshold of 0 smooths nothing and 1 smooths only 0; 179 is smooth at 180 while
    // 180 is not.
    const statusCase cases[] = {
        {60, 59, "2", 50}, {60, 60, "0", 48}, {60, 0, "2", 50},   {60, -99, "0", 48}, {60, 180, "0", 48},
        {0, 0, "0", 48},   {0, 59, "0", 48},  {0, -99, "0", 48},  {1, 0, "2", 50},    {180, 179, "2", 50},
        {180, 180, "0", 48},
    };
    for (const statusCase& c : cases) {
        // The other two edges are hard at every threshold: only the edge under test can smooth the polygon.
        const std::string text = bodyText(triangleWithAngles(c.angle, -99, -99), {c.threshold, false, false});
        const std::string what = std::to_string(c.angle) + " at " + std::to_string(c.threshold);
        EXPECT_NE(text.find("EDGE 1,2,-1,-1," + std::string(c.edgeStatus) + "\n"), std::string::npos) << what;
        EXPECT_NE(text.find("PGON 3,0," + std::to_string(c.polygonStatus) + ",1,2,3\n"), std::string::npos) << what;
        // isSmoothEdge must agree with the status written into the EDGE line.
        EXPECT_EQ(isSmoothEdge(c.angle, c.threshold), std::string(c.edgeStatus) == "2") << what;
    }
}

TEST(MeshGeometry, TexturedMeshesUsePgon2OthersPgon)
{
    // The cube has no UVs, so its six faces become plain PGON lines.
    const meshRecord plain = buildMeshRecord(cubeFixture());
    const std::string plainText = bodyText(plain, {60, false, false});
    EXPECT_EQ(countLinesStartingWith(plainText, "PGON "), 6u);
    EXPECT_EQ(countLinesStartingWith(plainText, "PGON{2}"), 0u);

    const meshRecord textured = buildMeshRecord(texturedQuadFixture());
    const std::string texturedText = bodyText(textured, {60, false, false});
    EXPECT_EQ(countLinesStartingWith(texturedText, "PGON "), 0u);
    // After the corner count, 0 and status 48 comes 1024, then each corner's edge reference
    // followed by its u and v.
    EXPECT_NE(texturedText.find("PGON{2} 4,0,48,1024,1,0,0,2,1,0,3,1,0.5,4,0,0.5\n"), std::string::npos)
        << texturedText;
}

TEST(MeshGeometry, SplitPolygonWritesItsTrianglesUnderOneMaterialLine)
{
    meshFixture l = lShapedFixture();
    // Six u, v pairs, one per L corner. The outline edges carry -99 and the inner edges 180, so no
    // edge is smooth and every triangle gets status 48.
    l.faces[0].uvs = {0, 0, 1, 0, 1, 0.5, 0.5, 0.5, 0.5, 1, 0, 1};
    const std::string text = bodyText(buildMeshRecord(l), {60, false, false});
    EXPECT_EQ(countLinesStartingWith(text, "material mat["), 1u);
    // Triangles (0,1,2), (0,2,3), ...: the second one's UVs follow right after the first one's six.
    EXPECT_NE(text.find("material mat[1]\n"
                        "PGON{2} 3,0,48,1024,1,0,0,2,1,0,7,1,0.5\n"
                        "PGON{2} 3,0,48,1024,-7,0,0,3,1,0.5,8,0.5,0.5\n"),
              std::string::npos)
        << text;
    // All four triangles are written as PGON{2}, and the single material line covers them because
    // they belong to one polygon.
    EXPECT_EQ(countLinesStartingWith(text, "PGON{2} 3,"), 4u);
}

TEST(MeshGeometry, MaterialsAreWrittenAsRunsInChainOrder)
{
    // Faces alternate between materials 2 and 1: two material lines, all faces of material 2 first.
    const meshRecord mesh = buildMeshRecord(cubeFixture({2, 1, 2, 1, 2, 1}));
    // A threshold of 0 gives every polygon status 48, so the record lines differ only in their
    // references.
    const std::vector<std::string> lines = linesOf(bodyText(mesh, {0, false, false}));
    std::vector<std::string> polygonLines;
    for (const std::string& line : lines)
        if (line.rfind("material", 0) == 0 || line.rfind("PGON", 0) == 0)
            polygonLines.push_back(line);
    // Rebuilds a face's PGON line from the mesh record itself, reading the four references after
    // the three header values at the face's start.
    auto recordLine = [&](int face) {
        std::string line = "PGON 4,0,48";
        for (int j = 0; j < 4; ++j)
            line += "," + std::to_string(mesh.polygons[size_t(mesh.polygonStart[face]) + 3 + size_t(j)]);
        return line;
    };
    // Runs follow the material lists in the order they were made: material 2 comes first because
    // face 0 uses it, and each run follows its chain.
    const std::vector<std::string> expected = {"material mat[2]", recordLine(0), recordLine(2), recordLine(4),
                                               "material mat[1]", recordLine(1), recordLine(3), recordLine(5)};
    EXPECT_EQ(polygonLines, expected);
}

// Checks the breaking rule on every line of a polygon statement: a line is ended only after a
// comma, once it has grown past 200 bytes, and no earlier comma of it had reached that length.
void expectBrokenAfter200Bytes(const std::string& text, const std::string& unbroken)
{
    const std::vector<std::string> lines = linesOf(text);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        if (i + 1 == lines.size())
            break;
        const std::string& line = lines[i];
        EXPECT_EQ(line.back(), ',') << line;
        EXPECT_GT(line.size(), 200u) << line;
        // The comma before the final one must lie within the first 200 bytes, otherwise the line
        // should have ended there.
        const size_t previousComma = line.rfind(',', line.size() - 2);
        EXPECT_LE(previousComma + 1, 200u) << "a break was due earlier: " << line;
        // A continuation starts with the next number itself, with no indent or space.
        const char next = lines[i + 1][0];
        EXPECT_TRUE((next >= '0' && next <= '9') || next == '-') << lines[i + 1];
    }
    // Joining the lines must give back the unbroken text, so a break neither adds nor drops bytes.
    EXPECT_EQ(joined, unbroken);
}

TEST(MeshGeometry, LongPolygonLinesBreakAfterACommaPast200Bytes)
{
    // One polygon of 100 corners with four-digit edge references.
    meshRecord mesh;
    // Header: material 1, polygon 1, 100 corners.
    mesh.polygons = {1, 1, 100};
    std::string references;
    for (int j = 0; j < 100; ++j) {
        // References alternate in sign, 1000, -1001, 1002, ..., so each takes 5 or 6 bytes with
        // its comma. The statement runs to 13 + 550 = 563 bytes, which needs at least three lines.
        const int reference = (j % 2 == 0 ? 1 : -1) * (1000 + j);
        mesh.polygons.push_back(reference);
        references += "," + std::to_string(reference);
    }
    mesh.polygonStart = {0};
    mesh.uvStart = {0};
    mesh.materialLists = {{0, 0, 0}};
    mesh.nextInMaterial = {-1};
    {
        gdlScript script;
        script.line("BASE");
        // The line written before means the body does not start at offset 0 of the script, so the
        // checks below hold only if breaking counts from the start of each line; start cuts that
        // earlier line off again.
        const UInt32 start = script.length();
        writeMeshBody(script, mesh, 1, "", {0, false, false});
        const std::string text = script.text().substr(start);
        const size_t first = text.find("PGON");
        const size_t last = text.find("\nBODY");
        const std::string polygon = text.substr(first, last - first);
        expectBrokenAfter200Bytes(polygon, "PGON 100,0,48" + references);
        EXPECT_GE(linesOf(polygon).size(), 3u);
    }
    // Textured: the u, v values stay on the line of their reference.
    std::string texturedLine = "PGON{2} 100,0,48,1024";
    for (int j = 0; j < 100; ++j) {
        mesh.uvs.insert(mesh.uvs.end(), {0.125 * j, 1.0 / (j + 3)});
        texturedLine += "," + std::to_string(mesh.polygons[3 + j]) + "," + gdlNumber(0.125 * j) + "," +
                        gdlNumber(1.0 / (j + 3));
    }
    gdlScript script;
    writeMeshBody(script, mesh, 1, "", {0, false, false});
    const std::string text = script.text();
    const size_t first = text.find("PGON{2}");
    const std::string polygon = text.substr(first, text.find("\nBODY") - first);
    const std::vector<std::string> lines = linesOf(polygon);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        if (i + 1 < lines.size()) {
            EXPECT_EQ(lines[i].back(), ',');
        }
        // A continuation line holds whole corners: each reference with its u and v.
        if (i > 0) {
            // A continuation holding k whole corners has 3k commas when it ends in a comma and 3k
            // - 1 on the last line, hence 0 or 2 modulo 3.
            EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ',') % 3, i + 1 < lines.size() ? 0 : 2) << lines[i];
        }
    }
    EXPECT_EQ(joined, texturedLine);
}

TEST(MeshGeometry, VisibilityGuardAndDebugPrint)
{
    const meshRecord mesh = triangleWithAngles(90, 90, 90);
    struct guardCase {
        bool visibility, debug;
        const char* head;
        const char* tail;
    };
    // With the guard, IF _vis1 THEN comes before BASE and ENDIF after BODY 0; without it, an empty
    // line follows BODY 0. The debug switch adds a PRINT line right after the name comment.
    const guardCase cases[] = {
        {true, false, "\n!!! Mesh Name: M\nIF _vis1 THEN\nBASE\n", "BODY 0\nENDIF\n"},
        {false, false, "\n!!! Mesh Name: M\nBASE\n", "BODY 0\n\n"},
        {true, true, "\n!!! Mesh Name: M\nPRINT \"GDL DEBUG - mesh(0): M\"\nIF _vis1 THEN\nBASE\n", "BODY 0\nENDIF\n"},
        {false, true, "\n!!! Mesh Name: M\nPRINT \"GDL DEBUG - mesh(0): M\"\nBASE\n", "BODY 0\n\n"},
    };
    for (const guardCase& c : cases) {
        const std::string text = bodyText(mesh, {60, c.visibility, c.debug}, "M");
        EXPECT_EQ(text.rfind(c.head, 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - std::string(c.tail).size()), c.tail) << text;
    }
    // The third mesh: mesh(2) in the print, _vis3 in the guard.
    gdlScript script;
    // The print uses the 0-based index and the guard the 1-based number.
    writeMeshBody(script, mesh, 3, "M", {60, true, true});
    EXPECT_NE(script.text().find("PRINT \"GDL DEBUG - mesh(2): M\"\nIF _vis3 THEN\n"), std::string::npos);
}

TEST(MeshGeometry, SceneNamesCannotBreakTheComment)
{
    // The name holds a double quote, a line feed, a carriage return and a control byte.
    const std::string text =
        bodyText(triangleWithAngles(90, 90, 90), {60, true, true}, "a\"b\nENDIF\r\nDEL 9\x01");
    // The quote becomes an apostrophe and the line-break and control bytes are dropped, so the
    // name stays on its comment line and inside the PRINT string.
    EXPECT_NE(text.find("\n!!! Mesh Name: a'bENDIFDEL 9\nPRINT \"GDL DEBUG - mesh(0): a'bENDIFDEL 9\"\n"),
              std::string::npos)
        << text;
    // Only the guard's own ENDIF starts a line, and no DEL line appears.
    EXPECT_EQ(countLinesStartingWith(text, "ENDIF"), 1u);
    EXPECT_EQ(countLinesStartingWith(text, "DEL"), 0u);
}

TEST(MeshGeometry, MeshWithoutPolygonsStillHasItsBody)
{
    meshRecord mesh;
    mesh.vertices = {0, 0, 0, 1, 2, 3};
    // With no polygons or material lists no material or PGON line is written, but BASE, the VERT
    // lines and BODY 0 still are.
    EXPECT_EQ(bodyText(mesh, {60, false, false}, "Points"),
              "\n!!! Mesh Name: Points\nBASE\nVERT 0,0,0\nVERT 1,2,3\nBODY 0\n\n");
}

TEST(MeshGeometry, RecordsThatDoNotHoldTogetherAreWrittenOnlyAsFarAsTheyAreSound)
{
    struct brokenCase {
        const char* what;
        void (*breakIt)(meshRecord&);
        size_t polygonLines;
    };
    // Each case starts from a fresh cube of six quads with one material, chained 0 to 5. A chain
    // cycling back to 0 still gives six lines, a step to 99 stops after three, and a first polygon
    // outside 0 to 5 writes nothing. A corner count of 50 or -3 drops only that record, while
    // out-of-range references, INT32_MIN included, are written as they are. A UV list too short
    // drops every line, a UV start beyond the list drops one face, and two chain entries stop
    // after polygon 2.
    const brokenCase cases[] = {
        {"cyclic chain", [](meshRecord& m) { m.nextInMaterial[5] = 0; }, 6},
        {"chain leaves the polygons", [](meshRecord& m) { m.nextInMaterial[2] = 99; }, 3},
        {"first polygon out of range", [](meshRecord& m) { m.materialLists[0].firstPolygon = 6; }, 0},
        {"negative first polygon", [](meshRecord& m) { m.materialLists[0].firstPolygon = -5; }, 0},
        // The polygon before it then runs to the end of the list and takes the last record along.
        {"start beyond the polygons", [](meshRecord& m) { m.polygonStart[5] = 1000; }, 6},
        {"corner count beyond the record", [](meshRecord& m) { m.polygons[m.polygonStart[5] + 2] = 50; }, 5},
        {"negative corner count", [](meshRecord& m) { m.polygons[m.polygonStart[0] + 2] = -3; }, 5},
        {"edge reference beyond the edges", [](meshRecord& m) { m.polygons[3] = 1 << 30; }, 6},
        {"smallest reference", [](meshRecord& m) { m.polygons[3] = INT32_MIN; }, 6},
        {"short uv list", [](meshRecord& m) { m.uvs.resize(4); }, 0},
        {"uv start beyond the list", [](meshRecord& m) { m.uvStart[1] = 1000; }, 5},
        {"fewer chain entries", [](meshRecord& m) { m.nextInMaterial.resize(2); }, 3},
    };
    for (const brokenCase& c : cases) {
        meshRecord mesh = buildMeshRecord(cubeFixture());
        // Cases about UVs first give the cube 48 values, two for each of its 24 corners, so it is
        // written textured before the break is applied.
        if (std::string(c.what).find("uv") != std::string::npos)
            mesh.uvs.assign(48, 0.5);
        c.breakIt(mesh);
        const std::string text = bodyText(mesh, {60, false, false});
        EXPECT_EQ(countLinesStartingWith(text, "PGON"), c.polygonLines) << c.what;
        // Whatever is skipped, the body is still closed with BODY 0.
        EXPECT_NE(text.find("BODY 0\n"), std::string::npos) << c.what;
    }
}

}  // namespace
