/*
 * Adds developer rows to the options list, for changing progress, dates, adverts and flags while
 * the app runs. Each group of rows pairs a caption with an action, and `AddRow` joins a
 * confirmation message to the action where there is one. Actions change the local managers
 * directly, and several also send a debug request so that the server's copy follows. The object
 * lives on the list's node and keeps references to the list and the screen, which the actions use
 * when a row is pressed.
 */
#include "debug/DeveloperRows.h"

#include "ads/AdManagerReversi.h"
#include "client/ConnectJsonObject.h"
#include "client/PictureUpload.h"
#include "collection/data/CollectionAssetBundleManager.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "core/GlobalData.h"
#include "core/save/AssetBundleSaveData.h"
#include "core/save/VersionDataMaster.h"
#include "core/user/UserData.h"
#include "debug/collection/CollectionEditing.h"
#include "modes/data/ArcadeData.h"
#include "modes/data/DailyDataManager.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/storage/Preferences.h"
#include "title/options/OptionController.h"
#include "title/options/OptionListOneButtonContainer.h"
#include "title/options/OptionListSwitchContainer.h"
#include "title/options/OptionListViewer.h"

namespace luminar {
namespace {

using SaveType = UserData::SaveType;

constexpr char DEV[] = "Dev";
constexpr char FLAG_OFF[] = "フラグOFFにしました。";
constexpr char RESTART[] = "データを削除しました。\nアプリを再起動してください。";
constexpr int MESSAGE_WIDTH = 600;
constexpr int MESSAGE_HEIGHT = 400;

Action SetDaysAgo(ParamKey<DateTime> key, int days) {
    // The key and the number of days are copied, since the action runs long after this function
    // has returned. The date is worked out at the press: on 3 May, 1 day gives the start of 2 May.
    return [=] {
        UserData::instance().SetParam(key, Clock::Now().Date().AddDays(-days));
        UserData::instance().Save();
    };
}

Action ClearFlag(ParamKey<bool> key) {
    return [=] {
        UserData::instance().SetParam(key, false);
        UserData::instance().Save();
    };
}

void ShowAdvertsAndLabels(bool on) {
    // One switch drives two flags with opposite senses. The calls below pass true whichever way it
    // was turned, so here the flags alone tell on from off.
    GlobalData::instance().devflgHideAd = !on;
    GlobalData::instance().devflgViewDebStr = on;
    AdManagerReversi::instance().SetVisibleBunner(true);
    AdManagerReversi::instance().SetVisibleBunnerVelmora(true);
}

}  // namespace

void DeveloperRows::AddTo(OptionListViewer& list, OptionController& screen) {
    // The rows' actions hold `this`, so the object is made a component of the list's own node
    // rather than a local that would be gone at the first press.
    auto& rows = list.node().Add<DeveloperRows>(list, screen);
    rows.AddProgressRows();
    rows.AddProfileRows();
    rows.AddResetRows();
    rows.AddAdvertRows();
    rows.AddFlagRows();
}

void DeveloperRows::AddProgressRows() {
    AddRow("星全部 Get", "星全部 Getしました。", [] { ArcadeData::instance().DebugGetStar(); });
    AddRow("星全部 Clear", "星全部 Clearしました。", [] { ArcadeData::instance().DebugClearStar(); });
    // No message here, because the action opens a dialog of its own. The editing component is
    // added once, when the row is built, and not at each press.
    AddRow("コレクション編集", "",
           Bind(&node().Add<CollectionEditing>(screen), &CollectionEditing::ShowDebugCollectionEditDialog));
    AddRow("デイリー データ全削除", "デイリーのコレクションを\nすべて削除しました。", [this] {
        // Clears the local daily data and the local collection first, then asks the server to
        // reset its side.
        DailyDataManager::instance().DebugClear();
        CollectionDataManager::instanse().DebugAllDelete();
        Send(ConnectType::DEBUG_INIT_COLLECTION);
    });
    AddRow("デイリー データ全取得", "デイリーのコレクションを\nすべて取得しました。",
           Bind(this, &DeveloperRows::StartDebugAllGetDailyCollection));
    AddRow("ミッション全取得", "すべてのミッションをクリアした\n状態にしました。", [this] {
        MissionDataManager& missions = MissionDataManager::instance();
        missions.DebugAllOpen();
        missions.Save();
        // The list is built after `DebugAllOpen`, so it contains the newly opened missions. When
        // there is nothing to post, an empty text is sent.
        Send(ConnectType::SAVE_DATA_MISSION, {{CSK_MISSION_ID_LIST, missions.GetPostServerData().value_or("")}});
    });
    AddRow("ミッション全削除", "すべてのミッションを初期化しました。", [this] {
        MissionDataManager::instance().DebugAllDelete();
        MissionDataManager::instance().Save();
        Send(ConnectType::DEBUG_INIT_MISSION);
    });
    // Nothing is changed locally in this row and the next; they just ask the server to add or
    // remove one.
    AddRow("ライフ1個追加", "ライフを1個追加しました。", [this] { Send(ConnectType::DEBUG_ADD_TICKET, {{"n", 1}}); });
    AddRow("ライフ1個消費", "ライフを1個消費しました。",
           [this] { Send(ConnectType::DEBUG_DELETE_TICKET, {{"n", 1}}); });
}

void DeveloperRows::AddProfileRows() {
    AddRow("icon change[today]", "アイコンを今日\n変更した状態にしました。",
           SetDaysAgo(SaveType::CHANGE_USER_ICON_DATE, 0));
    AddRow("icon change[yesterday]", "アイコンを昨日\n変更した状態にしました。",
           SetDaysAgo(SaveType::CHANGE_USER_ICON_DATE, 1));
    AddRow("name change[today]", "名前を今日\n変更した状態にしました。",
           SetDaysAgo(SaveType::CHANGE_USER_NAME_DATE, 0));
    AddRow("name change[yesterday]", "名前を昨日\n変更した状態にしました。",
           SetDaysAgo(SaveType::CHANGE_USER_NAME_DATE, 1));
}

void DeveloperRows::AddResetRows() {
    AddRow("ユーザーデータ初期化", RESTART, [] {
        // Wipes the whole store instead of single keys, and then closes the app so that it loads
        // its data afresh.
        Preferences::DeleteAll();  // every record lives there
        Application::Quit();
    });
    AddRow("リソース再取得", RESTART, [] {
        // Narrower than the row above: it deletes three stores by name and does not clear the
        // preferences as a whole.
        CollectionAssetBundleManager::instance().Delete();
        AssetBundleSaveData::instance().Delete();
        VersionDataMaster::instance().Delete();
        Application::Quit();
    });
}

void DeveloperRows::AddAdvertRows() {
    // The switch starts as the adverts are, so that it never says "on" while they are hidden.
    list.AddRow<OptionListSwitchContainer>(OptionCaption{"広告・DEV文字表示", DEV},
                                           !GlobalData::instance().devflgHideAd, ShowAdvertsAndLabels);
    AddRow("インターステンシル広告", "", Bind(this, &DeveloperRows::DebugShowInterstitial));
}

// Each row sets one flag back to false and saves at once, so that the step it guards counts as not
// yet done.
void DeveloperRows::AddFlagRows() {
    AddRow("タイトルお客様コード再表示", "再度、タイトルで\nお客様コードを表示します。",
           ClearFlag(SaveType::CUSTOMER_CODE_FLG));
    AddRow("1Pゲーム 初回確認フラグOFF", FLAG_OFF, ClearFlag(SaveType::FIRST_VIEW_MODE_1P));
    AddRow("VSゲーム 初回確認フラグOFF", FLAG_OFF, ClearFlag(SaveType::FIRST_VIEW_MODE_VS));
    AddRow("ミッション 開放フラグOFF", FLAG_OFF, ClearFlag(SaveType::OPEN_MISSION_FLG));
    AddRow("コレクション 開放フラグOFF", FLAG_OFF, ClearFlag(SaveType::OPEN_COLLECTION_FLG));
}

void DeveloperRows::AddRow(std::string_view text, std::string_view message, Action action) {
    // The message is attached behind the action and does not look at its outcome, so it is no
    // proof that a request succeeded. The text is copied into a string because a view might not
    // last until the press.
    if (!message.empty())
        action += Bind(&screen, &OptionController::ShowCommonMessageDialog, std::string(message), MESSAGE_WIDTH,
                       MESSAGE_HEIGHT);
    list.AddRow<OptionListOneButtonContainer>(OptionCaption{text, DEV}, std::move(action));
}

void DeveloperRows::Send(ConnectType type, const RequestForm& fields) {
    // Uses the kind of connection without a dialog, as the row shows its own message. The type is
    // set before the form fields, and both before connecting.
    ConnectJsonObject::CreateObject(screen.panelDialog, ConnectJsonObject::DIALOG_TYPE::NON_DIALOG)
        .Init(type)
        .SetTypeFormData(fields)
        .Connect(false);
}

Routine DeveloperRows::StartDebugAllGetDailyCollection() {
    CollectionDataManager& collection = CollectionDataManager::instanse();
    // Each picture gained is queued by its id, and the queue is what the upload below works from.
    for (const auto& picture : collection.DebugAllGetDailyCollection()) collection.QueueUpload(picture->collectionId);
    // Saved before the upload is awaited, so the new pictures are kept even if the upload breaks
    // off.
    collection.Save();
    co_await UploadPictures(ConnectJsonObject::CreateObject(screen.panelDialog));
}

Routine DeveloperRows::DebugShowInterstitial() {
    AdManagerReversi& adverts = AdManagerReversi::instance();
    co_await adverts.ReadyInterstitial();
    // Loading may end without an advert at hand, so it gets one more second. If there is still
    // none, the routine ends without showing anything.
    if (!adverts.IsReadyInterstitial()) co_await Seconds(1);
    if (adverts.IsReadyInterstitial()) co_await adverts.ShowInterstitial();
}

}  // namespace luminar
