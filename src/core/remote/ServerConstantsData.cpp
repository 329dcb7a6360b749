/*
 * Copies the server's tuning values into the struct, giving a default for a field that is absent.
 * These defaults are not always the values the struct starts with, so an answer that omits a field
 * can still change it.
 */
#include "core/remote/ServerConstantsData.h"

#include "core/MyJsonObject.h"

namespace luminar {

void ServerConstantsData::ReadResponce(const MyJsonObject& define) {
    constVer = define.GetFieldInt("VERSION", 0);
    // Starts at 1, but becomes 99 after an answer without this field.
    lifeRecoveryMax = define.GetFieldInt("recovery_life_max", 99);
    lifeRecoveryTime = define.GetFieldInt("recovery_life_unittime", 300);
    friendMax = define.GetFieldInt("friend_max", 100);
    adMovieGiftNum = define.GetFieldInt("video_ad_item_count", 1);
    adMovieLimit = define.GetFieldInt("video_ad_limit", 0);
    adMovieViewRate = define.GetFieldInt("video_ad_interval", 0);
    playEndInterAdCount = define.GetFieldInt("inter_ad_limit", 0);
    playEndMovieAdCount = define.GetFieldInt("play_end_movie_ad_limit", 0);
    // Only 1 sets the flag, and a missing field counts as 1, so the prompts stay off unless the
    // server sends another number.
    reviewOffFlg = define.GetFieldInt("review_off_flg", 1) == 1;
    reviewLife = define.GetFieldInt("review_life", 3);
    review_interval = define.GetFieldInt("review_interval", 720);
    prereview_interval = define.GetFieldInt("prereview_interval", 720);
    blockMax = define.GetFieldInt("block_max_count", 100);
    lobbyViewNum = define.GetFieldInt("lobby_display_count", Constants::DEFAULT_LOBBY_VIEW_ROOM_MAX);
    // The present value is its own fallback: unlike the other fields, this one keeps what an
    // earlier answer gave.
    download_url = define.GetFieldUrl("download_url", download_url);
    canRetryBorderLine = define.GetFieldInt("can_retry_border_line", Constants::CAN_RETRY_BORDER_LINE);
}

}  // namespace luminar
