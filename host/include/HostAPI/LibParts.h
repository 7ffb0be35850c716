// Library parts and libraries of the host: searching and registering parts, writing a new part
// section by section, its parameters, the active library folders, and the parameter edit of a part
// or of a placed object.
//
// A part is named by its library index (from 1, stable while the project is open) or by its unique
// id text: its main guid and its revision guid, each in braces with upper-case hexadecimal digits,
// joined by a dash: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}-{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
//
// Handles the host hands out (parameter lists, section data, drawings, value lists) belong to the
// caller, which frees them with BMhKill (HostDisposeAddParHdl for parameter lists).
#pragma once
#include <cstddef>
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/HostErrors.h"
#include "IO/Location.hpp"

// ---- part types ------------------------------------------------------------------------------
enum HostLibPartType : Int32 {
    HostLibPart_Object = 4,   // a placeable parametric object
    HostLibPart_Picture = 11  // an image file registered as a part (a texture)
};

// ---- the library-part record -----------------------------------------------------------------
// 1344 bytes. The caller clears it before filling it in.
struct libPartRecord {
    Int32 typeId;                  // HostLibPartType
    Int32 index;                   // library index; filled by the host (create, search, register)
    char16_t documentName[256];    // the part's name, zero-terminated
    char16_t fileName[256];        // the name of its file or folder in the library, zero-terminated
    UInt16 reserved1;
    UInt8 isTemplate;              // bytes 1034 and 1035 together are the 16-bit value 256 for a
    UInt8 isPlaceable;             // placeable part that is not a template
    GSType ownerId;                // the writing add-on's developer id
    Int32 reserved2[8];
    IO::Location* location;        // the folder that holds the part, or the picture file. Create
                                   // and register read it (the caller owns it); search puts a new
                                   // one here that the caller deletes (null for the host's own
                                   // built-in parts)
    Int32 reserved3;
    char ownUniqueId[128];         // unique id text; filled by the host (create, search, register)
    char parentUniqueId[128];      // unique id text of the part it derives from
    Int32 reserved4;
};
static_assert(offsetof(libPartRecord, typeId) == 0);
static_assert(offsetof(libPartRecord, index) == 4);
static_assert(offsetof(libPartRecord, documentName) == 8);
static_assert(offsetof(libPartRecord, fileName) == 520);
static_assert(offsetof(libPartRecord, isTemplate) == 1034);
static_assert(offsetof(libPartRecord, isPlaceable) == 1035);
static_assert(offsetof(libPartRecord, ownerId) == 1036);
static_assert(offsetof(libPartRecord, location) == 1072);
static_assert(offsetof(libPartRecord, ownUniqueId) == 1084);
static_assert(offsetof(libPartRecord, parentUniqueId) == 1212);
static_assert(sizeof(libPartRecord) == 1344);

// Unique id text: two braced guids and a dash, 77 characters.
constexpr USize HostUniqueIdLength = 77;

// ---- sections ----------------------------------------------------------------------------------
// 12 bytes: the section code, then zeros.
struct HostLibPartSection {
    GSType sectType;
    Int32 reserved[2];
};
static_assert(offsetof(HostLibPartSection, sectType) == 0);
static_assert(sizeof(HostLibPartSection) == 12);

constexpr GSType HostSect_Parameters = FourCC("PARD");     // built by HostBuildParamSection
constexpr GSType HostSect_Comment = FourCC("CTXT");        // text
constexpr GSType HostSect_MasterScript = FourCC("1DSC");   // text
constexpr GSType HostSect_3DScript = FourCC("3DSC");       // text
constexpr GSType HostSect_2DScript = FourCC("2DSC");       // text
constexpr GSType HostSect_ParamScript = FourCC("VLSC");    // text (the values script)
constexpr GSType HostSect_2DDrawing = FourCC("2DDR");      // binary, from HostEndLibPartDrawing

// The binary 2D drawing of a part as HostEndLibPartDrawing delivers it: this header, then the
// drawn items (the simulated host's drawings are empty).
struct HostLibPartDrawingHeader {
    GSType code;       // HostSect_2DDrawing
    Int32 version;     // 1
    Int32 itemCount;
    Int32 reserved;
};
static_assert(sizeof(HostLibPartDrawingHeader) == 16);

// The details HostSetLibPartDetails takes (3200 bytes; cleared means the host's defaults).
struct HostLibPartDetails {
    UInt8 autoHotspots;  // 1: the host adds the bounding-box hotspots
    UInt8 fixedSize;     // 1: placed instances cannot be stretched
    char reserved[3198];
};
static_assert(sizeof(HostLibPartDetails) == 3200);

// ---- parameters --------------------------------------------------------------------------------
enum HostParType : Int32 {
    HostParType_Integer = 1,
    HostParType_Length = 2,
    HostParType_Angle = 3,
    HostParType_RealNum = 4,
    HostParType_Material = 9,
    HostParType_FillPattern = 10,
    HostParType_PenColour = 11,
    HostParType_String = 12,
    HostParType_Boolean = 13,
    HostParType_Title = 15
};

// Flags of a parameter.
constexpr Int16 HostParFlag_Child = 1;  // shown as a child of the title before it

constexpr USize HostParNameSize = 32;          // bytes, with the terminator
constexpr USize HostParDescriptionSize = 256;  // UTF-16 units, with the terminator
constexpr USize HostParStringSize = 256;       // UTF-16 units of a string value, with the terminator

// One parameter of a part (1600 bytes); a parameter list is a handle of count x 1600 bytes.
struct libPartParameter {
    Int32 typeId;                                // HostParType
    Int16 index;                                 // position in the list the host delivered
    Int16 typeMod;                               // 0: a single value (arrays are not offered)
    char name[HostParNameSize];                  // narrow, zero-terminated
    char16_t description[HostParDescriptionSize];  // zero-terminated
    char reserved1[520];
    Int16 flags;                                 // HostParFlag_...
    Int16 reserved2;
    Int32 reserved3[3];
    union {
        double real;  // real, length, angle, integer, boolean (0.0/1.0), pen, fill and material values
        char16_t uStr[HostParStringSize];  // string value, zero-terminated
    } value;
};
static_assert(offsetof(libPartParameter, typeId) == 0);
static_assert(offsetof(libPartParameter, typeMod) == 6);
static_assert(offsetof(libPartParameter, name) == 8);
static_assert(offsetof(libPartParameter, description) == 40);
static_assert(offsetof(libPartParameter, flags) == 1072);
static_assert(offsetof(libPartParameter, value) == 1088);
static_assert(sizeof(libPartParameter) == 1600);

// The most parameters a part may have (its list, not counting A, B and ZZYZX); a longer list is
// refused by HostBuildParamSection with APIERR_REFUSEDPAR.
constexpr Int32 HostMaxLibPartParameters = 4000;

// ---- the library list ----------------------------------------------------------------------------
// One active library: a folder whose parts the project can use.
struct API_LibraryInfo {
    IO::Location location;
};

// ---- parameter edits ('OPAR', 'GPAR', 'CHGP', 'GPVL', 'CPAR') ----------------------------------------
// Whose parameters an edit opens (32 bytes):
//   the part's own defaults:          null guid, libIndex = the part, typeId 0;
//   a placed object:                  its guid, typeId HostParamOwner_Object (libIndex may be 0);
//   the object tool's default object: null guid, libIndex 0, typeId HostParamOwner_Object.
// One edit is open at a time.
constexpr Int32 HostParamOwner_Object = 6;  // the element type of objects

struct HostParamOwner {
    GS::Guid guid;
    Int32 libIndex;
    Int32 typeId;
    Int32 reserved[2];
};
static_assert(offsetof(HostParamOwner, guid) == 0);
static_assert(offsetof(HostParamOwner, libIndex) == 16);
static_assert(offsetof(HostParamOwner, typeId) == 20);
static_assert(sizeof(HostParamOwner) == 32);

// The current values of the open edit ('GPAR', 32 bytes).
struct HostGetParamsRecord {
    double a;
    double b;
    GSHandle params;  // a new list of libPartParameter records; the caller frees it
    Int32 count;      // records in params
    Int32 reserved;
};
static_assert(offsetof(HostGetParamsRecord, params) == 16);
static_assert(sizeof(HostGetParamsRecord) == 32);

// One value change in the open edit ('CHGP', 576 bytes). A string parameter takes uStrValue (at
// most HostParStringSize - 1 units), every other parameter realValue. The names "A" and "B" change
// the sizes.
struct HostChangeParamRecord {
    char name[HostParNameSize];
    Int32 reserved1[4];
    const char16_t* uStrValue;
    double realValue;
    char reserved2[512];
};
static_assert(offsetof(HostChangeParamRecord, name) == 0);
static_assert(offsetof(HostChangeParamRecord, uStrValue) == 48);
static_assert(offsetof(HostChangeParamRecord, realValue) == 56);
static_assert(sizeof(HostChangeParamRecord) == 576);

// The value list of one parameter in the open edit ('GPVL', 72 bytes). A string parameter's values
// come in strValues, one zero-terminated UTF-16 text after the other; a numeric parameter's values
// in realValues as doubles. Both handles are new (or null) and belong to the caller.
struct HostParamValuesRecord {
    char name[HostParNameSize];
    Int16 reserved1[3];
    Int16 valueCount;
    GSHandle strValues;
    GSHandle realValues;
    Int32 reserved2[4];
};
static_assert(offsetof(HostParamValuesRecord, name) == 0);
static_assert(offsetof(HostParamValuesRecord, valueCount) == 38);
static_assert(offsetof(HostParamValuesRecord, strValues) == 40);
static_assert(offsetof(HostParamValuesRecord, realValues) == 48);
static_assert(sizeof(HostParamValuesRecord) == 72);

// ---- the object settings dialog ('OBJS') ----------------------------------------------------------------
constexpr GSType APIIo_ObjectSettingsID = FourCC("OBJS");

// HostInterfaceRequest(APIIo_ObjectSettingsID, &record): the host's settings dialog of the object
// tool for the part named by uniqueId (6416 bytes). The caller clears the record and sets the
// element type (int32 at element offset 0) and uniqueId. On OK the host fills element with the
// object the user set up (its layout is the element database's object record) and addPars with a
// new parameter list that the caller frees; Cancel answers APIERR_CANCEL and fills nothing.
struct HostObjectSettingsRecord {
    alignas(8) char element[3072];
    char elementMask[3072];
    GSHandle addPars;
    char uniqueId[128];
    char reserved[136];
};
static_assert(offsetof(HostObjectSettingsRecord, element) == 0);
static_assert(offsetof(HostObjectSettingsRecord, addPars) == 6144);
static_assert(offsetof(HostObjectSettingsRecord, uniqueId) == 6152);
static_assert(sizeof(HostObjectSettingsRecord) == 6416);

// ---- functions -------------------------------------------------------------------------------------------
// Finds a part by the unique id (ownUniqueId), else by the document name, else by the file name of
// the record (names compare without regard to case). A unique id matches exactly, or else a part
// with the same main guid. On success the record gets the part's type, index, names, owner, unique
// ids and a new location. APIERR_BADID when nothing is found. createIfMissing is not offered (the
// search never creates); placeableOnly skips parts that cannot be placed.
GSErrCode ACAPI_LibPart_Search(libPartRecord* part, bool createIfMissing, bool placeableOnly);

// Registers the image file at the record's location (inside an active library) as a picture part
// (typeId HostLibPart_Picture); fills index, names and unique id. A file registered before answers
// its part again.
GSErrCode ACAPI_LibPart_Register(libPartRecord* part);

// Starts a new part: typeId HostLibPart_Object, documentName, and location (a folder inside an
// active library). Assigns index and unique id. A part of the same document name is replaced only
// while the overwrite mode is on ('OWLP'), keeping its index and main guid; else APIERR_BADNAME.
// The part exists in the library only once HostSaveLibPart succeeded.
GSErrCode HostCreateLibPart(libPartRecord* part);

// Text sections of the part being created: new, one or more writes of UTF-8 text, end.
GSErrCode HostNewLibPartSection(const HostLibPartSection* section);
GSErrCode HostWriteLibPartSection(Int32 length, const char* text);
GSErrCode HostEndLibPartSection();
// Adds a whole section to the part being created: binary data, or text when text is given.
GSErrCode HostAddLibPartSection(const HostLibPartSection* section, GSConstHandle data, const GS::UniString* text);

// Readies a cleared record for HostBuildParamSection of a saved part (an object).
GSErrCode HostPrepareLibPartRecord(libPartRecord* part);
// Builds the data of a 'PARD' section from a parameter list and the sizes: A, B and, for an
// object, the standard height ZZYZX (1.0) unless the list holds it, then the list. *sectionData is
// cleared first and then holds a new handle. drawing and password are not used.
GSErrCode HostBuildParamSection(const libPartRecord* part, GSConstHandle parameters, double* a, double* b,
                                GSConstHandle drawing, GSHandle* sectionData, const char* password);
// Sets the details of the part being created; paramSection is the data HostBuildParamSection built.
GSErrCode HostSetLibPartDetails(const libPartRecord* part, GSConstHandle paramSection,
                                const HostLibPartDetails* details);

// The binary 2D drawing: begin, (nothing is drawn), end delivers the drawing as a new handle.
GSErrCode HostBeginLibPartDrawing();
GSErrCode HostEndLibPartDrawing(GSHandle* drawing);

// Saves the part being created into its folder (the record's index names it) and ends its creation.
GSErrCode HostSaveLibPart(libPartRecord* part);

// The sizes and the parameter list of a part (without A and B). *parameters is cleared first and
// then holds a new handle of *count records. APIERR_NOLIBSECT for a part without parameters.
GSErrCode HostGetLibPartParams(Int32 libIndex, double* a, double* b, Int32* count, GSHandle* parameters);

// Replaces one section of a saved part (a 'PARD' built by HostBuildParamSection, or a text or binary
// section) and writes the part's folder again. password is not used.
GSErrCode HostUpdateLibPartSection(Int32 libIndex, const HostLibPartSection* section, GSConstHandle data,
                                   const GS::UniString* text, const char* password);

// Frees a parameter list the host delivered and clears the variable.
void HostDisposeAddParHdl(GSHandle* parameters);

// Named forms of the library requests:
// HostUtilityRequest('COMP', id1, id2): 0 when the two unique ids are the same, APIERR_NOTEQUALMAIN
// when the main guids differ, APIERR_NOTEQUALREVISION when only the revisions differ; APIERR_BADPARS
// for a text that is not a unique id.
GSErrCode HostCompareLibPartIds(const char* uniqueId1, const char* uniqueId2);
// HostEnvironmentRequest('GLIB', list, embeddedIndex): the active libraries; *embeddedIndex (when
// given) gets the position of the project's embedded library in the list, -1 when there is none.
GSErrCode HostGetLibraryFolders(GS::Array<API_LibraryInfo>* libraries, Int32* embeddedIndex);
// HostEnvironmentRequest('SLIB', list): makes the list the active libraries (existing folders);
// the embedded library stays whether listed or not.
GSErrCode HostSetLibraryFolders(const GS::Array<API_LibraryInfo>* libraries);
// HostEnvironmentRequest('OWLP', flag): the flag travels as the pointer's value (nonzero: on).
GSErrCode HostSetOverwriteLibPart(bool overwrite);
// HostUtilityRequest('OPAR', owner), ('GPAR', record), ('CHGP', record), ('GPVL', record), ('CPAR').
GSErrCode HostOpenParameters(HostParamOwner* owner);
GSErrCode HostGetActParameters(HostGetParamsRecord* current);
GSErrCode HostChangeParameter(HostChangeParamRecord* change);
GSErrCode HostGetParamValues(HostParamValuesRecord* values);
GSErrCode HostCloseParameters();
