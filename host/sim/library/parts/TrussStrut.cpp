// The host's truss strut: a brace of length A, width B and section height h.
#include "library/BuiltInParts.hpp"

namespace {

sim::BuiltInPart DefineTrussStrut()
{
    sim::BuiltInPart part;
    part.uniqueId = "{66E37356-2288-43D7-BFBE-2824F8347482}-{0EC17D5F-A7DF-42F3-BCDB-E8992E0477E4}";
    part.name = "Strut";
    part.a = 0.5;
    part.b = 0.15;
    part.parameters = {
        sim::BuiltInParameter::Number("h", HostParType_Length, "Height", 0.15),
    };
    return part;
}

const sim::BuiltInPartRegistration trussStrutPart(DefineTrussStrut);

}  // namespace
