/*
 * Cuts a 2D outline into triangles by ear clipping, testing each candidate ear against every
 * remaining corner. The corner indices go into triples in threes, in the order the ears are cut.
 */
#include "EarClippingBefore.hpp"

void earClipLookingAtEveryPoint(const std::vector<vector2D>& q, std::vector<unsigned>& triples)
{
    const unsigned n = unsigned(q.size());
    if (n < 3) {
        return;
    }
    std::vector<unsigned> after(n);
    for (unsigned i = 0; i < n; ++i) {
        after[i] = (i + 1) % n;
    }
    // after links the corners still in the outline. stop is the corner at which a full lap without
    // a cut forces one, so outlines with no ear still finish.
    unsigned prev = n - 1, cur = 0, next = 1, stop = n - 1, remaining = n;
    auto unit = [](vector2D v) {
        v.normalize();
        return v;
    };
    while (true) {
        bool cut = remaining == 3 || cur == stop;
        if (!cut) {
            // A corner is an ear candidate only when this cross product is not negative.
            bool ear = cross(difference(q[prev], q[cur]), difference(q[next], q[cur])) >= 0.0;
            const vector2D u1 = unit(perpendicular(difference(q[cur], q[prev])));
            const vector2D u2 = unit(perpendicular(difference(q[next], q[cur])));
            const vector2D u3 = unit(perpendicular(difference(q[prev], q[next])));
            for (unsigned j = after[next]; ear && j != prev; j = after[j]) {
                const bool inside = dot(u1, difference(q[j], q[prev])) > -1e-9 && dot(u2, difference(q[j], q[cur])) > -1e-9 &&
                                    dot(u3, difference(q[j], q[next])) > -1e-9;
                const bool atACorner = equal(q[j], q[prev]) || equal(q[j], q[next]) || equal(q[j], q[cur]);
                // A point inside the triangle, within a tolerance of 1e-9, spoils the ear unless
                // it lies on one of the triangle's three corners.
                ear = !(inside && !atACorner);
            }
            cut = ear;
        }
        if (!cut) {
            prev = cur;
            cur = next;
            next = after[next];
            continue;
        }
        triples.insert(triples.end(), {prev, cur, next});
        after[prev] = next;
        if (remaining == 3) {
            return;
        }
        --remaining;
        // After a cut, the lap starts again from the corner before the ear that was cut.
        stop = prev;
        cur = next;
        next = after[cur];
    }
}
