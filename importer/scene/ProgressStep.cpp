/*
 * One file-wide sampler serves every run. The index -1 call stores its range and spacing, and each
 * later query compares the index with the next pick position.
 */
#include "scene/ProgressStep.hpp"

#include <cmath>

namespace {

// One sampler for the whole add-on.
struct samplerState {
    int total = 0;
    int count = 0;
    double end = 0.0;
    double step = 0.0;
    double offset = 0.0;
    bool picksNothing = true;
};
samplerState sampler;

}  // namespace

bool progressStep(int index, int total, double startPercent, double endPercent, double amountPercent)
{
    if (index == -1) {
        if (total == 0) {
            return false;
        }
        sampler.total = total;
        sampler.count = 0;
        sampler.end = endPercent / 100.0;
        sampler.picksNothing = !(amountPercent > 0.0);
        sampler.step = sampler.picksNothing ? 0.0 : 1.0 / (amountPercent / 100.0);
        sampler.offset = startPercent / 100.0 * total;
        return !sampler.picksNothing;
    }
    if (index < 0 || sampler.picksNothing || sampler.total == 0) {
        return false;
    }
    if (double(index) / sampler.total > sampler.end) {
        return false;
    }
    // The next pick lies count steps past offset: 200 items, start 10 and share 25 pick 20, 24, 28
    // and so on. The 0.01 keeps a sum like 23.9999 from truncating to 23.
    if (std::trunc(sampler.count * sampler.step + sampler.offset + 0.01) <= index) {
        ++sampler.count;
        return true;
    }
    return false;
}
