// The sections of the written part besides the parameters and the 3D and 2D scripts: the
// comment, the master script with the model's box, the empty binary 2D drawing and the values
// script. Every call of the host is checked: a section the host did not take fails the write.
#pragma once
#include <string_view>

#include "GSRoot/GSTypes.hpp"

class gdlScript;
struct sceneData;

constexpr const char* importedPartComment = "Library part was imported by the Scenova (version 1.14) Add-On";

// One text section, handed to the host in one piece: new, write, end. The first failure.
GSErrCode writeTextSection(GSType code, std::string_view text);

// The master script: the GDL array bb with the box of the converted vertices.
void buildMasterScript(gdlScript& script, const sceneData& data);
// The values script: the value lists of _upA and _2DS.
void buildValuesScript(gdlScript& script);

// 'CTXT' and then '1DSC'.
GSErrCode writeCommentAndMasterScript(const sceneData& data);
// The empty binary 2D drawing ('2DDR').
GSErrCode writeBinary2DSection();
// 'VLSC'.
GSErrCode writeValuesScript();
