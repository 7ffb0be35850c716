/*
 * Makes a given library part the default of the host's object tool, carrying over the part's two
 * size ratios and its parameter list, and makes that tool current. The change goes to the host as
 * an element, a memo holding the parameters and a mask marking which of the element's fields to
 * take.
 */
#include "ObjectToolDefault.hpp"

#include <cstring>

#include "HostAPI/Elements.h"
#include "HostAPI/LibParts.h"
#include "HostAPI/Memos.h"
#include "HostAPI/Toolbox.h"

namespace {

constexpr char changeField = char(0xFF);  // the first byte of a field the change takes

}  // namespace

GSErrCode setObjectToolDefault(const libPartRecord& record)
{
    HostElementRecord element;
    HostElementRecord mask;
    HostElementMemo memo;
    std::memset(&memo, 0, sizeof memo);
    element.header.typeID = HostObjectID;

    double a = 1.0;
    double b = 1.0;
    Int32 count = 0;
    GSHandle parameters = nullptr;
    // On success the memo takes the parameter handle; otherwise the handle is freed here and the
    // memo carries no parameters.
    if (HostGetLibPartParams(record.index, &a, &b, &count, &parameters) == NoError)
        memo.params = reinterpret_cast<HostAddParType**>(parameters);
    else
        BMhKill(&parameters);

    element.object.xRatio = a;
    element.object.yRatio = b;
    element.object.libInd = record.index;
    // Only these three fields are marked in the mask, so the host's change of defaults takes just
    // the ratios and the part index.
    reinterpret_cast<char*>(&mask.object.xRatio)[0] = changeField;
    reinterpret_cast<char*>(&mask.object.yRatio)[0] = changeField;
    reinterpret_cast<char*>(&mask.object.libInd)[0] = changeField;

    const GSErrCode result = ACAPI_Element_ChangeDefaults(&element, &memo, &mask);
    HostDisposeElementMemo(&memo);
    return result;
}

GSErrCode selectObjectTool()
{
    HostToolBoxItem tool;
    std::memset(&tool, 0, sizeof tool);
    tool.typeID = HostObjectID;
    return HostSelectTool(&tool);
}
