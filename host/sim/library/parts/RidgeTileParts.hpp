// The host's ridge tile part in its US and international editions (one main guid, two revisions).
#pragma once

namespace sim::parts {

inline constexpr const char* RidgeTileUs = "{5EE25ADA-A2C3-4268-8847-F2243C2C05EA}-{012ADAEC-BFBD-4335-8C9F-D89E9BCEA984}";
inline constexpr const char* RidgeTileInt = "{5EE25ADA-A2C3-4268-8847-F2243C2C05EA}-{D44A6548-320B-4C73-9283-AC5A8C232CDB}";

}  // namespace sim::parts
