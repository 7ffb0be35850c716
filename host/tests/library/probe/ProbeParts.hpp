// How an add-on writes a library part, step by step, for the library tests and the probe add-on.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HostAPI/LibParts.h"

namespace probe {

struct PartSpec {
    std::string name = "Probe";
    IO::Location folder;  // empty: the embedded library's root
    std::vector<libPartParameter> parameters;
    double a = 1.0;
    double b = 1.0;
    std::map<GSType, std::string> texts;  // text sections, written in pieces
    bool drawing = true;                  // the empty binary 2D drawing
    bool overwrite = false;
    GSType owner = FourCC("QBPR");
    std::function<void()> beforeSave;  // what happens after the sections are written, before the save
};

// The results of the steps of one write.
struct WriteSteps {
    GSErrCode folder = NoError;  // 'GLIB'
    GSErrCode create = NoError;
    GSErrCode parameters = NoError;  // build, details, add
    GSErrCode drawing = NoError;
    GSErrCode save = NoError;
    Int32 index = 0;
    std::string uniqueId;

    GSErrCode First() const;
};

// Writes the part: the folder, overwrite mode around create, create, 'PARD' built from the list,
// the text sections, the drawing, beforeSave, save. Every handle is freed.
WriteSteps WritePart(const PartSpec& spec);

// The embedded library's location ('GLIB'); empty when there is none.
IO::Location EmbeddedLibrary(GSErrCode* result = nullptr);

}  // namespace probe
