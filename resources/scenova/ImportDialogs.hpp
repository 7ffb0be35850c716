// The import dialog's tab pages as dialog resources: Scene Settings (3500), Basic Settings (3501),
// Scene Item View (3502), About (3503) and Debug (3506), with the numbers of the items that the
// pages drive themselves (the items bound to preference keys follow from the key table).
#pragma once
#include <vector>

#include "HostAPI/DialogResources.h"

namespace sceneSettingsItem {
enum : short {
    objectName = 2,
    size1 = 18,  // the sizes of rows 1 to 3 (along Z, X and Y of the scene)
    size2 = 19,
    size3 = 20,
    scale1 = 25,  // the scales of rows 1 to 3
    scale2 = 26,
    scale3 = 27,
    proportional = 28,
    objGroup = 29,  // the OBJ units group: box, label, pop-up
    objUnits = 31,
    tdsGroup = 32,  // the 3DS units group: box, label, pop-up
    tdsUnits = 34,
    meshItemCount = 39,
    vertexCount = 40,
    polygonCount = 41,
};
}

namespace basicSettingsItem {
enum : short {
    browseForFolder = 5,
    customFolder = 6,
};
}

namespace sceneItemViewItem {
enum : short {
    viewMode = 2,
    tree = 3,
    selectedLabel = 4,
    importCheck = 5,
    visibleCheck = 6,
};
}

namespace aboutItem {
enum : short {
    text = 1,
    documentation = 3,
};
}

// Icons of the pages.
namespace importDialogIcon {
enum : Int16 {
    proportionalOn = 530,
    proportionalOff = 531,
    importOn = 520,
    importOff = 521,
    visible = 522,
    hidden = 523,
};
}

// The five page resources.
std::vector<HostResDialog> importDialogResources();
