#include "ZR_GutterRun.hpp"

#include "HostAPI/Databases.h"
#include "HostAPI/HostAPI.h"

namespace {

const char* const ProgressTitle = "Creating Gutters...";

}  // namespace

ZR_GutterRun::ZR_GutterRun(ZR_Gutter& gutter, ZR_Roofs& roofs, ZR_mAddOnData& record)
    : gutter(gutter), roofs(roofs), record(record)
{
}

bool ZR_GutterRun::Run()
{
    for (;;) {
        if (!roofs.GetRoofs())
            return false;
        const bool upperEdge = record.block.referenceEdge == 1;
        OpenProgress();
        // A pass that added no plane (a click that met no roof plane) goes on to the next click.
        bool result = true;
        for (ZR_RoofGutter& plane : roofs) {
            result = PlacePlane(upperEdge, plane);
            if (!StepProgress())
                break;
        }
        roofs.Clear();
        CloseProgress();
        if (!result)
            return result;
        HostRedrawDatabase();
    }
}

bool ZR_GutterRun::PlacePlane(bool upperEdge, ZR_RoofGutter& plane)
{
    GS::Array<ZR_3DPoint> eaves;
    plane.FindEaves(eaves);
    bool result = true;
    for (USize group = 0; group + 4 <= eaves.GetSize() && result; group += 4) {
        ZR_3DPoint points[4];
        for (USize i = 0; i < 4; ++i) {
            points[i] = eaves[group + i];
            if (!upperEdge)
                points[i].z -= plane.verticalThickness;
        }
        result = gutter.CreateGutter(plane.slopeAngle, plane.pivotLine, plane.sideFlag, points);
    }
    return result;
}

void ZR_GutterRun::OpenProgress()
{
    progressMaximum = static_cast<Int32>(roofs.GetSize());
    if (progressMaximum < ProgressThreshold)
        return;
    progressValue = 1;
    HostOpenProgressWindow(GS::UniString(ProgressTitle), static_cast<Int16>(progressValue));
    HostSetProgressPhase(GS::UniString(ProgressTitle), progressMaximum);
}

bool ZR_GutterRun::StepProgress()
{
    if (progressMaximum < ProgressThreshold)
        return true;
    ++progressValue;
    HostSetProgressValue(progressValue);
    return HostProgressCancelled() != APIERR_CANCEL;
}

void ZR_GutterRun::CloseProgress()
{
    if (progressMaximum >= ProgressThreshold)
        HostCloseProgressWindow();
}
