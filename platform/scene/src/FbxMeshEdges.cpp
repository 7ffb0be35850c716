// The edge array, built in time linear in the number of polygon corners: sides are bucketed by
// their lower vertex, equal pairs are found within each bucket through a per-vertex mark, and
// edges are then numbered in the order of the first side that runs them.
#include "FbxMesh.hpp"
#include "LargePages.hpp"

void FbxMesh::BuildMeshEdgeArray()
{
    flushRemovals();
    dropEdges();
    const int pointCount = GetControlPointsCount();
    const int polygonCount = GetPolygonCount();
    const int cornerCount = int(polygonVertices.size());
    auto valid = [pointCount](int point) { return point >= 0 && point < pointCount; };

    // The far end of each side and the number of sides per lower end.
    std::vector<int> farEnd;
    reserveOnLargePages(farEnd, size_t(cornerCount));
    farEnd.resize(size_t(cornerCount));
    std::vector<int> bucketStart(pointCount + 1, 0);
    for (int polygon = 0; polygon < polygonCount; ++polygon) {
        const int begin = starts[polygon];
        const int end = starts[polygon + 1];
        for (int corner = begin; corner < end; ++corner) {
            farEnd[corner] = polygonVertices[corner + 1 < end ? corner + 1 : begin];
            const int a = polygonVertices[corner];
            const int b = farEnd[corner];
            if (valid(a) && valid(b)) {
                ++bucketStart[(a < b ? a : b) + 1];
            }
        }
    }
    for (int point = 0; point < pointCount; ++point) {
        bucketStart[point + 1] += bucketStart[point];
    }
    std::vector<int> bucket;
    reserveOnLargePages(bucket, size_t(bucketStart[pointCount]));
    bucket.resize(size_t(bucketStart[pointCount]));
    {
        std::vector<int> fill(bucketStart.begin(), bucketStart.end() - 1);
        for (int corner = 0; corner < cornerCount; ++corner) {
            const int a = polygonVertices[corner];
            const int b = farEnd[corner];
            if (valid(a) && valid(b)) {
                bucket[fill[a < b ? a : b]++] = corner;
            }
        }
    }

    // The first side of each vertex pair, in side order within each bucket.
    std::vector<int>& firstSide = sideEdges;
    reserveOnLargePages(firstSide, size_t(cornerCount));
    firstSide.assign(cornerCount, -1);
    {
        std::vector<int> markedFor(pointCount, -1);
        std::vector<int> markedSide(pointCount, -1);
        for (int low = 0; low < pointCount; ++low) {
            for (int k = bucketStart[low]; k < bucketStart[low + 1]; ++k) {
                const int corner = bucket[k];
                const int a = polygonVertices[corner];
                const int high = a == low ? farEnd[corner] : a;
                if (markedFor[high] != low) {
                    markedFor[high] = low;
                    markedSide[high] = corner;
                }
                firstSide[corner] = markedSide[high];
            }
        }
    }
    bucket = std::vector<int>();
    bucketStart = std::vector<int>();

    // Number the edges in side order; a later side takes the number of its first side.
    edgeEnds.clear();
    reserveOnLargePages(edgeEnds, size_t(cornerCount));
    for (int corner = 0; corner < cornerCount; ++corner) {
        const int first = firstSide[corner];
        if (first < 0) {
            continue;
        }
        if (first == corner) {
            firstSide[corner] = int(edgeEnds.size() / 2);
            edgeEnds.push_back(polygonVertices[corner]);
            edgeEnds.push_back(farEnd[corner]);
        } else {
            firstSide[corner] = firstSide[first];
        }
    }
}
