// The part XML reader: any text. What it read must write and read back.
#include "FuzzSupport.hpp"
#include "library/Xml.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    std::optional<sim::library::XmlElement> root = sim::library::ReadXml(fuzzing::Text(data, size), &error);
    if (!root)
        return 0;
    std::string written = sim::library::WriteXml(*root);
    std::optional<sim::library::XmlElement> again = sim::library::ReadXml(written, &error);
    if (!again || sim::library::WriteXml(*again) != written)
        __builtin_trap();
    return 0;
}
