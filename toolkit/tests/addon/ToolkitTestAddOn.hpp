// A small add-on on the toolkit's frame, made for the toolkit's own tests. Linked into the test
// program it can take any identity and resources; built as a deliverable it carries its own.
#pragma once
#include "HostAPI/Resources.h"
#include "ZR_AddOnData.hpp"
#include "ZR_AddOnFrame.hpp"
#include "ZR_DlgNotify.hpp"

namespace toolkittest {

// Makes the frame use this identity and these resources until the next call; null restores the
// add-on's own.
void UseIdentity(const ZR_AddOnIdentity* identity, const HostResourceModule* resources);

// The info dialog 32547 in either layout (the test add-on's own resources carry OkOnly), a
// settings dialog 32540 (OK, Cancel, a settings button, a pop-up, a user control, a pop-up, a
// real edit) and a palette 32505 with one button.
HostResDialog InfoDialog(ZR_NotifyLayout layout);
HostResDialogItem Item(Int16 number, HostItemKind kind, const char* text = "");

// Commands that only write "command <n>" to the report window, for identities made by tests.
void WriteCommand1();
void WriteCommand2();
void WriteCommand3();

// A preference record of the frame's kind: the common head and a few fields of its own.
struct TestPrefsBlock {
    ZR_AddOnDataHead head;
    Int32 count;
    char flag;
    char unused[3];
    double length;
};
static_assert(sizeof(TestPrefsBlock) == 24);

class TestPrefs : public ZR_AddOnData {
public:
    TestPrefs();
    ~TestPrefs() = default;
    void SetDefaults() override;

    TestPrefsBlock block{};
};

}  // namespace toolkittest
