// A sampler over item indices: started with a count and a range and share in percent, it answers
// true for about one item in every 100 / share from the range's start on, and false beyond its end.
#pragma once

// index -1 starts it (true when started); indices 0, 1, 2 ... then query it in increasing order.
// A share of 0 or less never picks an item.
bool progressStep(int index, int total, double startPercent, double endPercent, double amountPercent);
