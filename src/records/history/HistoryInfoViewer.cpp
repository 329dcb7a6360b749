#include "records/history/HistoryInfoViewer.h"

#include "base/Text.h"
#include "records/data/GameHistoryData.h"
#include "ui/screen/MessageField.h"

namespace luminar {
namespace {

constexpr SpriteParam SP_DECO{.name = "BG_upper_deco", .pos = {0, 92, 0}};
constexpr std::string_view LABEL_MSG_FORMAT = "最新{0}件の棋譜が確認できます。\n錠前をタップすることで\n{1}件まで保持することができます。";

}  // namespace

void HistoryInfoViewer::Init() {
    spDeco = CommonNGUISprite::Create(this, SP_DECO);
    spBg = CommonNGUISprite::Create(this, MessageField::SP_BG);
    spBgAdd = CommonNGUISprite::Create(this, MessageField::SP_BG_ADD);
    labelInfo = CommonNGUILabel::Create(this, MessageField::LABEL_DEFAULT_INFO_PRAM);
    labelInfo->SetText(Format(LABEL_MSG_FORMAT, GameHistoryData::SAVE_HISTORY_MAX, Constants::FAVORITE_COUNTER_MAX));
}

}  // namespace luminar
