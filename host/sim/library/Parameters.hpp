// A part's parameters as the host keeps them: the sizes A and B and the list of parameter records
// (ZZYZX among them for an object). The 'PARD' section data is this set in one block: a header and
// the records A, B and then the list.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "HostAPI/LibParts.h"

namespace sim::library {

struct ParameterSet {
    double a = 1.0;
    double b = 1.0;
    std::vector<libPartParameter> list;  // without A and B

    libPartParameter* Find(const std::string& name);
    const libPartParameter* Find(const std::string& name) const;
};

// The head of the 'PARD' section data; `count` records follow.
struct ParamSectionHeader {
    GSType code;  // HostSect_Parameters
    Int32 version;
    Int32 count;
    Int32 reserved;
};

std::string ParameterName(const libPartParameter& parameter);
bool IsKnownType(Int32 typeId);
bool HoldsText(const libPartParameter& parameter);   // a string parameter
bool HoldsValue(const libPartParameter& parameter);  // anything but a title

libPartParameter MakeParameter(Int32 typeId, const std::string& name, const std::string& description, double value,
                               Int16 flags = 0);
libPartParameter MakeTextParameter(const std::string& name, const std::string& description, const std::string& value,
                                   Int16 flags = 0);

// The records of a handle of count x 1600 bytes; APIERR_BADPARS for another size.
GSErrCode ListFromHandle(GSConstHandle handle, std::vector<libPartParameter>* list);
// A new handle of the records, each given its position; null when memory ran out.
GSHandle HandleFromList(const std::vector<libPartParameter>& list);

// Checks a list the caller built: known types, names present and terminated, string values
// terminated, no two value parameters of one name (titles may share theirs).
GSErrCode CheckList(const std::vector<libPartParameter>& list);

// The set a part gets from a list and the sizes: A and B from the sizes (records of those names in
// the list give way to them), and for an object the standard height ZZYZX when the list has none.
ParameterSet BuildSet(const std::vector<libPartParameter>& list, double a, double b, bool isObject);

// The section data of a set, and back; a block that is not a parameter section answers nullopt.
GSHandle EncodeSection(const ParameterSet& set);
std::optional<ParameterSet> DecodeSection(GSConstHandle data);

}  // namespace sim::library
