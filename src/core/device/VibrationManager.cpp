/*
 * Passes a vibration request on to the device only while the player's option allows it.
 */
#include "core/device/VibrationManager.h"

#include "platform/device/Device.h"
#include "title/data/OptionData.h"

namespace luminar {

void VibrationManager::Vibration() {
    if (OptionData::instance().GetOptionParam(OptionData::OptionType::VIBRATION)) Device::Vibrate();
}

}  // namespace luminar
