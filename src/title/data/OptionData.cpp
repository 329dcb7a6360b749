/*
 * Supplies the default options and restores stored ones, both through the same parameter table.
 * Stored values that serve as list indexes are checked after reading, so that later lookups stay
 * within the lists. A save of another version is not converted: the defaults take its place.
 */
#include "title/data/OptionData.h"

#include "base/Numbers.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

// The last index of the list: its six entries, "off" to "5", give 5.
constexpr int FULL_VOLUME = Count(OptionData::SOUND_VOLUME_SELECT_LIST) - 1;

}  // namespace

OptionData& OptionData::instance() {
    return Lazy<OptionData>();
}

void OptionData::OnSetDefault() {
    dicOptionParam.ClearParams();
    dicOptionParam.SetParam(OptionType::BGM_VOLUME, FULL_VOLUME);
    dicOptionParam.SetParam(OptionType::SE_VOLUME, FULL_VOLUME);
    dicOptionParam.SetParam(OptionType::VIBRATION, true);
    dicOptionParam.SetParam(OptionType::USE_STAMP_FLG, true);
    dicOptionParam.SetParam(OptionType::PASSWORD, "");
    dicOptionParam.SetParam(OptionType::PUT_CURSOR_TYPE, 0);
}

void OptionData::OnRead(BinaryReader& reader, std::string_view readVersion) {
    if (readVersion != version) return OnSetDefault();
    dicOptionParam.ReadParams(reader, {OptionType::ONLINE_LOBBY_TAB, OptionType::FRIEND_LOBBY_TAB});

    // A stored index that the lists don't hold would be read past their ends; it falls back to its default.
    for (const auto volume : {OptionType::BGM_VOLUME, OptionType::SE_VOLUME}) {
        if (!HasIndex(SOUND_VOLUME_SELECT_LIST, GetOptionParam(volume))) dicOptionParam.SetParam(volume, FULL_VOLUME);
    }
    // The list has ten entries, so 0 to 9 are kept and a stored 10 becomes 0.
    if (!HasIndex(PUT_CURSOR_TYPE_LIST, GetOptionParam(OptionType::PUT_CURSOR_TYPE))) {
        dicOptionParam.SetParam(OptionType::PUT_CURSOR_TYPE, 0);
    }
}

}  // namespace luminar
