/*
 * Holds the steps shared by the flows that set a name or an icon: picking a file, checking it,
 * uploading it, and showing the transfer data. PickIcon and CheckIcon answer with the same type,
 * either bytes or a text for the player, so callers can treat a failure of either alike. A failed
 * request is left in `connect().errorFlg`, which the caller has to read after awaiting.
 */
#include "title/profile/ProfileFlow.h"

#include "client/ConnectJsonObject.h"
#include "client/ErrorText.h"
#include "client/icons/UserIconCache.h"
#include "core/device/DialogPlugin.h"
#include "core/user/UserData.h"
#include "title/menu/TitleSelectBoardProfileObject.h"
#include "title/transfer/InheritConfirmDialog.h"

namespace luminar {
namespace {

constexpr char PICKER_CANCELLED[] =
    "画像の選択が行えない場合には\niPhoneの設定をご確認ください。\n\n"
    "[設定]→[プライバシー]→\n[写真]から「REVERSI」の\n設定をオンにしてください。";

// A cancelled pick is answered before the path is looked at. Whatever keeps the file from being
// read, the player gets one fixed text in place of the file error.
Result<Bytes> ReadPickedIcon(const Path& filePath, bool cancelled) {
    if (cancelled) return Failure{PICKER_CANCELLED};
    Result<Bytes> file = ReadFile(filePath, UserIconCache::ICON_BYTES_MAX);
    if (!file) return Failure{"キャンセルしました。"};
    return file;
}

}  // namespace

void ProfileFlow::PickIcon(Callback<PickedIcon> onAnswer) {
    DialogPlugin::instance().ShowFileSelectDialog(
        [onAnswer](const Path& filePath, bool cancelled) { onAnswer(ReadPickedIcon(filePath, cancelled)); });
}

ProfileFlow::PickedIcon ProfileFlow::CheckIcon(Bytes iconBytes) {
    // The texture is made only to see whether the bytes give a picture; it is dropped, and the
    // bytes themselves are passed on.
    if (!UserIconCache::CreateTexture(iconBytes)) return Failure{ErrorText(ResponseCode::ERROR_ICON)};
    return iconBytes;
}

Routine ProfileFlow::ConnectChangeUserIcon(Bytes iconBytes) {
    co_await EnsureDimmed();
    co_await connect().Init(ConnectType::CHNAGE_ICON).SetTypeFormData(CSK_ICON, iconBytes).ConnectBinary();
    // On failure the cache and the card keep the old icon.
    if (connect().errorFlg) co_return;

    const UserInfoData& player = UserData::instance().userInfoData;
    // The bytes just sent are stored as the player's icon, marked NONE_CHECK, before the card is
    // told to update.
    UserIconCache::instance().SetCache(player.userId, player.iconVer, UserIconState::NONE_CHECK, iconBytes);
    host.profileCard().UpdateUserIcon();
}

void ProfileFlow::TellNameError(State next) {
    if (connect().responseCode != ResponseCode::ERROR_NAME_NG) return TellError(next);
    host.Tell("禁止文字が含まれています。", next);
}

void ProfileFlow::Init() {
    dialogInheritConfirm = CreateDialog<InheritConfirmDialog>();
}

void ProfileFlow::ShowTransferData(Action onClosed) {
    // Set anew each time, since every caller brings its own `onClosed`.
    dialogInheritConfirm->SetClickActionBack(Bind(this, &ProfileFlow::CloseTransferData, std::move(onClosed)));
    Open(dialogInheritConfirm);
}

Routine ProfileFlow::CloseTransferData(Action onClosed) {
    // The closing comes first, so a state that `onClosed` enters follows WAIT and is not replaced
    // by it.
    co_await Close(dialogInheritConfirm, State::WAIT);
    onClosed();
}

}  // namespace luminar
