/*
 * Attaches Roomtag's label tag: user data with the tag's version, platform sign, flags and a
 * one-byte cleared handle, freed whatever the host answers.
 */
#include "ZR_LabelTag.hpp"

#include "HostAPI/ElementData.h"
#include "ZR_AddOnData.hpp"

GSErrCode ZR_AttachLabelTag(const HostElementHeader& element)
{
    HostElementUserData tag{};
    tag.dataVersion = ZR_LabelTagVersion;
    tag.platformSign = ZR_AddOnDataPlatformSign;
    tag.flags = ZR_LabelTagFlags;
    tag.dataHdl = BMhAllClear(1);
    if (tag.dataHdl == nullptr)
        return APIERR_MEMFULL;
    const GSErrCode err = ACAPI_Element_SetUserData(&element, &tag);
    BMhKill(&tag.dataHdl);
    return err;
}
