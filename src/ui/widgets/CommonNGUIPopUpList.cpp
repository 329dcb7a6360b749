/*
 * Builds a button with a plate of choices hanging from it, either as sprites or as labels, and
 * folds the plate in and out. Both Init overloads make the button, then the plate, the choices and
 * the highlight, and end folded without reporting anything. Taps change `flgSelectView` or
 * `selected` and then call SetSelectView, which lays out the parts from those two fields. The
 * callback runs from there, at the start of each fold that a tap causes.
 */
#include "ui/widgets/CommonNGUIPopUpList.h"

#include "base/Numbers.h"
#include "core/Constants.h"
#include "platform/input/HitBox.h"

namespace luminar {

namespace {

constexpr float ANIME_TIME = 0.3f;
// Flat in height only; as the plates have their pivot at the top, they fold up towards their top
// edge.
constexpr Vec3 SELECT_BG_CLOSE_SCALE{1, 0, 1};

struct Layout {
    /// Of the first choice.
    float baseY;
    // The distance from one choice to the next. The third sprite choice lies at -76 - 2 * 80 =
    // -236.
    int offsetY;
    /// Where the choices gather when the list is folded.
    Vec3 closePos;
    // How far below its choice's position the highlight goes. The labels hang from their top edge
    // but the highlight is placed by its centre, so it has to sit lower there.
    float highlightDrop;
};
constexpr Layout SP_LAYOUT{.baseY = -76, .offsetY = 80, .closePos = {0, -36, 0}, .highlightDrop = 0};
constexpr Layout LABEL_LAYOUT{.baseY = -28, .offsetY = 36, .closePos = {0, -12, 0}, .highlightDrop = 14};

constexpr int FONT_SIZE = 28;
constexpr int LABEL_WIDHT = 440;
constexpr int LABEL_HEIGHT = 32;
constexpr int LABEL_FACE_HEIGHT = 50;
constexpr LabelParam LABEL_SELECT_PARAM{.pivot = Pivot::TOP,
                                        .size = FONT_SIZE,
                                        .width = LABEL_WIDHT,
                                        .height = LABEL_HEIGHT,
                                        .color = Constants::COLOR_COMMON_DIALOG_TEXT,
                                        .effect = LabelEffect::NONE};

constexpr SpriteParam SP_PLATE{.atlas = "Button",
                               .name = "bottom_button_base",
                               .type = SpriteType::SLICED,
                               .pivot = Pivot::TOP,
                               .pos = {0, 8, 0},
                               .width = CommonNGUIButton::DEFAULT_WIDTH};
constexpr SpriteParam SP_HIGHLIGHT{
    .atlas = "Button", .name = "bottom_button_frame", .type = SpriteType::SLICED, .width = 186, .height = 70};
constexpr SpriteParam LABEL_PLATE{.name = "daily_base_clear",
                                  .type = SpriteType::SLICED,
                                  .pivot = Pivot::TOP,
                                  .pos = {0, -18, 0},
                                  .width = LABEL_WIDHT};
constexpr SpriteParam LABEL_HIGHLIGHT{
    .name = "common_frame_simple", .type = SpriteType::SLICED, .width = LABEL_WIDHT, .height = LABEL_HEIGHT};

}  // namespace

int CommonNGUIPopUpList::GetSelectBgHeight(int cnt) {
    // Three choices give 280. The rows are 80 high and the first is centred at -76, so of the
    // extra 40, 36 lie above the first row and 4 below the last.
    return cnt * SP_LAYOUT.offsetY + 40;
}

void CommonNGUIPopUpList::Init(std::vector<TextIndex> texts, Callback<int> action, int index) {
    // Set before the calls below, which choose the list and the layout by it.
    type = TYPE::SPRITE;
    textIndexs = std::move(texts);
    InitButton(std::move(action), index);
    ShowChoiceOnButton();

    spSelectBg = CommonNGUISprite::Create(button, SP_PLATE);
    // Replaces the picture's own height, which Create used because SP_PLATE gives only a width.
    spSelectBg->SetHeight(GetSelectBgHeight(Count(textIndexs)));
    for (const TextIndex text : textIndexs) {
        AddChoice(CommonNGUISprite::Create(spSelectBg, {.atlas = "Button", .name = TextSpriteName(text)}),
                  {CommonNGUIButton::DEFAULT_WIDTH, SP_LAYOUT.offsetY});
    }
    spHighLight = CommonNGUISprite::Create(spSelectBg, SP_HIGHLIGHT);
    // Only now, because the depth chain runs through the plate, the choices, the highlight and the
    // button.
    SetDepth(0);
    SetSelectView(false, false);
}

void CommonNGUIPopUpList::Init(std::vector<std::string> texts, Callback<int> action, int index) {
    type = TYPE::LABEL;
    labelIndexs = std::move(texts);
    InitButton(std::move(action), index);
    button->SetBgAtlas("UI", "daily_base");
    button->SetFrameAtlas("UI", "input_field_frame");
    button->SetActiveDeco(false);
    button->SetSize(LABEL_WIDHT, LABEL_HEIGHT);
    // The face is drawn 50 high, although the button is given a height of 32.
    button->GetBgSp().SetImageSize(LABEL_WIDHT, LABEL_FACE_HEIGHT);
    button->GetFrameSp().SetImageSize(LABEL_WIDHT, LABEL_FACE_HEIGHT);
    ShowChoiceOnButton();
    button->SetTextParam({.color = Constants::COLOR_COMMON_NUM_WHITE});

    spSelectBg = CommonNGUISprite::Create(button, LABEL_PLATE);
    // Two rows more than there are choices: three choices give 5 * 32 = 160.
    spSelectBg->SetHeight((Count(labelIndexs) + 2) * LABEL_HEIGHT);
    for (const std::string& text : labelIndexs) {
        AddChoice(CommonNGUILabel::Create(spSelectBg, LABEL_SELECT_PARAM, text), {LABEL_WIDHT, LABEL_HEIGHT});
        // The label hangs from its top edge, and so must its touch area.
        selects.back()->node().Get<HitBox>()->centre.y = -LABEL_HEIGHT / 2;
    }
    spHighLight = CommonNGUISprite::Create(spSelectBg, LABEL_HIGHLIGHT);
    SetDepth(0);
    SetSelectView(false, false);
}

void CommonNGUIPopUpList::InitButton(Callback<int> action, int index) {
    onSelect = std::move(action);
    // Must be a valid index into the list, which therefore cannot be empty: ShowChoiceOnButton
    // looks it up with at(), which throws otherwise.
    selected = index;
    button = CommonNGUIButton::Create(this);
    button->SetContinuClick(true);
    button->SetClickAction(Bind(this, &CommonNGUIPopUpList::OnClickButton));
}

void CommonNGUIPopUpList::AddChoice(ViewBase& choice, Vec2 hitSize) {
    // The count is taken before the choice is added, so the first choice reports 0, the second 1,
    // and so on.
    choice.MakeTouchable(hitSize, Bind(this, &CommonNGUIPopUpList::OnClickSelect, Count(selects)));
    selects.emplace_back(choice);
}

void CommonNGUIPopUpList::ShowChoiceOnButton() {
    if (type == TYPE::SPRITE) {
        button->SetText(textIndexs.at(selected));
    } else {
        button->SetText(labelIndexs.at(selected), FONT_SIZE);
    }
}

void CommonNGUIPopUpList::OnClickButton() {
    // A second tap on the button folds the list and reports the present choice again, even though
    // it has not changed.
    flgSelectView = !flgSelectView;
    SetSelectView(true, true);
}

void CommonNGUIPopUpList::OnClickSelect(int index) {
    // Stored before SetSelectView, which moves the highlight to this index and passes it to the
    // callback.
    selected = index;
    ShowChoiceOnButton();
    flgSelectView = false;
    SetSelectView(true, true);
}

void CommonNGUIPopUpList::SetSelectView(bool flgAnimation, bool withAction) {
    const Layout& layout = type == TYPE::SPRITE ? SP_LAYOUT : LABEL_LAYOUT;
    const auto place = [&](ViewBase& part, int index, float drop) {
        // Unfolded, each part gets its own row; folded, they all share one place, and `drop` does
        // not count.
        const Vec3 pos = flgSelectView ? Vec3(0, layout.baseY - layout.offsetY * index - drop, 0) : layout.closePos;
        if (flgAnimation) {
            MyTween::Add(part, ANIME_TIME).Move(pos);
        } else {
            part.SetPosition(pos);
        }
    };
    for (int i = 0; i < Count(selects); ++i) place(selects[i], i, 0);
    place(spHighLight, selected, layout.highlightDrop);

    // The choices and the highlight lie on the plate, and come and go with it.
    const Vec3 scale = flgSelectView ? Vec3(1) : SELECT_BG_CLOSE_SCALE;
    // While folding, the plate must stay active for the tween to be seen; the step after the tween
    // switches it off.
    spSelectBg->SetActive(flgSelectView || flgAnimation);
    if (flgAnimation) {
        MyTween::Restart(spSelectBg, ANIME_TIME)
            .Scale(scale)
            .Then(Bind(spSelectBg.get(), &ViewBase::SetActive, flgSelectView));
    } else {
        spSelectBg->SetScale(scale);
    }

    // Last, so the callback finds the new choice in indexSelect(). It does not wait for the
    // folding to end.
    if (withAction && !flgSelectView) onSelect(selected);
}

}  // namespace luminar
