/*
 * Turns taps on the menu's tiles into scene changes, title states or messages, and shows the
 * boards' one-time announcements. A tap brings a board and a tile index, and the board decides
 * which enum the index becomes and so which Choose handles it. What the next scene is to show goes
 * into shared singletons before the scene is left. Announcements form a chain:
 * ShowNextAnnouncement shows the first one due, OnAnnouncementRead marks it as read and looks
 * again, and WAIT follows when none is left. The chain's progress is kept only in the UserData
 * flags.
 */
#include "title/TitleMenuActions.h"

#include "collection/data/CollectionDataManager.h"
#include "collection/data/CollectionRequest.h"
#include "collection/data/MissionDataManager.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "records/data/RecordsRequest.h"
#include "title/data/WorkSheetData.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

/// A message that a board shows once, as soon as it is due.
struct TitleMenuActions::Announcement {
    BoardType board;
    /// Set once it has been read.
    ParamKey<bool> flag;
    std::string_view message;
    /// For one that unlocks a tile; an introduction is always due.
    bool (*isEarned)() = nullptr;
};

namespace {

using SaveType = UserData::SaveType;

constexpr glm::ivec2 INTRODUCTION_SIZE{640, 440};

// Saves at once, so that a message already read does not return after a restart.
void SetFlag(ParamKey<bool> flag) {
    UserData::instance().SetParam(flag, true);
    UserData::instance().Save();
}

}  // namespace

// The index is cast unchecked, so the order of a board's tiles must match its enum. Outside the
// ranking board, an index without an entry does nothing.
void TitleMenuActions::OnClickBoardContainer(BoardType boardType, int containerIndex) {
    switch (boardType) {
    case BoardType::GAME_1P: return Choose(static_cast<BoardGame1PType>(containerIndex));
    case BoardType::GAME_VS: return Choose(static_cast<BoardGameVSType>(containerIndex));
    case BoardType::OPTION: return Choose(static_cast<BoardOptionType>(containerIndex));
    case BoardType::RANKING: return Choose(static_cast<BoardRankingType>(containerIndex));
    case BoardType::PROFILE: return Choose(static_cast<BoardProfileType>(containerIndex));
    }
}

void TitleMenuActions::Choose(BoardGame1PType entry) {
    switch (entry) {
    case BoardGame1PType::DAILY: return Play(GameMode::DAILY, Constants::SCENE_NAME_GAME);
    case BoardGame1PType::CHARENGE: return Play(GameMode::ARCADE, Constants::SCENE_NAME_GAME);
    case BoardGame1PType::COLLECTION_MISSION: return OpenCollection(false);
    case BoardGame1PType::COLLECTION_DAILY: return OpenCollection(true);
    case BoardGame1PType::PRESENT: return Open(TitleState::SHOW_PRESENT_AD_CONFIRM);
    }
}

void TitleMenuActions::Choose(BoardGameVSType entry) {
    switch (entry) {
    case BoardGameVSType::TOURNAMENT: return Play(GameMode::ONLINE_RANKING, Constants::SCENE_NAME_LOBBY);
    case BoardGameVSType::FREE: return Play(GameMode::ONLINE_FREE, Constants::SCENE_NAME_LOBBY);
    case BoardGameVSType::FACE_2_FACE: return Play(GameMode::LOCAL_FRIEND, Constants::SCENE_NAME_GAME);
    case BoardGameVSType::PASSWORD: return Play(GameMode::ONLINE_PASSWORD, Constants::SCENE_NAME_LOBBY);
    case BoardGameVSType::TOL_MEK: return Open(TitleState::SHOW_TOL_MEK_CONFIRM);
    }
}

void TitleMenuActions::Choose(BoardOptionType entry) {
    switch (entry) {
    case BoardOptionType::OPTION: return GoTo(Constants::SCENE_NAME_OPTION);
    case BoardOptionType::SUPPORT: return Open(TitleState::SHOW_INQUIRY_CONFIRM);
    case BoardOptionType::HELP: return Open(TitleState::SHOW_HELP_CINFIRM);
    case BoardOptionType::INHERIT: return Open(TitleState::SHOW_INHERIT_CONFIM);
    case BoardOptionType::VELMORA: return Open(TitleState::SHOW_VELMORA_CONFIM);
    }
}

void TitleMenuActions::Choose(BoardRankingType entry) {
    using PageType = RecordsRequest::PageType;
    // Any entry other than EVENT leads to the normal page.
    RecordsRequest::instance().g_pageType = entry == BoardRankingType::EVENT ? PageType::EVENT : PageType::NORMAL;
    GoTo(Constants::SCENE_NAME_RANKING);
}

void TitleMenuActions::Choose(BoardProfileType entry) {
    switch (entry) {
    case BoardProfileType::FRIEND: return GoTo(Constants::SCENE_NAME_FRIEND);
    case BoardProfileType::RECORD:
        RecordsRequest::instance().targetUserId = UserData::OwnId();
        return GoTo(Constants::SCENE_NAME_USER_RECORD);
    case BoardProfileType::PLAY_LOG: return GoTo(Constants::SCENE_NAME_HISTORY);
    case BoardProfileType::NAME_CHANGE: PlaySe(SeType::SELECT_2); return onNameChange();
    case BoardProfileType::ICON_CHANGE: return Open(TitleState::CONNECT_CHANGE_ICON);
    }
}

void TitleMenuActions::GoTo(std::string_view scene) {
    PlaySe(SeType::SELECT_1);
    host.LeaveTo(scene);
}

// The mode is stored before leaving because modes share scenes: DAILY, ARCADE and LOCAL_FRIEND all
// enter SCENE_NAME_GAME.
void TitleMenuActions::Play(GameMode mode, std::string_view scene) {
    GlobalData::instance().gameMode = mode;
    GoTo(scene);
}

void TitleMenuActions::Open(TitleState state) {
    PlaySe(SeType::SELECT_2);
    host.ChangeState(state);
}

void TitleMenuActions::OpenCollection(bool daily) {
    // These flags are set when the unlocking announcement has been read, not when its condition is
    // met. Until then the tile answers that it is not open yet.
    if (!UserData::instance().GetParam(daily ? SaveType::OPEN_COLLECTION_FLG : SaveType::OPEN_MISSION_FLG)) {
        PlaySe(SeType::SELECT_2);
        return host.Tell("まだ開放されていません。");
    }
    using PageType = CollectionRequest::PageType;
    CollectionRequest::instance().g_pageType = daily ? PageType::DAILY : PageType::MISSION;
    GoTo(Constants::SCENE_NAME_COLLECTION);
    if (daily) SetFlag(SaveType::IN_COLLECTION_FLG);
}

void TitleMenuActions::OpenBoardAnimeFinish(BoardType boardType) {
    ShowNextAnnouncement(boardType);
}

bool TitleMenuActions::ShowNextAnnouncement(BoardType boardType) {
    // The order of the table is the order of showing. It must be static, because
    // OnAnnouncementRead receives a pointer to an entry long after this function has returned.
    static constexpr Announcement ANNOUNCEMENTS[]{
        {BoardType::GAME_1P, SaveType::FIRST_VIEW_MODE_1P,
         "「ひとりで遊ぶ」１Pゲームです。\n最強ＡＩに挑むチャレンジゲームと\n毎日遊べる新感覚デイリーゲームを\n"
         "お楽しみいただけます。\n\nまた、ミッションやコレクションなどの\nやりこみ要素も満載です。"},
        {BoardType::GAME_1P, SaveType::OPEN_MISSION_FLG,
         "ミッションが開かれました！\n\nミッションをクリアすると\nさまざまな盤面がもらえます！",
         [] { return MissionDataManager::instance().GetClearNum() > 0; }},
        {BoardType::GAME_1P, SaveType::OPEN_COLLECTION_FLG,
         "コレクションが開かれました！\n\n完成させたジグソーパズルの\nコレクションは、盤面としても\n使用できます。",
         [] { return CollectionDataManager::instanse().GetAllCollectionPieceNum() > 0; }},
        {BoardType::GAME_VS, SaveType::FIRST_VIEW_MODE_VS,
         "「ふたりで遊ぶ」対戦ゲームです。\n対面対戦からオンライン対戦まで\nさまざまな環境に合わせて\n"
         "対戦を選ぶことができます。\n\nトーナメントでは全国のプレイヤーと\nランキングで争うこともできます。"},
    };
    for (const Announcement& next : ANNOUNCEMENTS) {
        if (next.board != boardType || UserData::instance().GetParam(next.flag)) continue;
        // An unearned entry is passed over, not waited for. With a mission cleared but no
        // collection piece, a new player on GAME_1P reads the introduction, then the mission
        // message, and the chain ends there.
        if (next.isEarned && !next.isEarned()) continue;

        // The survey waits for a player who has got this far.
        if (next.flag.number == SaveType::OPEN_MISSION_FLG.number) {
            // Happens when the message is shown, while the flag is set only when it is tapped
            // away. If the game is closed in between, both come again.
            WorkSheetData::instance().SetCountdown();
            WorkSheetData::instance().Save();
        }
        if (next.isEarned) PlaySe(SeType::CLEAR_MISSON);
        // Unlocking messages take 600 by 400, the longer introductions 640 by 440.
        host.TellAndThen(std::string(next.message), next.isEarned ? TitleHost::MESSAGE_SIZE : INTRODUCTION_SIZE,
                         Bind(this, &TitleMenuActions::OnAnnouncementRead, &next));
        return true;
    }
    return false;
}

void TitleMenuActions::OnAnnouncementRead(const Announcement* announcement) {
    // Must come before the next search, which would otherwise find the same entry again and repeat
    // its message without end.
    SetFlag(announcement->flag);
    host.RefreshBoards();
    if (!ShowNextAnnouncement(announcement->board)) host.ChangeState(TitleState::WAIT);
}

}  // namespace luminar
