/*
 * Turns the following of a dead reference into a std::logic_error that names the reference's
 * demangled type.
 */
#include "platform/scene/Object.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace luminar {

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("followed an empty or expired " + boost::core::demangle(refType.name()));
}

}  // namespace luminar
