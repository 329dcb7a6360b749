#pragma once

#include "core/save/ParamTable.h"
#include "core/save/SaveBaseData.h"
#include "core/user/UserInfoData.h"

namespace luminar {

/// The player's own record: who he is to the server, and the small things that screens remember between runs.
///
///     UserData::instance().SetParam(UserData::SaveType::OPEN_MISSION_FLG, true);
///     UserData::instance().Save();
class UserData final : public SaveBaseData, public ParamTable {
public:
    static constexpr char SAVE_DATA_LABEL[] = "USER_DATA";
    static constexpr char SAVE_DATA_VERSION[] = "14";

    struct SaveType {
        static constexpr ParamKey<bool> NG_VIEW_FLG{0};
        /// The stamps at hand in a match, the latest first. Always five that can be pushed.
        static constexpr ParamKey<std::vector<StampType>> STAMP_LIST{1};
        static constexpr ParamKey<DateTime> LOBBY_WARNNING_VIEW_DATE{2};
        static constexpr ParamKey<int> MODE_SELECT_INDEX{3};
        static constexpr ParamKey<bool> CUSTOMER_CODE_FLG{4};
        static constexpr ParamKey<int> PLAY_END_INTERSTITIAL_CNT{5};
        static constexpr ParamKey<bool> OPEN_MISSION_FLG{6};
        static constexpr ParamKey<bool> OPEN_COLLECTION_FLG{7};
        static constexpr ParamKey<bool> FIRST_VIEW_MODE_1P{8};
        static constexpr ParamKey<bool> FIRST_VIEW_MODE_VS{9};
        static constexpr ParamKey<int> INDUCATION_TOL_MEK{10};
        static constexpr ParamKey<bool> IN_COLLECTION_FLG{11};
        static constexpr ParamKey<int> PLAY_END_AD_MOVIE_CNT{12};
        static constexpr ParamKey<DateTime> CHANGE_USER_ICON_DATE{13};
        static constexpr ParamKey<DateTime> CHANGE_USER_NAME_DATE{14};
        static constexpr ParamKey<int> REVEW_NUM{15};
        static constexpr ParamKey<bool> CHALLENGE_USE_LIFE{16};
    };

    /// Only its id and its icon's state and version are saved; the server's answers bring the rest.
    UserInfoData userInfoData;

    static UserData& instance();
    UserData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    static const std::string& OwnId() { return instance().userInfoData.userId; }
    static bool IsOwnId(std::string_view userId) { return userId == OwnId(); }
    static bool IsRegistered() { return !IsOwnId(Constants::NONE_SET_USER_ID); }

    /// Puts a stamp first among those at hand, unless it is one of them.
    void SetStampList(StampType stampType, bool widthSaveFlg);

    /// Each can be changed once a calendar day. The two setters save.
    bool CheckCanChangeUserIcon() const;
    bool CheckCanChangeUserName() const;
    void SetChangeUserIcon();
    void SetChangeUserName();

private:
    void OnInit() override { OnSetDefault(); }
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;
};

}  // namespace luminar
