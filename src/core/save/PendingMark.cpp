/*
 * Keeps a flag as the mere presence of a preference key; the stored 1 is never read here.
 */
#include "core/save/PendingMark.h"

#include "platform/storage/Preferences.h"

namespace luminar {

PendingMark::operator bool() const {
    return Preferences::Has(key);
}

void PendingMark::Set() {
    Preferences::SetInt(key, 1);
}

void PendingMark::Clear() {
    Preferences::Delete(key);
    Preferences::Flush();
}

}  // namespace luminar
