/*
 * Gives Egresspath's preference block its defaults. The constructor hands the base the block's
 * address and size, so GetData reads the stored bytes straight into block.
 */
#include "ZR_mAddOnData.hpp"

ZR_mAddOnData::ZR_mAddOnData() : ZR_AddOnData(&block, sizeof block, ZR_AddOnDataVersion) { GetData(); }

void ZR_mAddOnData::SetDefaults()
{
    // Resetting the whole block first zeroes its padding and reserved bytes before the fields are
    // set.
    block = ZR_EgresspathPrefs{};
    block.head.version = ZR_AddOnDataVersion;
    block.labelSize = 3.0;
    block.labelPen = 7;
    block.labelStyle = 0;
    block.labelFont = 5;
    block.labelAlignment = 0;
    block.linePen = 1;
    block.lineType = 1;
    block.penWeight = 0;
    block.arrowType = 14;
    block.arrowAtStart = 0;
    block.arrowAtEnd = 1;
    block.arrowPen = 1;
    block.arrowSize = 3.0;
    block.lineScale = -1.0;
    block.layer = 1;
    block.hideConLengthInfo = 0;
    block.hideSectionHeightInfo = 0;
}
