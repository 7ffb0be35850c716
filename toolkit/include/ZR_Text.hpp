// Copying narrow texts into the host's fixed-size fields.
#pragma once
#include "GSRoot/GSRoot.hpp"

// Copies the text into a field of `size` bytes, cut to fit and always terminated; null copies "".
void ZR_CopyText(char* field, USize size, const char* text);
