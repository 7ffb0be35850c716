// Splitting a multi-plane roof into its planes.
#include "../FunctionRegistry.hpp"
#include "MemoTransfer.hpp"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

// Hands the roof to the decomposer one part at a time. Part ids number main from 1 and take the
// part's own story as floor, and every part record is given the roof's guid. The first failing
// memo hand-out or GeneratePartElement call ends the loop and its code is returned, and parts
// generated before it are not taken back.
GSErrCode Decompose(HostAddOnToken token, const GS::Guid& guid, HostElementDecomposer* decomposer)
{
    if (decomposer == nullptr)
        return APIERR_BADPARS;
    const StoredElement* element = StateOf(token).Find(guid);
    if (element == nullptr)
        return APIERR_BADID;
    if (element->Type() != HostRoofID)
        return APIERR_BADPARS;
    // The parts are copied first: the decomposer may change the project while it works.
    std::vector<RoofPlane> parts = element->planes;
    // A roof outside the polygonal class is handed out as a single part made of its own record and
    // memo, even if it has stored planes.
    if (element->record.roof.roofClass != HostRoofClass_Poly)
        parts = {RoofPlane{element->record, element->memo}};
    Int32 main = 0;
    for (const RoofPlane& part : parts) {
        HostElemPartId partId{++main, 0, part.record.header.floorInd, 0};
        HostElementMemo memo{};
        if (GSErrCode err = HandOutMemo(part.memo, HostMemoMask_All, &memo); err != NoError)
            return err;
        HostElementRecord record = part.record;
        record.header.guid = guid;
        GSErrCode result = decomposer->GeneratePartElement(guid, partId, record, memo);
        // The memo is disposed before the result is checked, so it is freed on failure too.
        HostDisposeElementMemo(&memo);
        if (result != NoError)
            return result;
    }
    return NoError;
}

void RegisterDecompose(FunctionRegistry& r) { SIM_REGISTER(r, HostDecomposeElement, Decompose); }

}  // namespace

const AreaRegistration decomposeFunctions(RegisterDecompose);

}  // namespace sim::project
