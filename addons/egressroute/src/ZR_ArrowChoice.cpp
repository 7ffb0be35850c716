/*
 * Translates between arrow picture positions and host arrow type codes through one fixed table.
 */
#include "ZR_ArrowChoice.hpp"

namespace {

constexpr Int32 ArrowTypes[ZR_ArrowChoiceCount] = {12, 13, 14, 11, 0, 2, 4, 5, 6, 15, 1, 20};

}  // namespace

Int32 ZR_ArrowTypeOfChoice(Int32 choice)
{
    if (choice < 1 || choice > ZR_ArrowChoiceCount)
        return ArrowTypes[0];
    return ArrowTypes[choice - 1];
}

Int32 ZR_ArrowChoiceOfType(Int32 arrowType)
{
    // A linear search in which the first matching picture wins; a type not in the table falls back
    // to picture 1.
    for (Int32 choice = 1; choice <= ZR_ArrowChoiceCount; ++choice)
        if (ArrowTypes[choice - 1] == arrowType)
            return choice;
    return 1;
}
