/*
 * Builds a round button from a base, a glow, two text sprites and an icon, and picks their
 * pictures from a table by Type. The parameterless Init creates the sprites, and the longer one
 * then fills them in.
 */
#include "ui/buttons/CommonNGUIButtonCircle.h"

#include <array>
#include <string>

#include "base/Numbers.h"

namespace luminar {

namespace {

constexpr Vec3 SP_TEXT_JP_POS{0, 56, 0};
constexpr Vec3 SP_TEXT_EN_POS{0, -48, 0};
constexpr Vec3 SP_ADD_POS{0, 6, 0};

struct Face {
    std::string_view textStem;
    std::string_view icon;
};

// Indexed by Type, so the rows must keep the order of the enum: CHECK is 2 and takes the log text
// with the check icon.
constexpr std::array FACES{
    Face{},
    Face{"circle_button_text_back", "circle_button_icon_back_add"},
    Face{"circle_button_text_log", "circle_button_icon_check_add"},
    Face{"circle_button_text_retry", "circle_button_icon_retry_add"},
    Face{"circle_button_text_next", "circle_button_icon_next_add"},
    Face{"circle_button_text_select_level", "circle_button_icon_select_level_add"},
    Face{"circle_button_text_back", "circle_button_icon_back_add"},
    Face{"circle_button_text_leave", "circle_button_icon_back_add"},
};

}  // namespace

void CommonNGUIButtonCircle::Init() {
    CommonNGUIButtonBase::Init();
    SetBgImage("circle_button_base");
    SetEffectImage("start_button_add");
    spEffect->At({0, 4, 0}).Scaled(5);
    spTextJp = AddSprite({.atlas = "Button", .pos = SP_TEXT_JP_POS});
    spTextEn = AddSprite({.atlas = "Button", .pos = SP_TEXT_EN_POS});
    spIconAdd = AddSprite({.atlas = "ButtonAdd", .pos = SP_ADD_POS});
    SetDepth(0);
}

void CommonNGUIButtonCircle::Init(Type type, SeType sound, Vec3 pos, Action onClick) {
    // Must come first, since SetText writes to the sprites created here.
    Init();
    SetText(type);
    SetSeType(sound);
    SetPosition(pos);
    SetClickAction(std::move(onClick));
}

void CommonNGUIButtonCircle::SetText(Type type) {
    // NONE leaves the present pictures as they are.
    if (type == Type::NONE) return;
    const Face& face = FACES.at(ToInt(type));
    // Both languages share a stem: RETRY gives "circle_button_text_retry_jp" and
    // "circle_button_text_retry_en".
    spTextJp->SetImage(std::string(face.textStem) + "_jp");
    spTextEn->SetImage(std::string(face.textStem) + "_en");
    spIconAdd->SetImage(face.icon);
}

}  // namespace luminar
