// The parameter section ('PARD') of the written part: the rotation tool, the drawing and
// placement switches, a material parameter per material (or one overwrite material) and a
// title with a visibility switch per mesh. When the host refuses the list, the user is told and
// the section is written once more without the per-mesh and per-material parameters.
#pragma once
#include <cstdint>
#include <string_view>

#include "GSRoot/GSTypes.hpp"
#include "HostAPI/LibParts.h"

class importSession;
struct sceneData;
struct writerSettings;

// Appends a record at slot counter of the list (which the caller sized) and advances the
// counter. The name is cut to 31 bytes, the description (UTF-8) to the host's field.
libPartParameter& addGdlParameter(GSHandle list, Int32& counter, Int32 type, Int16 flags, std::string_view name,
                                  std::string_view description);

Int32 rotationToolParameterCount();
// The title, the two show switches, the tool's scale and the two rotation angles.
void addRotationToolParameters(GSHandle list, Int32& counter, bool showTool2D, bool showTool3D, double toolScale);

// Records in the list for the scene model and the two parameter switches of the settings.
Int64 gdlParameterCount(const sceneData& data, const writerSettings& settings);
// The same for a model of that many materials and meshes.
Int64 gdlParameterCount(Int64 materials, Int64 meshes, bool materialParameters, bool meshParameters);
// At most the bytes of the list built for such a model: a list longer than the host takes is not
// built, the retry's shorter one is.
std::uint64_t parameterListSizeEstimate(Int64 materials, Int64 meshes, bool materialParameters, bool meshParameters);

// A new list (count x 1600 bytes, in list order); null when it cannot be allocated.
GSHandle buildGdlParameterList(const importSession& session, const sceneData& data, const writerSettings& settings);

// Writes the section. When the first attempt fails (or its list is longer than the host takes)
// shows the INFO alert, clears libAddMeshParams and libAddMatParams in the settings and tries
// once more. The result of the last attempt.
GSErrCode writeParameterSection(const importSession& session, const sceneData& data, const libPartRecord& record,
                                writerSettings& settings);
