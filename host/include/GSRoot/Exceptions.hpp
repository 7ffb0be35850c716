// Exceptions of the host library.
#pragma once
#include <stdexcept>
#include "GSRoot/GSTypes.hpp"

namespace GS {

class GS_EXPORT Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~Exception() override;
};

// Thrown by the host's allocator when memory runs out.
class GS_EXPORT OutOfMemoryException : public Exception {
public:
    OutOfMemoryException();
    ~OutOfMemoryException() override;
};

}  // namespace GS
