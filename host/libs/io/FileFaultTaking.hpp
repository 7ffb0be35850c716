// The file library's side of its failure injection: each operation asks first whether a test
// wants it to fail.
#pragma once
#include <string>

#include "IO/FileFaults.hpp"

namespace IO::FileFaults {

// The error a test asked for this operation on this path (taken once), or NoError.
GSErrCode Take(Operation operation, const std::string& path);

}  // namespace IO::FileFaults
