// The eight deliverables, by name: what tests of the seam between the host and an add-on go
// through one by one.
#pragma once
#include <string>

#include <gtest/gtest.h>

namespace hosttest {

inline constexpr const char* Deliverables[] = {"Scenova",    "Eavesline",  "Crestcap", "Roomtag",
                                               "Egresspath", "Strataflip", "Braceframe", "Openingshift"};

inline std::string DeliverableTestName(const testing::TestParamInfo<const char*>& info) { return info.param; }

}  // namespace hosttest
