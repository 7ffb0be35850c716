// Kit wrappers of the library-part calls and the named forms of the library requests.
#include <cstdint>

#include "HostAPI/HostAPI.h"
#include "HostAPI/LibParts.h"
#include "KitCall.hpp"

// createIfMissing and placeableOnly are forwarded as given, and part is used both to pass the
// search and to take its result.
GSErrCode ACAPI_LibPart_Search(libPartRecord* part, bool createIfMissing, bool placeableOnly)
{
    KIT_FORWARD(ACAPI_LibPart_Search, part, createIfMissing, placeableOnly);
}

GSErrCode ACAPI_LibPart_Register(libPartRecord* part) { KIT_FORWARD(ACAPI_LibPart_Register, part); }

GSErrCode HostCreateLibPart(libPartRecord* part) { KIT_FORWARD(HostCreateLibPart, part); }

GSErrCode HostNewLibPartSection(const HostLibPartSection* section) { KIT_FORWARD(HostNewLibPartSection, section); }

// The text is passed together with an explicit length.
GSErrCode HostWriteLibPartSection(Int32 length, const char* text)
{
    KIT_FORWARD(HostWriteLibPartSection, length, text);
}

GSErrCode HostEndLibPartSection() { KIT_FORWARD(HostEndLibPartSection); }

GSErrCode HostAddLibPartSection(const HostLibPartSection* section, GSConstHandle data, const GS::UniString* text)
{
    KIT_FORWARD(HostAddLibPartSection, section, data, text);
}

GSErrCode HostPrepareLibPartRecord(libPartRecord* part) { KIT_FORWARD(HostPrepareLibPartRecord, part); }

GSErrCode HostBuildParamSection(const libPartRecord* part, GSConstHandle parameters, double* a, double* b,
                                GSConstHandle drawing, GSHandle* sectionData, const char* password)
{
    KIT_FORWARD(HostBuildParamSection, part, parameters, a, b, drawing, sectionData, password);
}

GSErrCode HostSetLibPartDetails(const libPartRecord* part, GSConstHandle paramSection,
                                const HostLibPartDetails* details)
{
    KIT_FORWARD(HostSetLibPartDetails, part, paramSection, details);
}

GSErrCode HostBeginLibPartDrawing() { KIT_FORWARD(HostBeginLibPartDrawing); }

GSErrCode HostEndLibPartDrawing(GSHandle* drawing) { KIT_FORWARD(HostEndLibPartDrawing, drawing); }

GSErrCode HostSaveLibPart(libPartRecord* part) { KIT_FORWARD(HostSaveLibPart, part); }

// libIndex picks the part, and a, b, count and parameters are all output pointers.
GSErrCode HostGetLibPartParams(Int32 libIndex, double* a, double* b, Int32* count, GSHandle* parameters)
{
    KIT_FORWARD(HostGetLibPartParams, libIndex, a, b, count, parameters);
}

GSErrCode HostUpdateLibPartSection(Int32 libIndex, const HostLibPartSection* section, GSConstHandle data,
                                   const GS::UniString* text, const char* password)
{
    KIT_FORWARD(HostUpdateLibPartSection, libIndex, section, data, text, password);
}

// Parameter records hold no handles of their own: the list is one block.
void HostDisposeAddParHdl(GSHandle* parameters) { BMhKill(parameters); }

// Both ids go to the utility dispatcher as its two parameters, with const cast away. The
// comparison's only answer is the returned code.
GSErrCode HostCompareLibPartIds(const char* uniqueId1, const char* uniqueId2)
{
    return HostUtilityRequest(FourCC("COMP"), const_cast<char*>(uniqueId1), const_cast<char*>(uniqueId2));
}

// libraries and embeddedIndex are both output pointers for the same request.
GSErrCode HostGetLibraryFolders(GS::Array<API_LibraryInfo>* libraries, Int32* embeddedIndex)
{
    return HostEnvironmentRequest(FourCC("GLIB"), libraries, embeddedIndex);
}

// The library array is passed as const, and const is cast away only to match the dispatcher's
// void* parameter.
GSErrCode HostSetLibraryFolders(const GS::Array<API_LibraryInfo>* libraries)
{
    return HostEnvironmentRequest(FourCC("SLIB"), const_cast<GS::Array<API_LibraryInfo>*>(libraries));
}

// The flag is packed into the pointer value itself instead of pointing at storage. For example,
// overwrite true becomes (void*)1 and false becomes (void*)0, so the receiver must read the
// pointer as a number and never dereference it.
GSErrCode HostSetOverwriteLibPart(bool overwrite)
{
    return HostEnvironmentRequest(FourCC("OWLP"),
                                  reinterpret_cast<void*>(static_cast<std::intptr_t>(overwrite ? 1 : 0)));
}

// The parameter requests share the utility dispatcher with one record pointer each, except CPAR,
// which passes none.
GSErrCode HostOpenParameters(HostParamOwner* owner) { return HostUtilityRequest(FourCC("OPAR"), owner); }

GSErrCode HostGetActParameters(HostGetParamsRecord* current) { return HostUtilityRequest(FourCC("GPAR"), current); }

GSErrCode HostChangeParameter(HostChangeParamRecord* change) { return HostUtilityRequest(FourCC("CHGP"), change); }

GSErrCode HostGetParamValues(HostParamValuesRecord* values) { return HostUtilityRequest(FourCC("GPVL"), values); }

GSErrCode HostCloseParameters() { return HostUtilityRequest(FourCC("CPAR")); }
