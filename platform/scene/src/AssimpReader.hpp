// The default reader backend: the Open Asset Import Library, read with no post-processing.
#pragma once
#include <memory>

#include "FbxImporter.hpp"

std::unique_ptr<FbxReaderBackend> makeAssimpReader();
