/*
 * Holds the stamps in one constant table and finds them by type. A row's position doubles as its
 * `viewIndex`, so the order of the rows is part of the data.
 */
#include "matchview/data/StampDataManager.h"

#include <algorithm>

namespace luminar {

namespace {

// Inserting or moving a row changes the `viewIndex` of the rows after it. Rows that give no
// caption keep the empty default, as the three buttons at the top and the animals at the end do.
// Types must be unique, since a search stops at the first match.
constexpr StampData STAMPS[] = {
    {StampType::ON_OFF, StampDataManager::SP_NAME_OFF, SeType::SELECT_2},
    {StampType::STAMP_LIST, "vo_folder_01", SeType::SELECT_2},
    {StampType::CHAT_LOG, "icon_chat", SeType::SELECT_2},
    {StampType::HI, "icon_audience_5", SeType::HI, "挨拶 始"},
    {StampType::GET, "icon_audience_4", SeType::GET, "頂きます"},
    {StampType::ARIGATOUGOZAIMASHITA, "vo_14_01", SeType::ARIGATOUGOZAIMASHITA, "挨拶 終"},
    {StampType::YOROSIKU, "vo_16_01", SeType::YOROSIKU, "よろしく"},
    {StampType::ITADAKI, "vo_17_01", SeType::ITADAKI, "いただき"},
    {StampType::ARIGATOU, "vo_15_01", SeType::ARIGATOU, "ありがと"},
    {StampType::GOMENNE, "vo_18_01", SeType::GOMENNE, "ごめんね"},
    {StampType::BYEBYE, "vo_13_01", SeType::BYEBYE, "バイバイ"},
    {StampType::GOOD, "icon_audience_0", SeType::GOOD, "いいね"},
    {StampType::SURPRISE, "icon_audience_2", SeType::SURPRISE, "へえ"},
    {StampType::EHHEN, "vo_04_01", SeType::EHHEN, "エッヘン"},
    {StampType::PUNPUN, "vo_05_01", SeType::PUNPUN, "プンプン"},
    {StampType::NIYARI, "vo_06_01", SeType::NIYARI, "ニヤリ"},
    {StampType::CHU, "vo_07_01", SeType::CHU, "ちゅっ！"},
    {StampType::DOKIDOKI, "vo_08_01", SeType::DOKIDOKI, "ドキドキ"},
    {StampType::GANBARE, "vo_09_01", SeType::GANBARE, "がんばれ"},
    {StampType::AHAHA, "vo_10_01", SeType::AHAHA, "あはは"},
    {StampType::UEN, "vo_01_01", SeType::UEN, "うえ～ん"},
    {StampType::SHOBON, "vo_02_01", SeType::SHOBON, "ショボン"},
    {StampType::GEGE, "vo_03_01", SeType::GEGE, "ゲゲッ！"},
    {StampType::YABAI, "vo_11_01", SeType::YABAI, "ヤバイ"},
    {StampType::MISSTTA, "vo_12_01", SeType::MISSTTA, "ミスった"},
    {StampType::AWAWA, "vo_19_01", SeType::AWAWA, "あわわ…"},
    {StampType::CHICKEN, "icon_audience_1", SeType::CHICKEN},
    {StampType::BIRD, "vo_bird_01", SeType::BIRD},
    {StampType::CAT, "vo_cat_01", SeType::CAT},
    {StampType::DOG, "vo_dog_01", SeType::DOG},
    {StampType::COW, "vo_cow_01", SeType::COW},
};

}  // namespace

// Looks itself up by type instead of using its own address, so a copy of a row gives the same
// answer: `HI` is 3 and `YOROSIKU` is 6. The type must be one that is in the table.
int StampData::viewIndex() const {
    return static_cast<int>(StampDataManager::GetStampData(type) - STAMPS);
}

const StampData* StampDataManager::GetStampData(StampType stampType) {
    // The pointer leads into the constant table, so it stays valid for the whole run and callers
    // must not free it.
    const auto found = std::ranges::find(STAMPS, stampType, &StampData::type);
    return found == std::end(STAMPS) ? nullptr : found;
}

}  // namespace luminar
