/*
 * Writes the part's comment, master script, empty binary drawing and values script through the
 * host's section calls. Each text section is opened, written in one piece and closed. The master
 * script carries the box bb that the plan script and the placement block read.
 */
#include "TextSections.hpp"

#include "GdlScript.hpp"
#include "HostAPI/LibParts.h"
#include "scene/ImportSession.hpp"

GSErrCode writeTextSection(GSType code, std::string_view text)
{
    HostLibPartSection header{code, {0, 0}};
    GSErrCode result = HostNewLibPartSection(&header);
    if (result != NoError)
        return result;
    result = HostWriteLibPartSection(Int32(text.size()), text.data());
    // The section is ended even after a failed write, and the write's error takes precedence over
    // the end's.
    const GSErrCode ended = HostEndLibPartSection();
    return result != NoError ? result : ended;
}

void buildMasterScript(gdlScript& script, const sceneData& data)
{
    script.line("DIM bb[6]");
    for (int i = 0; i < 6; ++i)
        (script << "bb[" << (i + 1) << "]=" << data.bounds[i]).endLine();
}

void buildValuesScript(gdlScript& script)
{
    script.line("VALUES \"_upA\" 'Z','-Z','Y','-Y','X','-X'");
    script.line("VALUES \"_2DS\" 'Contour + Base','Base only','Contour','Symbol view + Base','Symbol view'");
}

GSErrCode writeCommentAndMasterScript(const sceneData& data)
{
    GSErrCode result = writeTextSection(HostSect_Comment, importedPartComment);
    if (result != NoError)
        return result;
    gdlScript master;
    buildMasterScript(master, data);
    return writeTextSection(HostSect_MasterScript, master.text());
}

GSErrCode writeBinary2DSection()
{
    GSErrCode result = HostBeginLibPartDrawing();
    if (result != NoError)
        return result;
    GSHandle drawing = nullptr;
    result = HostEndLibPartDrawing(&drawing);
    if (result == NoError) {
        HostLibPartSection header{HostSect_2DDrawing, {0, 0}};
        result = HostAddLibPartSection(&header, drawing, nullptr);
    }
    // The handle is freed on every path past the begin call, whether or not it was added.
    BMhKill(&drawing);
    return result;
}

GSErrCode writeValuesScript()
{
    gdlScript values;
    buildValuesScript(values);
    return writeTextSection(HostSect_ParamScript, values.text());
}
