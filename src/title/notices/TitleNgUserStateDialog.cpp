/*
 * Builds the refusal notice with one confirm button and swaps its message to suit an icon or a
 * name. Init leaves the message without text, so SetType has to come before the dialog is opened.
 */
#include "title/notices/TitleNgUserStateDialog.h"

namespace luminar {
namespace {

constexpr char ICON_MESSAGE[] =
    "アイコン（プロフィール画像）に\n問題のある画像が使用されているため\nアイコンの公開が停止されました。\n\n"
    "「マイデータ」より\nアイコンの変更をお願いします。";
constexpr char NAME_MESSAGE[] =
    "使用できない文字が検出されたため\n"
    "ユーザ名が変更されました。\n\n"
    "「マイデータ」より\n"
    "ユーザ名の変更をお願いします。";

}  // namespace

void TitleNgUserStateDialog::Init() {
    InitWindow(640, 500, LabelParam{.pos = {0, 50, 0}});
    AddButton("confirm", TextIndex::CHECK, {0, -130, 0});
    SetDepth(0);
}

void TitleNgUserStateDialog::SetType(Type type) {
    SetMessage(type == Type::ICON ? ICON_MESSAGE : NAME_MESSAGE);
}

}  // namespace luminar
