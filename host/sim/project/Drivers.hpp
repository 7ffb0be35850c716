// Script actions through which the user changes the project (see Drivers.cpp).
#pragma once

namespace sim {
class Host;
}

namespace sim::project {

void RegisterDrivers(Host& host);

}  // namespace sim::project
