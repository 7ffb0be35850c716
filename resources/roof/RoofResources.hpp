// The resources that both roof add-ons (Eavesline and Crestcap) carry alike: the message string
// list, laid out once for both, and the info dialog shown before roof edges are clicked.
#pragma once
#include "HostAPI/Resources.h"

// String list 32522 (ZR_MessageStringList).
HostResStringList RoofMessageStrings();
// GSDG 32547 "Info...": the message, "Do not show this message again." and OK.
HostResDialog RoofInfoDialog();
