// A small add-on on the toolkit's frame, made for the toolkit's own tests. Linked into the test
// program it can take any identity and resources; built as a deliverable it carries its own.
#pragma once
#include "HostAPI/Resources.h"
#include "ZR_AddOnData.hpp"
#include "ZR_AddOnFrame.hpp"

namespace toolkittest {

// Makes the frame use this identity and these resources until the next call; null restores the
// add-on's own.
void UseIdentity(const ZR_AddOnIdentity* identity, const HostResourceModule* resources);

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
