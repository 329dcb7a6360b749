/*
 * Makes the journal on first use; it is released with the run's other singletons.
 */
#include "platform/Journal.h"

#include "platform/Singleton.h"

namespace luminar {

Journal& Journal::instance() {
    return Lazy<Journal>();
}

}  // namespace luminar
