#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/save/ParamTable.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

/// The player's options. Read one at the moment it is needed; every change is saved at once.
class OptionData final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "OptionData";
    static constexpr char SAVE_DATA_VERSION[] = "7";

    struct OptionType {
        /// These two are indexes into `SOUND_VOLUME_SELECT_LIST`.
        static constexpr ParamKey<int> BGM_VOLUME{1};
        static constexpr ParamKey<int> SE_VOLUME{2};
        static constexpr ParamKey<bool> VIBRATION{3};
        /// Whether the others' stamps and chat are shown.
        static constexpr ParamKey<bool> USE_STAMP_FLG{4};
        static constexpr ParamKey<int> ONLINE_LOBBY_TAB{5};
        static constexpr ParamKey<int> FRIEND_LOBBY_TAB{6};
        /// The last one entered for a password room. Never log it.
        static constexpr ParamKey<std::string> PASSWORD{7};
        /// An index into `PUT_CURSOR_TYPE_LIST`, which is in the order of `PutCursorType`.
        static constexpr ParamKey<int> PUT_CURSOR_TYPE{8};
    };

    static constexpr std::array SOUND_VOLUME_SELECT_LIST{"off", "1", "2", "3", "4", "5"};
    static constexpr std::array PUT_CURSOR_TYPE_LIST{"setting_marker_sample_yellow", "setting_marker_sample_blue",
                                                     "setting_marker_sample_pink",   "setting_marker_sample_green",
                                                     "setting_marker_sample_orange", "setting_marker_sample_indigo",
                                                     "setting_marker_sample_purple", "setting_marker_sample_white",
                                                     "setting_marker_sample_black",  "setting_marker_sample_none"};

    static OptionData& instance();
    OptionData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    static std::vector<std::string> SOUND_VOLUME_SELECT_OPTION_LIST() {
        return {SOUND_VOLUME_SELECT_LIST.begin(), SOUND_VOLUME_SELECT_LIST.end()};
    }

    template <class T>
    T GetOptionParam(ParamKey<T> type) const {
        return dicOptionParam.GetParam(type);
    }

    template <class T>
    void SetOptionParam(ParamKey<T> type, std::type_identity_t<T> value) {
        dicOptionParam.SetParam(type, std::move(value));
        Save();
    }

private:
    void OnInit() override { OnSetDefault(); }
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override { dicOptionParam.WriteParams(writer); }
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    ParamTable dicOptionParam;
};

}  // namespace luminar
