// The numeric items of a settings dialog and the fields of the preference record they show:
// lengths through the item's real value, indices (layers, materials, pens) through its integer
// value. Writing and reading go through the whole table at once.
#pragma once
#include <initializer_list>
#include <vector>

#include "DG/DGFunctions.h"
#include "GSRoot/GSTypes.hpp"

template <class Block>
class ZR_DlgValueTable {
public:
    struct Length {
        short item;
        double Block::*field;
    };
    struct Index {
        short item;
        Int16 Block::*field;
    };

    ZR_DlgValueTable(std::initializer_list<Length> lengths, std::initializer_list<Index> indices)
        : lengths(lengths), indices(indices)
    {
    }

    void Write(short dialogId, const Block& block) const
    {
        for (const Length& length : lengths)
            DGSetItemValDouble(dialogId, length.item, block.*length.field);
        for (const Index& index : indices)
            DGSetItemValLong(dialogId, index.item, block.*index.field);
    }

    void Read(short dialogId, Block& block) const
    {
        for (const Length& length : lengths)
            block.*length.field = DGGetItemValDouble(dialogId, length.item);
        for (const Index& index : indices)
            block.*index.field = static_cast<Int16>(DGGetItemValLong(dialogId, index.item));
    }

private:
    std::vector<Length> lengths;
    std::vector<Index> indices;
};
