// Egresspath's three menu commands and its element observer.
#pragma once
#include "HostAPI/Notifications.h"

// Item 1: the settings dialog, then a new route from clicked points.
void DoCreateEgresspath();
// Item 2: the info (unless suppressed), then the connected length of a picked route.
void DoSetConnectedLength();
// Item 3: the info (unless suppressed), then the height difference of a picked section.
void DoSetSectionHeight();

// Refreshes an observed route after the user edited its polyline (notification 4); every other
// notification is ignored. Answers 0.
GSErrCode ElementEditHandler(const HostNotifyElement* notification);
