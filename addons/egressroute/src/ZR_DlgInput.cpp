/*
 * A one-value dialog that shows a caller-given title, prompt and starting value; the two
 * subclasses only fix the texts.
 */
#include "ZR_DlgInput.hpp"

// Title and prompt are kept as pointers, not copied, so the strings must outlive the dialog; both
// subclasses pass string literals.
ZR_DlgInput::ZR_DlgInput(const char* title, const char* prompt, double value)
    : ZR_DlgBase(ResourceId),
      title(title),
      prompt(prompt),
      promptText(*this, egresspath::inputItem::Prompt),
      valueEdit(*this, egresspath::inputItem::Value),
      value(value)
{
    AttachToAllItems(*this);
}

ZR_DlgInput::~ZR_DlgInput() { DetachFromAllItems(*this); }

void ZR_DlgInput::PanelOpened(const DG::PanelOpenEvent&)
{
    SetTitle(title);
    promptText.SetText(prompt);
    valueEdit.SetValue(value);
}

// The value is taken with OK and Cancel alike.
void ZR_DlgInput::PanelClosed(const DG::PanelCloseEvent&) { value = valueEdit.GetValue(); }

ZR_DlgInputLength::ZR_DlgInputLength(double length)
    : ZR_DlgInput("Connected egresspath length", "Set connected EP length:", length)
{
}

ZR_DlgInputHeight::ZR_DlgInputHeight(double height)
    : ZR_DlgInput("Set Egresspath segment height!", "Set the height:", height)
{
}
