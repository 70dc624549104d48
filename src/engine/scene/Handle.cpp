/*
 * Throws a `std::logic_error` with the handle's type, spelled however the compiler's `type_info`
 * gives it.
 */
#include "engine/scene/Handle.h"

#include <stdexcept>
#include <string>

namespace qv {

void ThrowEmptyHandle(const std::type_info& handleType)
{
    throw std::logic_error(std::string("use of an empty or expired handle: ") + handleType.name());
}

} // namespace qv
