/*
 * Offers two ways to pick a user for a friend request: typing his code, or touching the icon of a
 * recent opponent. Both report to the caller through actions; no search is made here. `Init` lays
 * out the input and one icon for each saved opponent, with empty name labels. `SetdateList` fills
 * in the names from the cached profiles and can be called again when more of them have arrived.
 */
#include "friends/dialogs/FriendSearchDialog.h"

#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "core/util/ReversiUtil.h"
#include "online/data/GameBattleSaveData.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 700;
constexpr Vec3 BUTTON_CLOSE_POS{256, 290, 0};
constexpr SpriteParam SP_LINE{.name = "window_title_line", .type = SpriteType::SLICED, .pos = {0, 70, 0}, .width = 480};

constexpr LabelParam LABEL_SEARCH_PARAM{.text = "友達申請するプレイヤーを\nIDで検索します",
                                        .pivot = Pivot::TOP,
                                        .pos = {0, 260, 0},
                                        .width = 580,
                                        .height = 105};
constexpr SpriteParam SP_INPUT_BG{
    .name = "daily_base", .type = SpriteType::SLICED, .pos = {-60, 133, 0}, .width = 314, .height = 55};
constexpr Vec3 INPUT_POS{-60, 132, 0};
// The field behind is 314 wide, which leaves 7 on either side. The two are placed separately and
// have to be moved together.
constexpr int INPUT_WIDTH = 300;
constexpr int INPUT_HEIGHT = 35;
constexpr Vec3 BUTTON_SEARCH_POS{170, 130, 0};
// Before scaling: at 0.8 the button is 128 wide and reaches from 106 to 234, clear of the input
// field, which ends at 97.
constexpr int BUTTON_SEARCH_WIDTH = 160;
constexpr float BUTTON_SEARCH_SCALE = 0.8f;

constexpr LabelParam LABEL_BATTLE_USER_PARAM{.text = "最近対戦したプレイヤーに\n友達申請します",
                                             .pivot = Pivot::TOP,
                                             .pos = {0, 30, 0},
                                             .width = 580,
                                             .height = 70};
// The first icon of the grid. Five columns 105 apart run from -210 to 210, so a full row is
// centred in the dialog.
constexpr Vec3 ICON_BATTLE_USER_POS{-210, -90, 0};
constexpr int ICON_BATTLE_USER_OFFSET_X = 105;
constexpr int ICON_BATTLE_USER_OFFSET_Y = -120;
constexpr int ICONS_PER_ROW = 5;
constexpr float ICON_SCALE = 0.7f;
// At 92 by 110 the plates leave 13 between columns and 10 between rows.
constexpr SpriteParam SP_NAME_BG{.name = "daily_base", .type = SpriteType::SLICED, .width = 92, .height = 110};
constexpr Vec3 SP_NAME_BG_OFFSET{0, -20, 0};
/// One line: a name of wide letters is drawn smaller rather than broken in two.
constexpr LabelParam LABEL_NAME_PARAM{.size = 16,
                                      .width = 74,
                                      .height = 20,
                                      .color = Constants::COLOR_COMMON_NUM_WHITE,
                                      .spacingY = 0,
                                      .maxLineCount = 1};
// The plate reaches from 35 above the icon's centre to 75 below it, so the name lies in its lower
// part.
constexpr Vec3 LABEL_NAME_OFFSET{0, -58, 0};

/// In half-width characters: the longest name that is shown whole, and what is kept of a longer one.
constexpr int NAME_WIDTH_MAX = 10;
constexpr int CUT_NAME_WIDTH = 8;

}  // namespace

void FriendSearchDialog::Init(Action onClose, InputObject::OnText onSearch,
                              const GameUserIconObject::UserAction& onBattleUser) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    AddCloseButton(BUTTON_CLOSE_POS, std::move(onClose));
    AddLabel("search", LABEL_SEARCH_PARAM);
    CreateInput(std::move(onSearch));
    AddSprite("line", SP_LINE);
    AddLabel("battle_user", LABEL_BATTLE_USER_PARAM);
    // The saved list is read once, here; later battles do not show in a dialog that is already
    // built.
    for (const auto& userId :
         GameBattleSaveData::instance().GetParam(GameBattleSaveData::ParamType::BATTLE_USER_ID_LIST))
        AddOpponent(userId).SetClickAction(onBattleUser);
    SetDepth(0);
}

void FriendSearchDialog::CreateInput(InputObject::OnText search) {
    // Kept as a member because both the input's submit and the button use it, through
    // `OnClickSearch`.
    onSearch = std::move(search);
    AddSprite("input_bg", SP_INPUT_BG);
    const auto onSubmit = Bind(this, &FriendSearchDialog::OnClickSearch);
    objInput = AddView(InputObject::Create(this, INPUT_WIDTH, INPUT_HEIGHT, LabelParam{}, onSubmit).At(INPUT_POS));
    // The limit counts the bare digits, without the spaces that `FriendData::ConvertViewCode` puts
    // in for display.
    objInput->SetParam({.characterLimit = CODE_LENGTH, .keyboardType = InputParam::KeyboardType::NUMBER_PAD});
    objInput->SetDialogStyle();

    // Submitting hands over the text, but a click on the button does not, so the value is read
    // from the field at that moment.
    const auto onClick = Bind(this, [this] { OnClickSearch(std::string(objInput->value())); });
    CommonNGUIButton& buttonSearch = AddButton("search", TextIndex::SEND, BUTTON_SEARCH_POS, onClick);
    buttonSearch.SetSize(BUTTON_SEARCH_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT);
    buttonSearch.SetScale(BUTTON_SEARCH_SCALE);
}

void FriendSearchDialog::OnClickSearch(const std::string& friendCode) {
    // An empty action is allowed and makes the search do nothing. The text goes on as it is, even
    // when it is empty or shorter than a full code.
    if (onSearch) onSearch(friendCode);
}

GameUserIconObject& FriendSearchDialog::AddOpponent(const std::string& userId) {
    // The opponents added so far give the next cell, so this must be worked out before the new one
    // is stored. With six present, the seventh gets column 1 and row 1, at (-105, -210).
    const int column = Count(opponents) % ICONS_PER_ROW;
    const int row = Count(opponents) / ICONS_PER_ROW;
    const Vec3 pos =
        ICON_BATTLE_USER_POS + Vec3(column * ICON_BATTLE_USER_OFFSET_X, row * ICON_BATTLE_USER_OFFSET_Y, 0);

    // Added before the icon and the name, which lie on it. The user id in the name tells one
    // opponent's parts from another's.
    AddSprite("name_bg" + userId, SP_NAME_BG).At(pos + SP_NAME_BG_OFFSET);
    GameUserIconObject& icon = GameUserIconObject::Create(this, userId, IconType::PLAYER).At(pos).Scaled(ICON_SCALE);
    // Icon and label are stored as a pair, so that `SetdateList` can find the label for a user by
    // the id his icon holds.
    opponents.push_back({AddView(icon), AddLabel("name" + userId, LABEL_NAME_PARAM).At(pos + LABEL_NAME_OFFSET)});
    return icon;
}

void FriendSearchDialog::SetdateList() {
    for (const auto& [icon, labelName] : opponents) {
        // An opponent whose profile is not cached keeps his label as it is; a later call can still
        // fill it.
        if (const auto profile = GlobalData::instance().GetUserInfo(icon->userId()))
            labelName->SetText(
                ReversiUtil::ShortenText(profile->GetUserName(GameMode::ALL), NAME_WIDTH_MAX, CUT_NAME_WIDTH));
    }
}

// The field and the icons too: a second choice made while the dialog fades would start a second search.
void FriendSearchDialog::SetClickActionEnableAll(bool enabled) {
    CommonNGUIDialog::SetClickActionEnableAll(enabled);
    objInput->SetHitEnable(enabled);
    // The icons carry their own click actions, so each one has to be switched by itself.
    for (const Opponent& opponent : opponents) opponent.icon->SetClickActionEnable(enabled);
}

}  // namespace luminar
