/*
 * Builds the parts of a user's card once in Init, then refits the same dialog to each user through
 * SetData. The type given to SetData picks the message, the action's caption and whether the block
 * button shows, and FRIEND also brings the taller layout with the record section. Init leaves the
 * heights unset, so SetData has to run before the dialog has its proper look.
 */
#include "friends/dialogs/FriendUserInfoDialog.h"

#include "base/Numbers.h"
#include "core/util/Util.h"
#include "friends/data/FriendDataManager.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr LabelParam LABEL_MSG_PARAM{.pivot = Pivot::TOP, .width = 500, .height = 35};
constexpr float BUTTON_CLOSE_X = 256;
constexpr float BUTTON_BLOCK_X = 130;
constexpr UserCard::Layout CARD_LAYOUT{.field = "window_message_field_rounded_corner",
                                       .textPivot = Pivot::CENTER,
                                       .textX = 80,
                                       .textDrop = 5,
                                       .textWidth = 286};

// The values that differ between the card with a record and the one without. SetViewRecord applies
// them together, so a part added to both layouts needs its height here and a line there.
struct Layout {
    int height;
    float closeY;
    float msgY;
    float cardY;
    float buttonY;
};
constexpr Layout NORMAL_LAYOUT{.height = 480, .closeY = 180, .msgY = 150, .cardY = 10, .buttonY = -130};
constexpr Layout RECORD_LAYOUT{.height = 600, .closeY = 240, .msgY = 210, .cardY = 90, .buttonY = -200};

// SetData indexes WORDINGS with the number of the Type, so a new enumerator needs an entry at the
// same position, or the lookup goes past the end.
struct Wording {
    std::string_view message;
    TextIndex action;
};
/// By `Type`.
constexpr Wording WORDINGS[]{
    {"友達ではないプレイヤーです", TextIndex::REQUEST},
    {"友達になっているプレイヤーです", TextIndex::RELEASE},
    {"ブロック中のプレイヤーです", TextIndex::RELEASE},
    {"申請中のプレイヤーです", TextIndex::REQUEST_CANCEL},
};

constexpr SpriteParam SP_LINE{
    .name = "window_title_line", .type = SpriteType::SLICED, .pos = {0, -20, 0}, .width = 480};
constexpr LabelParam LABEL_RECORD_PARAM{.text = "友達対戦の戦績", .pos = {0, -50, 0}, .width = 500, .height = 35};

/// A number ends at `x`, where its unit begins.
struct Total {
    // Names both the number label and the unit label. FillRecord looks the numbers up by the same
    // words, so a key changed here must change there too.
    std::string_view key;
    std::string_view unit;
    float x;
};
// The columns stand 125 apart: -165, -40, 85, 210.
constexpr Total TOTALS[]{{"battle", "戦", -165}, {"win", "勝", -40}, {"lose", "敗", 85}, {"draw", "分", 210}};
constexpr NumberParam NUMBER_PARAM{
    .pivot = Pivot::BOTTOM_RIGHT, .pos = {0, -130, 0}, .scale = 0.9f, .color = Constants::COLOR_COMMON_DIALOG_TEXT};
constexpr LabelParam LABEL_UNIT_PARAM{.pivot = Pivot::LEFT, .pos = {0, -115, 0}, .width = 35, .height = 35};
constexpr int TOTAL_MAX = 999;

}  // namespace

void FriendUserInfoDialog::Init(Callback<Type> onAction, Action onBlock, Action onClose) {
    InitWindow(DIALOG_WIDTH, NORMAL_LAYOUT.height);
    card = AddView(UserCard::Create(this, CARD_LAYOUT));
    labelMsg = AddLabel("msg", LABEL_MSG_PARAM);
    buttonClose = AddCloseButton({BUTTON_CLOSE_X, 0, 0}, std::move(onClose));
    // The type is read when the button is tapped, not when it is made, so this one handler reports
    // whatever SetData stored last.
    buttonAction = AddButton("action", TextIndex::REQUEST, Vec3{}, Bind(this, [this, onAction] { onAction(type); }));
    buttonBlock = AddButton("block", TextIndex::BLOCK, {BUTTON_BLOCK_X, 0, 0}, std::move(onBlock));
    CreateRecord();
    SetDepth(0);
}

void FriendUserInfoDialog::CreateRecord() {
    recordParts.emplace_back(AddSprite("line", SP_LINE));
    recordParts.emplace_back(AddLabel("record", LABEL_RECORD_PARAM));
    for (const auto& [key, unit, x] : TOTALS) {
        recordParts.emplace_back(AddNumlabel(key, NUMBER_PARAM))->SetX(x);
        recordParts.emplace_back(AddLabel(key, LABEL_UNIT_PARAM, unit))->SetX(x);
    }
}

void FriendUserInfoDialog::SetData(Type cardType, const UserSummary& user) {
    type = cardType;
    card->SetUser(user);
    labelMsg->SetText(WORDINGS[ToInt(type)].message);
    buttonAction->SetText(WORDINGS[ToInt(type)].action);
    // A stranger's card has two buttons, at -130 and 130; on the others the action stands alone in
    // the middle.
    buttonAction->SetX(type == Type::NONE ? -BUTTON_BLOCK_X : 0);
    buttonBlock->SetActive(type == Type::NONE);
    SetViewRecord(type == Type::FRIEND);
    FillRecord(user.userId);
}

void FriendUserInfoDialog::SetViewRecord(bool veiwFlg) {
    const Layout& layout = veiwFlg ? RECORD_LAYOUT : NORMAL_LAYOUT;
    SetActiveAll(veiwFlg, recordParts);
    SetSize(DIALOG_WIDTH, layout.height);
    buttonClose->SetY(layout.closeY);
    labelMsg->SetY(layout.msgY);
    card->SetY(layout.cardY);
    buttonAction->SetY(layout.buttonY);
    buttonBlock->SetY(layout.buttonY);
}

// Sums the user's games over all the kinds of record in his entry. Without an entry the loop is
// skipped and the starting values are shown. It also runs for users who are not friends, whose
// labels SetViewRecord has just hidden.
void FriendUserInfoDialog::FillRecord(std::string_view userId) {
    FriendData::FriendRecordData sum;
    if (const auto entry = FriendDataManager::instance().GetFrinedData(userId)) {
        for (const auto& [kind, record] : entry->dicFriendRecordData) {
            sum.winNum = Util::AddValueWithCap(sum.winNum, record.winNum, TOTAL_MAX);
            sum.loseNum = Util::AddValueWithCap(sum.loseNum, record.loseNum, TOTAL_MAX);
            sum.drawNum = Util::AddValueWithCap(sum.drawNum, record.drawNum, TOTAL_MAX);
        }
    }
    // The total is made of sums already capped, and can still exceed the limit: 600 wins and 500
    // losses make 1100, which is capped to 999.
    GetNumlabel("battle")->SetValue(Util::CapValue(sum.winNum + sum.loseNum + sum.drawNum, TOTAL_MAX));
    GetNumlabel("win")->SetValue(sum.winNum);
    GetNumlabel("lose")->SetValue(sum.loseNum);
    GetNumlabel("draw")->SetValue(sum.drawNum);
}

}  // namespace luminar
