// The host's own library parts (gutters, downspouts, ridge tiles, truss members ...): stand-ins
// with the unique ids, parameters and value lists of the real parts, and, where the real part's
// parameter script derives values, a small C++ script that does the same.
//
// A stand-in is defined once per process, in a file of its own under host/sim/library/parts/:
//
//   namespace {
//   sim::BuiltInPart DefinePost()
//   {
//       sim::BuiltInPart part;
//       part.uniqueId = "{18CCE1CC-EEFF-4E0C-88FB-1C7E9A3ABE97}-{5F109782-DC98-48C2-B221-8E6C4CEC22CF}";
//       part.name = "Post";
//       part.a = 0.15;
//       part.b = 0.15;
//       part.parameters = {
//           sim::BuiltInParameter::Number("schneid1", HostParType_Angle, "Cut 1", 0.0),
//           sim::BuiltInParameter::Number("zzyzx", HostParType_Length, "Height", 1.0),
//           sim::BuiltInParameter::Text("style", "Style", "Square", {"Square", "Round"}),
//       };
//       part.script = [](sim::ParameterScriptContext& context) {
//           if (context.Changed() == "zzyzx")
//               context.SetNumber("schneid1", 0.0);
//       };
//       return part;
//   }
//   const sim::BuiltInPartRegistration registration(DefinePost);
//   }  // namespace
//
// Every host starts with all defined parts loaded (a project can name the ones it has, see the
// "libraries" section of the project file); they get library indices in the order of their unique
// ids, before the parts found in library folders.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostAPI/LibParts.h"

namespace sim {

namespace library {
struct ParameterSet;
}

struct BuiltInParameter {
    std::string name;
    Int32 typeId = HostParType_RealNum;  // HostParType_...
    std::string description;
    double number = 0.0;                  // the value of every kind but a string
    std::string text;                     // the value of a string parameter (UTF-8)
    Int16 flags = 0;                      // HostParFlag_...
    std::vector<std::string> textValues;  // the value list of a string parameter (empty: any text)
    std::vector<double> numberValues;     // the value list of a numeric parameter (empty: any number)

    static BuiltInParameter Number(std::string name, Int32 typeId, std::string description, double value,
                                   std::vector<double> values = {});
    static BuiltInParameter Text(std::string name, std::string description, std::string value,
                                 std::vector<std::string> values = {});
    static BuiltInParameter Title(std::string name, std::string description);
};

// What a part's parameter script sees: the parameters of one edit (the part's defaults, a placed
// object or the settings dialog) and the name of the parameter that was just changed (empty when
// the edit was opened). Setting a parameter the part lacks, or a number into a string parameter,
// does nothing.
class ParameterScriptContext {
public:
    ParameterScriptContext(library::ParameterSet& values, std::string changed);

    const std::string& Changed() const { return changed; }
    double A() const;
    double B() const;
    void SetA(double value);
    void SetB(double value);
    bool Has(const std::string& name) const;
    double Number(const std::string& name) const;     // 0 when missing or a string
    std::string Text(const std::string& name) const;  // empty when missing or not a string
    void SetNumber(const std::string& name, double value);
    void SetText(const std::string& name, const std::string& utf8);

private:
    library::ParameterSet& values;
    std::string changed;
};

using ParameterScript = std::function<void(ParameterScriptContext&)>;

struct BuiltInPart {
    std::string uniqueId;  // "{MAIN}-{REVISION}"
    std::string name;      // the document name
    double a = 1.0;
    double b = 1.0;
    std::vector<BuiltInParameter> parameters;  // ZZYZX is added when not listed
    ParameterScript script;                    // may be empty

    const BuiltInParameter* FindParameter(const std::string& parameterName) const;
};

// Adds a part to the process's catalogue (a later definition of the same unique id replaces the
// earlier one). Hosts made afterwards load it.
void RegisterBuiltInPart(BuiltInPart part);
// The catalogue, in the order of the unique ids.
std::vector<std::shared_ptr<const BuiltInPart>> BuiltInParts();
std::shared_ptr<const BuiltInPart> FindBuiltInPart(const std::string& uniqueId);

struct BuiltInPartRegistration {
    explicit BuiltInPartRegistration(BuiltInPart (*define)());
};

}  // namespace sim
