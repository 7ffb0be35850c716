// The ear clipping as it was first written, each ear test looking at every active point: what the
// tests compare the cutting with. Built apart from the tests, with the product's optimisation, so
// that they can compare outlines of a few thousand corners that have no ear.
#pragma once
#include <vector>

#include "PlaneVector.hpp"

void earClipLookingAtEveryPoint(const std::vector<vector2D>& q, std::vector<unsigned>& triples);
