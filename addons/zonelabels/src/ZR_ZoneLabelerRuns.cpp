// The two runs of the labeler and their undoable steps: deleting the earlier labels and creating
// the texts of the new ones.
#include "API_Common.hpp"
#include "HostAPI/Elements.h"
#include "HostAPI/HostAPI.h"
#include "ZR_Report.hpp"
#include "ZR_ZoneLabeler.hpp"

namespace {

constexpr const char* NoZoneMessage = "There is no any visible room to show it!";

GSErrCode RunLabelStep(const HostUndoableCommand& command)
{
    return HostRunUndoable(GS::UniString(ZR_LabelStepName), command);
}

// Deletes the listed texts that carry the label tag; answers the first failure, after trying
// every text.
GSErrCode DeleteTaggedTexts(const GS::Array<GS::Guid>& texts)
{
    GSErrCode first = NoError;
    for (const GS::Guid& text : texts) {
        if (!API_Common::HasUserData(text))
            continue;
        HostElementHeader head{};
        head.guid = text;
        const GSErrCode err = HostDeleteElements(&head, 1);
        if (first == NoError)
            first = err;
    }
    return first;
}

}  // namespace

bool ZR_ZoneLabeler::Show()
{
    if (Collect())
        ShowLabels();
    return true;
}

bool ZR_ZoneLabeler::Update()
{
    if (!DeleteOldLabels())
        return false;
    if (!Collect())
        return true;
    return ShowLabels();
}

bool ZR_ZoneLabeler::ShowLabels()
{
    if (!labels.IsEmpty())
        return CreateTexts();
    ZR_ReportAlert("%s", NoZoneMessage);
    return true;
}

bool ZR_ZoneLabeler::DeleteOldLabels()
{
    GS::Array<GS::Guid> texts;
    if (HostGetElementList(HostTextID, &texts, HostFilt_OnVisLayer, 0, GS::Guid()) != NoError)
        return false;
    // Labels that stay would be doubled by the new ones: a failed deletion stops the update.
    const GSErrCode err = RunLabelStep([&texts] { return DeleteTaggedTexts(texts); });
    if (err != NoError) {
        ZR_ReportApiError("ZR_ZoneLabeler::DeleteOldLabels", err);
        return false;
    }
    return true;
}

bool ZR_ZoneLabeler::CreateTexts()
{
    const RoomtagSettings settings = *prefs;
    const GS::Array<ZR_ZoneLabel>& toCreate = labels;
    RunLabelStep([&settings, &toCreate] {
        GSErrCode first = NoError;
        for (const ZR_ZoneLabel& label : toCreate) {
            const GSErrCode err = label.CreateText(settings);
            if (first == NoError)
                first = err;
        }
        return first;
    });
    return true;
}
