/*
 * Fills the profile card with its frame, name field, friend code and icon, and turns edits of the
 * name and taps on the icon into entry reports. The name field, the user data and `changeName` are
 * separate copies of the name. An accepted edit writes the field and `changeName`, then reports;
 * the user data is only read here. Whoever receives the report can therefore read the field, put
 * the old name back or bring the edit back.
 */
#include "title/menu/TitleSelectBoardProfileObject.h"

#include "base/Text.h"
#include "client/icons/GameUserIconObject.h"
#include "core/user/UserData.h"
#include "core/util/ReversiUtil.h"
#include "friends/data/FriendData.h"
#include "ui/view/Parts.h"
#include "ui/widgets/InputObject.h"

namespace luminar {

namespace {

constexpr SpriteParam SPRITES[]{
    {.name = "mode_select_data_field", .type = SpriteType::SLICED, .pos = {0, -20, 0}, .width = 540, .height = 180},
    {.name = "mode_select_green_line",
     .type = SpriteType::SLICED,
     .pivot = Pivot::LEFT,
     .pos = {-90, 35, 0},
     .width = 335},
    {.name = "mode_select_green_line",
     .type = SpriteType::SLICED,
     .pivot = Pivot::LEFT,
     .pos = {-90, -45, 0},
     .width = 335},
    {.name = "mode_select_text_name", .pos = {-45, 35, 0}},
    {.name = "mode_select_text_id", .pos = {-50, -45, 0}},
};

constexpr int INPUT_WIDTH = 320;
constexpr int INPUT_HEIGHT = 35;
constexpr Vec3 INPUT_OBJ_POS{80, -5, 0};
/// The pencil at the right end of the name's frame, which the text keeps clear of.
constexpr int PENCIL_WIDTH = 30;
constexpr Vec3 ICON_USER_POS{-178, -20, 0};
constexpr LabelParam LABEL_INPUT_PARAM{
    .size = 27, .effect = LabelEffect::NONE, .font = LabelFont::MONOSPACED, .spacingY = 0, .maxLineCount = 1};
constexpr LabelParam LABEL_FRIEND_CODE_PARAM{.pos = {80, -70, 0},
                                             .size = 27,
                                             .width = 280,
                                             .height = 30,
                                             .color = Color::FromBytes(140, 204, 133),
                                             .effect = LabelEffect::NONE,
                                             .font = LabelFont::MONOSPACED};

// Line breaks go first, so that they take up no width and a text of nothing but line breaks comes
// out empty, which the caller treats as no name.
std::string FitName(std::string_view typed) {
    // No character is narrower than 1, so the width holds the count of characters too.
    return ReversiUtil::CutToWidth(ReplaceAll(typed, "\n", ""), Constants::USER_NAME_SIZE_MAX);
}

}  // namespace

void TitleSelectBoardProfileObject::Init(BoardEntryAction onEntry) {
    onClickContainer = std::move(onEntry);
    for (const SpriteParam& sprite : SPRITES) sprites.emplace_back(CommonNGUISprite::Create(this, sprite));

    inputName = InputObject::Create(this, INPUT_WIDTH, INPUT_HEIGHT, LABEL_INPUT_PARAM,
                                    Bind(this, [this](const std::string&) { OnFinishInputName(); }))
                    .At(INPUT_OBJ_POS);
    inputName->SetImageBg("mode_select_name_button");
    // The text loses the pencil's 30 from its width and moves left by half of that: 290 wide at
    // -15, it still starts at -160 but ends at 130 instead of 160.
    inputName->labelInput->SetParam({.pos = Vec3{-PENCIL_WIDTH / 2, 0, 0}, .width = INPUT_WIDTH - PENCIL_WIDTH});
    // Length is settled by `FitName` once editing finishes, because it goes by width and not by a
    // number of characters.
    inputName->SetParam({.characterLimit = 0});
    ResetInputName();

    const UserInfoData& user = UserData::instance().userInfoData;
    // The code is converted for display once; unlike the name and the icon, it has no method here
    // that renews it.
    labelFriendCode =
        CommonNGUILabel::Create(this, LABEL_FRIEND_CODE_PARAM, FriendData::ConvertViewCode(user.friendCode));
    iconUser = GameUserIconObject::Create(this, user.userId, IconType::PLAYER).At(ICON_USER_POS);
    iconUser->SetClickAction(Bind(this, [this](const std::string&) { Report(BoardProfileType::ICON_CHANGE); }));
    // Comes last, since it passes through parts that must all have been created.
    SetDepth(0);
}

int TitleSelectBoardProfileObject::SetDepth(int depth) {
    return ChainDepth(depth, sprites, inputName, labelFriendCode, iconUser);
}

void TitleSelectBoardProfileObject::SetHitEnable(bool enabled) {
    inputName->SetHitEnable(enabled);
    iconUser->SetClickActionEnable(enabled);
}

std::string TitleSelectBoardProfileObject::GetInputName() const {
    return inputName->value();
}

void TitleSelectBoardProfileObject::SetInputName(std::string_view name) {
    inputName->SetValue(name);
}

void TitleSelectBoardProfileObject::ResetInputName() {
    SetInputName(UserData::instance().userInfoData.GetUserName(GameMode::ALL));
}

// `changeName` is set by an accepted edit and not cleared by `ResetInputName`, so the edit can be
// brought back after a reset. Before the first accepted edit this does nothing.
void TitleSelectBoardProfileObject::UpdataInputName() {
    if (changeName) SetInputName(*changeName);
}

void TitleSelectBoardProfileObject::UpdateUserIcon() {
    iconUser->SetIcon();
}

InputObject& TitleSelectBoardProfileObject::GetInputNameObject() const {
    return inputName;
}

// An empty result restores the present name and reports nothing. Otherwise the field and
// `changeName` are both set before the report, so that its receiver already finds the fitted name
// in either. A name equal to the present one is reported too.
void TitleSelectBoardProfileObject::OnFinishInputName() {
    const std::string name = FitName(inputName->value());
    if (name.empty()) return ResetInputName();
    SetInputName(name);
    changeName = name;
    Report(BoardProfileType::NAME_CHANGE);
}

void TitleSelectBoardProfileObject::Report(BoardProfileType entry) const {
    onClickContainer(BoardType::PROFILE, static_cast<int>(entry));
}

}  // namespace luminar
