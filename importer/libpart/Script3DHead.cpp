/*
 * Writes the start of the 3D script and estimates the most that it and the placement block can
 * take. The head scales by the object's size and writes the rotation tool, then an optional debug
 * text style. Then comes each texture definition, with its copy step run just before it, and then
 * the material definitions, which are handed all the textures.
 */
#include "Script3DHead.hpp"

#include "GdlScript.hpp"
#include "MaterialDefinitions.hpp"
#include "RotationTool.hpp"
#include "WriterSettings.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"
#include "scene/SceneMaterials.hpp"

void write3DScriptHead(gdlScript& script, importSession& session, sceneData& data, const writerSettings& settings,
                       const textureCopyStep& copyTexture)
{
    script.line("MUL a,b,ZZYZX");
    writeRotationToolScript3D(script);

    const plugin::prefsClass& prefs = *session.prefs;
    if (prefs.getInt(prefKey::checkVertices) != 0 || prefs.getInt(prefKey::checkEdges) != 0 ||
        prefs.getInt(prefKey::checkPolygons) == 1)
        writeDebugTextStyle(script, prefs.getDouble(prefKey::checkTextScale));

    for (size_t k = 0; k < data.textures.size(); ++k) {
        if (copyTexture)
            copyTexture(session, settings.targetFolder, Int32(k));
        writeTextureDefinition(script, data.textures[k]);
    }
    script.endLine();

    (script << "DIM mat[" << data.materials.size() << "]").endLine();
    for (size_t i = 0; i < data.materials.size(); ++i) {
        materialRecord& material = data.materials[i];
        // Materials are numbered from 1 to match the GDL array mat declared just above.
        writeMaterialDefinition(script, material, Int32(i + 1), materialName(material), data.textures, settings);
    }
}

size_t headAndPlacementSizeEstimate(size_t definitionBytes)
{
    // The rotation tool's text does not depend on the scene: it is measured once.
    static const size_t rotationTool = [] {
        gdlScript tool;
        writeRotationToolScript3D(tool);
        return size_t(tool.length());
    }();
    // The text style (its size a number), the placement's fixed lines and its nine hotspots of
    // three numbers each.
    constexpr size_t style = 64 + gdlNumberCapacity;
    // Each hotspot line gets 16 bytes of fixed text plus room for three numbers.
    constexpr size_t placement = 1024 + 9 * (16 + 3 * gdlNumberCapacity);
    return 64 + rotationTool + style + definitionBytes + 64 + placement;
}
