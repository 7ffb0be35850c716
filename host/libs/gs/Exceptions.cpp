/*
 * Gives the exception classes their out-of-line destructors and the out-of-memory message.
 */
#include "GSRoot/Exceptions.hpp"

namespace GS {

Exception::~Exception() = default;

OutOfMemoryException::OutOfMemoryException() : Exception("out of memory") {}
OutOfMemoryException::~OutOfMemoryException() = default;

}  // namespace GS
