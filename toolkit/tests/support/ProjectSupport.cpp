/*
 * Registers a built-in gutter part with the simulated host's library and supplies helpers that
 * tests use against that host. The helpers find a part's library index, create a polyline element,
 * and read named values back from a raw buffer of parameter records. The part is registered during
 * static initialisation through testGutter, and its script keeps halfRun at half of runLength.
 * NumberIn and TextIn both go through ListOf, which copies the byte buffer into whole parameter
 * records.
 */
#include "ProjectSupport.hpp"

#include <cmath>
#include <cstring>

#include "GSRoot/Utf.hpp"
#include "library/BuiltInParts.hpp"
#include "library/Parameters.hpp"

namespace toolkittest {

const char* const TestGutterId = "{5D0B3A7E-1C2F-4A6B-9E8D-7F1A2B3C4D5E}-{0A1B2C3D-4E5F-4061-8728-394A5B6C7D8E}";

namespace {

sim::BuiltInPart DefineTestGutter()
{
    sim::BuiltInPart part;
    part.uniqueId = TestGutterId;
    part.name = TestGutterName;
    part.a = 0.2;
    part.b = 0.1;
    part.parameters = {
        sim::BuiltInParameter::Title("_", "Gutter"),
        sim::BuiltInParameter::Number("gutterWidth", HostParType_Length, "Gutter width", 0.15),
        sim::BuiltInParameter::Number("runLength", HostParType_Length, "Run length", 1.0),
        sim::BuiltInParameter::Number("halfRun", HostParType_Length, "Half of the run", 0.5),
        sim::BuiltInParameter::Text("profile", "Profile", "Flat", {"Flat", "Round", "Angled"}),
        sim::BuiltInParameter::Text("longNames", "Names", "Short", {"Short", std::string(300, 'x')}),
    };
    // Runs with the part's parameters: runLength 1.0 gives halfRun 0.5, and a run of 3.0 would
    // give 1.5.
    part.script = [](sim::ParameterScriptContext& context) {
        context.SetNumber("halfRun", context.Number("runLength") / 2.0);
    };
    return part;
}

const sim::BuiltInPartRegistration testGutter(DefineTestGutter);

std::vector<libPartParameter> ListOf(const std::vector<char>& bytes)
{
    // Only whole records are taken: a buffer holding two and a half records' bytes yields two, and
    // the trailing partial bytes are ignored.
    std::vector<libPartParameter> list(bytes.size() / sizeof(libPartParameter));
    if (!list.empty())
        std::memcpy(list.data(), bytes.data(), list.size() * sizeof(libPartParameter));
    return list;
}

}  // namespace

Int32 LibIndexOf(sim::Host& host, const std::string& uniqueId)
{
    const sim::library::LibraryPart* part = host.Get<sim::Libraries>().PartByUniqueId(uniqueId);
    // 0 stands for a part that the libraries don't know.
    return part == nullptr ? 0 : part->index;
}

GS::Guid MakePolyline(const std::vector<HostCoord>& points)
{
    HostElementRecord element;
    element.header.typeID = HostPolyLineID;
    ACAPI_Element_GetDefaults(&element, nullptr);
    HostElementMemo memo{};
    // Coordinate index 0 holds a placeholder, so the given points sit at 1 to n; three points give
    // four stored coordinates.
    std::vector<HostCoord> coords{{0.0, 0.0}};
    coords.insert(coords.end(), points.begin(), points.end());
    memo.coords = reinterpret_cast<HostCoord**>(BMhAll(static_cast<GSSize>(coords.size() * sizeof(HostCoord))));
    std::memcpy(*memo.coords, coords.data(), coords.size() * sizeof(HostCoord));
    // One contour: pends {0, n} marks it as ending at the last point.
    memo.pends = reinterpret_cast<Int32**>(BMhAll(2 * sizeof(Int32)));
    (*memo.pends)[0] = 0;
    (*memo.pends)[1] = static_cast<Int32>(points.size());
    ACAPI_Element_Create(&element, &memo);
    // The memo's handles are released once the create call has returned; the guid is then read
    // from the element header.
    HostDisposeElementMemo(&memo);
    return element.header.guid;
}

double NumberIn(const std::vector<char>& records, const std::string& name)
{
    // The first record with the name wins, and its real field is read whatever the parameter's
    // type.
    for (const libPartParameter& parameter : ListOf(records))
        if (sim::library::ParameterName(parameter) == name)
            return parameter.value.real;
    return std::nan("");
}

std::string TextIn(const std::vector<char>& records, const std::string& name)
{
    for (const libPartParameter& parameter : ListOf(records))
        if (sim::library::ParameterName(parameter) == name) {
            std::u16string text;
            // Copying stops at the first NUL or after HostParStringSize characters, whichever
            // comes first; the UTF-16 text is then converted to UTF-8.
            for (USize i = 0; i < HostParStringSize && parameter.value.uStr[i] != u'\0'; ++i)
                text.push_back(parameter.value.uStr[i]);
            return GS::UniString(text).ToUtf8();
        }
    return "";
}

}  // namespace toolkittest
