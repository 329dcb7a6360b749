#include "base/BannedWords.h"
#include "base/StringWidthConverter.h"
#include "base/Text.h"
#include "server/WireText.h"
#include "server/api/Handlers.h"
#include "server/api/Icons.h"
#include "server/api/Profiles.h"
#include "server/http/Network.h"
#include "server/text/ShownText.h"
#include "server/text/WholeClusters.h"

namespace luminar::server {
namespace {

constexpr int LONGEST_DEVICE_MODEL = 64;
/// Shown in place of a name, or of a device's model, that nobody may be shown.
constexpr char STAND_IN_NAME[] = "プレイヤー";
constexpr int LAST_ICON_VERSION = 255;  // the icon request carries it in one byte

// Wrong transfer codes slow down whoever sends them, and nobody else. A few are free, as typing makes them; after that
// a device waits twice as long after each, and an address a second longer, and neither ever more than a minute.
// What makes guessing hopeless is the code's length, not these waits.
constexpr TimeSpan GUESS_MEMORY = TimeSpan::FromHours(1);
constexpr TimeSpan LONGEST_WAIT = TimeSpan::FromMinutes(1);
constexpr int FREE_GUESSES_PER_DEVICE = 3;
constexpr int FREE_GUESSES_PER_ADDRESS = 30;

/// 2, 4, 8 … seconds after the guesses past the free ones.
TimeSpan DeviceWait(int guesses) {
    const int past = guesses - FREE_GUESSES_PER_DEVICE;
    return past <= 0 ? TimeSpan{} : std::min(TimeSpan::FromSeconds(1 << std::min(past, 6)), LONGEST_WAIT);
}

/// 1, 2, 3 … seconds after the guesses past the free ones.
TimeSpan AddressWait(int guesses) {
    const int past = guesses - FREE_GUESSES_PER_ADDRESS;
    return past <= 0 ? TimeSpan{} : std::min(TimeSpan::FromSeconds(past), LONGEST_WAIT);
}

bool IsWaiting(const GuessTally& guesses, TimeSpan wait, DateTime now) {
    return guesses.count > 0 && now < guesses.latest + wait;
}

/// Upper case, with full-width Latin letters, digits and signs as their ASCII forms.
std::string Fold(std::string_view text) {
    using Width = StringWidthConverter;
    return ToUpper(Width::ConvertString(text, Width::KANA_TO_FULL));
}

/// What nobody may be shown as a name: text that looks blank, or holds a banned word however it is spelt or spaced.
bool IsUnfitName(const Call& call, std::string_view name) {
    return LooksBlank(name) || HasBannedWord(name, call.config.bannedWords, Reading::NAME);
}

/// The text tidied, or the stand-in when what is left is unfit, as a device's model must be where it stands in for a
/// name.
std::string ShowableName(const Call& call, std::string_view text, int longest) {
    std::string shown = CutWholeClusters(ToPlainText(text), longest);
    return IsUnfitName(call, shown) ? STAND_IN_NAME : shown;
}

/// While a name is rejected, or shown to friends only, the others are shown the model in its place. Cut to a name's
/// length, it may end inside a word and show a banned one that the whole model holds only as part of it.
std::string DeviceModel(const Call& call) {
    const std::string model = ShowableName(call, call.fields.OptionalText("device"), LONGEST_DEVICE_MODEL);
    return IsUnfitName(call, ModelAsName(model)) ? STAND_IN_NAME : model;
}

/// One address makes so many accounts in a while, and the next once the earliest of those is old enough.
void CountNewAccount(Call& call) {
    NewAccountTable& made = call.store.newAccounts;
    const std::string network = NetworkOf(call.request.remoteAddress);
    const TimeSpan window = TimeSpan::FromMinutes(call.config.accountWindowMinutes);
    made.ForgetBefore(call.now - window);
    if (const auto full = made.FindLatest(network, call.now - window, call.config.accountsPerAddress)) {
        throw TryLater{*full + window - call.now};
    }
    made.Add(network, call.now);
}

User Register(Call& call, const std::string& deviceHash) {
    CountNewAccount(call);
    UserTable& users = call.store.users;
    int friendCode = RandomFriendCode();
    while (users.FindByFriendCode(friendCode)) friendCode = RandomFriendCode();

    User user = users.Create(deviceHash, DeviceModel(call), friendCode);
    // The player has not chosen this name, so it is tidied rather than refused.
    user.name = ShowableName(call, call.fields.OptionalText("name"), LONGEST_NAME);
    user.lives = {.count = call.config.lifeRules.cap, .since = call.now};
    return user;
}

/// A code that was typed, with its account, which bears the name that was typed with it.
struct OfferedCode {
    std::string hash;
    IssuedCode issued;
    User account;
};

std::optional<OfferedCode> FindAccountToTransfer(Call& call) {
    std::string hash = Digest(Fold(Trim(call.fields.Text("code"))));
    std::optional<IssuedCode> issued = call.store.transfers.FindCode(hash);
    std::optional<User> account = issued ? call.store.users.Find(issued->user) : std::nullopt;
    if (!account || DisplayedName(*account) != call.fields.Text("name")) return std::nullopt;
    return OfferedCode{std::move(hash), std::move(*issued), std::move(*account)};
}

}  // namespace

// An account that has never booted was made for a request whose answer got lost. Once it has booted, the same
// device asking again has wiped its data and wants a new one.
void CreateUser(Call& call) {
    const std::string& deviceId = call.fields.Text("appid");
    Require(!deviceId.empty());
    const std::string deviceHash = Digest(deviceId);
    const std::optional<int> unused = call.store.users.FindNotBooted(deviceHash);
    call.user = unused ? *call.store.users.Find(*unused) : Register(call, deviceHash);
    call.issuedToken = call.secrets.Token(call.user);
    SendOwnProfile(call);
}

void ChangeName(Call& call) {
    User& user = call.user;
    const std::string& name = call.fields.Text("name");
    Require(!user.IsLocked(Lock::NAME), ResponseCode::BANNED_FOR_NAME);
    Require(!name.empty(), ResponseCode::NAME_EMPTY);
    Require(TextLength(name) <= LONGEST_NAME, ResponseCode::NAME_TOO_LONG);
    // A name that looks blank, reads otherwise than it is written, or reads as one rejected before, is refused as the
    // game knows to explain.
    Require(IsPlainText(name) && !IsUnfitName(call, name) &&
                std::ranges::none_of(call.store.rejectedNames.NamesOf(user.id),
                                     [&](const std::string& rejected) { return ReadAlike(rejected, name); }),
            ResponseCode::NAME_FORBIDDEN);
    if (name != user.name) {
        user.name = name;
        user.nameState = Moderation::APPROVED;
        ++user.nameVersion;
    }
    SendOwnProfile(call);
}

void ChangeIcon(Call& call) {
    User& user = call.user;
    const std::string& png = call.fields.Text("icon");
    Require(!user.IsLocked(Lock::ICON), ResponseCode::BANNED_FOR_ICON);
    Require(IsAcceptableIcon(AsBytes(png)), ResponseCode::BAD_ICON);
    if (png != call.store.users.FindIcon(user.id)) {
        call.store.users.SaveIcon(user.id, AsBytes(png));
        user.iconState = Moderation::APPROVED;
        user.iconVersion = user.iconVersion % LAST_ICON_VERSION + 1;
    }
    SendOwnProfile(call);
}

void GetTransferCode(Call& call) {
    const std::string code = call.secrets.TransferCode(call.user, call.store.transfers.CountSpentCodes(call.user.id));
    call.store.transfers.AddCode(Digest(code), call.user.id);
    call.answer["transcode"] = {{"code", code}, {"count", call.user.transferCount}};
}

// A code moves its account once, and the device that it moved the account to is given a code of its own. The account
// that the device had until now stays bound to it, so that a repeat of this request is still recognised and answered
// as the move was.
void TransferAccount(Call& call) {
    TransferTable& transfers = call.store.transfers;
    const std::string device = call.user.deviceHash;
    const std::string address = NetworkOf(call.request.remoteAddress);
    transfers.ForgetGuessesBefore(call.now - GUESS_MEMORY);
    // A device that has not guessed wrong itself is never held back by the others behind its address.
    if (const GuessTally own = transfers.TallyWrongGuesses(device); own.count > 0) {
        const GuessTally neighbours = transfers.TallyWrongGuesses(address);
        Require(!IsWaiting(own, DeviceWait(own.count), call.now) &&
                    !IsWaiting(neighbours, AddressWait(neighbours.count), call.now),
                ResponseCode::TOO_MANY_GUESSES);
    }

    const std::optional<OfferedCode> offered = FindAccountToTransfer(call);
    if (!offered) {
        for (const std::string& source : {device, address}) {
            transfers.AddWrongGuess(source, call.fields.Fingerprint(), call.now);
        }
        call.code = ResponseCode::WRONG_TRANSFER_CODE;
        return;
    }

    User& user = call.user = offered->account;
    RefuseIfBanned(call);
    // A device that holds the account already is answered as it was when the account came to it.
    if (user.deviceHash != device) {
        Require(!offered->issued.spent, ResponseCode::USED_TRANSFER_CODE);
        transfers.Spend(offered->hash);
        transfers.AddFormerDevice(user.id, user.deviceHash);
        user.deviceHash = device;
        ++user.transferCount;
        // A rejected name is shown as the model, which a repeat of this request must still match.
        if (user.nameState != Moderation::REJECTED) user.deviceModel = DeviceModel(call);
    }
    call.issuedToken = call.secrets.Token(user);
    SendOwnProfile(call);
    GetTransferCode(call);
}

void RefuseIfBanned(const Call& call) {
    Require(call.user.ban != Ban::CONDUCT, ResponseCode::BANNED);
    Require(call.user.ban != Ban::ICON, ResponseCode::BANNED_FOR_ICON);
    Require(call.user.ban != Ban::NAME, ResponseCode::BANNED_FOR_NAME);
}

}  // namespace luminar::server
