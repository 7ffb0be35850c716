// The parameter edit of the host ('OPAR' ... 'CPAR'): one at a time, on the defaults of a part, a
// placed object or the object tool's default object. The edit works on a copy; what it changed
// reaches an element only when the add-on writes the list it read ('GPAR') into the element.
#pragma once
#include <optional>

#include "Host.hpp"
#include "Parameters.hpp"

namespace sim {

class ParameterEdits : public HostArea {
public:
    explicit ParameterEdits(Host&) {}

    struct Edit {
        Int32 libIndex = 0;  // the part whose value lists and script apply
        library::ParameterSet values;
    };

    bool IsOpen() const { return edit.has_value(); }
    const std::optional<Edit>& Current() const { return edit; }
    int OpenCount() const { return opened; }
    int CloseCount() const { return closed; }
    // Closes that found no open edit.
    int StrayCloseCount() const { return strayCloses; }

    std::optional<Edit> edit;
    int opened = 0;
    int closed = 0;
    int strayCloses = 0;
};

}  // namespace sim
