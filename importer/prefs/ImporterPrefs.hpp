// Scenova's preference store: the key table that each storage mode declares.
#pragma once
#include "prefs/ImporterPrefKeys.hpp"
#include "prefs/PrefsStore.hpp"

namespace plugin {

class prefsClass final : public archiCad::prefsClass {
public:
    // Mode 0 declares the persistent keys, mode 4 the per-import keys, modes 1-3 nothing.
    prefsClass(UInt8 storageMode, Int16 elementIndex, const char* elementGuidText);
    ~prefsClass() = default;

    void declareItems() override;

private:
    void declareBasicSettings();
    void declareSceneSettings();
    void declareSceneItemView();
    void declareDebugPage();
    void declarePerImport();
};

}  // namespace plugin
