// How the cases of a parameterized test's table print: as the field that names the case, `what`
// or, in a case without one, `name`. The test's listing and its failures then say which case it
// is, where Google Test would show the case's bytes. A test file takes it with
// `using qbtest::PrintTo;` in the namespace of its case types, where Google Test looks for a
// printer; a case named by another field, or by none, has a PrintTo of its own.
#pragma once
#include <ostream>

namespace qbtest {

template <class Case>
concept caseNamedByWhat = requires(const Case& c, std::ostream& out) { out << c.what; };

template <class Case>
concept caseNamedByName = requires(const Case& c, std::ostream& out) { out << c.name; };

// The condition is a requires-clause, not a constrained template parameter, so that this printer
// counts as more constrained than Google Test's own catch-all PrintTo and is the one chosen.
template <class Case>
    requires caseNamedByWhat<Case> || caseNamedByName<Case>
void PrintTo(const Case& c, std::ostream* out)
{
    if constexpr (caseNamedByWhat<Case>)
        *out << c.what;
    else
        *out << c.name;
}

}  // namespace qbtest
