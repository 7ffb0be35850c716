// Finding the host's gutter and downspout parts of the loaded library edition, with the object
// classes and settings dialogs that fit it.
#pragma once
#include <memory>

#include "ZR_DlgDSSetting.hpp"
#include "ZR_DlgGutterSetting.hpp"
#include "ZR_Drain.hpp"
#include "ZR_GetObjectsPtr.hpp"
#include "ZR_GutterAC.hpp"
#include "ZR_Roofs.hpp"

// The unique ids of the host's parts: the US and the international edition of each part share
// the main guid.
namespace ZR_EavesPartIds {
constexpr const char* GutterUS = "{43874179-6A3E-495C-B340-DDBB86478458}-{36E35DCF-520B-40A6-A2C7-663140A2F037}";
constexpr const char* GutterInt = "{43874179-6A3E-495C-B340-DDBB86478458}-{224F40C4-3BF4-446C-89C9-46CF3ACAE89E}";
constexpr const char* DrainUS = "{CEDED6AC-8BB9-491B-A3A3-A10F544352E8}-{88FE3A09-6C27-4289-A87A-D27EE19426E4}";
constexpr const char* DrainInt = "{CEDED6AC-8BB9-491B-A3A3-A10F544352E8}-{66FB8D3E-736E-4064-A533-33F754342CE3}";
}  // namespace ZR_EavesPartIds

// The gutter part, its object, its settings dialog and the roof list of the gutter command.
class ZR_GetGutterPtrs : public ZR_GetObjectsPtr {
public:
    explicit ZR_GetGutterPtrs(ZR_mAddOnData& record);
    ~ZR_GetGutterPtrs() override { Release(); }

    // True when the gutter object, its dialog and the roof list exist; a missing part is alerted.
    bool Find() override;
    void Release();

    // The US part, accepted only when the host says it is exactly that revision.
    bool FindGutterUS();
    bool FindGutterInt();

    ZR_GutterAC* Gutter() const { return gutter.get(); }
    ZR_DlgGutterSetting* Dialog() const { return dialog.get(); }
    ZR_Roofs* Roofs() const { return roofs.get(); }

private:
    ZR_mAddOnData& record;
    std::unique_ptr<ZR_GutterAC> gutter;
    std::unique_ptr<ZR_DlgGutterSetting> dialog;
    std::unique_ptr<ZR_Roofs> roofs;
};

// The downspout part and the gutter part of the same edition, their objects and the downspout
// settings dialog.
class ZR_GetDSPtrs : public ZR_GetObjectsPtr {
public:
    explicit ZR_GetDSPtrs(ZR_mAddOnData& record);
    ~ZR_GetDSPtrs() override { Release(); }

    // True when the downspout object, the gutter object and the dialog exist; missing parts are
    // alerted.
    bool Find() override;
    void Release();

    bool FindDrainUS();
    bool FindDrainInt();

    ZR_DrainAC* Drain() const { return drain.get(); }
    ZR_GutterAC* Gutter() const { return gutters.Gutter(); }
    ZR_DlgDSSetting* Dialog() const { return dialog.get(); }

private:
    ZR_mAddOnData& record;
    std::unique_ptr<ZR_DrainAC> drain;
    std::unique_ptr<ZR_DlgDSSetting> dialog;
    ZR_GetGutterPtrs gutters;
};
