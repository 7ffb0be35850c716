// Change masks of element records: the host changes the fields that are set in the mask record
// handed beside the changed element (ACAPI_Element_Change, ACAPI_Element_ChangeDefaults).
#pragma once
#include <cstring>

// Marks one field of a mask record (every byte of it), e.g. ZR_MaskField(mask.header.layer).
template <class Field>
void ZR_MaskField(Field& maskField)
{
    std::memset(&maskField, 0xFF, sizeof maskField);
}
