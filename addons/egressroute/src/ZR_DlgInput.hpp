// The one-value input dialog "Input data..." (GSDG 32545): a prompt and a length edit. Its two
// forms take the connected length of a route and the height difference of a section.
#pragma once
#include "EgresspathResourceIds.hpp"
#include "ZR_DlgBase.hpp"

class ZR_DlgInput : public ZR_DlgBase {
public:
    static constexpr short ResourceId = egresspath::InputDialogId;

    ~ZR_DlgInput() override;

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;

    // The edited value (taken with either button; the caller uses it after OK only).
    double Value() const { return value; }

protected:
    ZR_DlgInput(const char* title, const char* prompt, double value);

private:
    const char* title;
    const char* prompt;
    DG::LeftText promptText;
    DG::LengthEdit valueEdit;
    double value;
};

class ZR_DlgInputLength : public ZR_DlgInput {
public:
    explicit ZR_DlgInputLength(double length);
};

class ZR_DlgInputHeight : public ZR_DlgInput {
public:
    explicit ZR_DlgInputHeight(double height);
};
