// Kit wrapper of the memo read, and the kit's memo disposal (it needs only the memory manager).
#include "HostAPI/Memos.h"
#include "KitCall.hpp"

GSErrCode ACAPI_Element_GetMemo(const GS::Guid& guid, HostElementMemo* memo, UInt64 mask)
{
    KIT_FORWARD(ACAPI_Element_GetMemo, guid, memo, mask);
}

void HostDisposeElementMemo(HostElementMemo* memo)
{
    if (memo == nullptr)
        return;
    if (memo->paragraphs != nullptr && *memo->paragraphs != nullptr) {
        GSSize count = BMhGetSize(reinterpret_cast<GSConstHandle>(memo->paragraphs)) /
                       static_cast<GSSize>(sizeof(HostParagraph));
        for (GSSize i = 0; i < count; ++i) {
            HostParagraph& paragraph = (*memo->paragraphs)[i];
            BMpKill(reinterpret_cast<GSPtr*>(&paragraph.tab));
            BMpKill(reinterpret_cast<GSPtr*>(&paragraph.run));
            BMpKill(reinterpret_cast<GSPtr*>(&paragraph.eolPos));
        }
    }
    BMhKill(reinterpret_cast<GSHandle*>(&memo->coords));
    BMhKill(reinterpret_cast<GSHandle*>(&memo->pends));
    BMhKill(reinterpret_cast<GSHandle*>(&memo->parcs));
    BMhKill(reinterpret_cast<GSHandle*>(&memo->vertexIDs));
    BMhKill(reinterpret_cast<GSHandle*>(&memo->params));
    BMhKill(&memo->textContent);
    BMhKill(reinterpret_cast<GSHandle*>(&memo->paragraphs));
    BMpKill(reinterpret_cast<GSPtr*>(&memo->sectionCoords));
    *memo = HostElementMemo{};
}

