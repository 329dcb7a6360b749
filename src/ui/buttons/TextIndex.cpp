/*
 * Maps each TextIndex to the name of its sprite and to the place where that sprite belongs on a
 * button. Both lookups lean on the order of the enum: the name is found by position in a table,
 * and the height by comparison with BOTTOM_BACK. ShowLettering in the button base uses the two
 * together, first for the picture and then for the position. A new lettering therefore needs a row
 * in the table at the same position as in the enum.
 */
#include "ui/buttons/TextIndex.h"

#include <array>

#include "base/Numbers.h"

namespace luminar {

namespace {

constexpr float TEXT_UP = 4;

// The row number is the enum value, so YES, which is 4, finds "button_text_yes_jp". The names
// cannot be derived from the enumerators: SURRENDER uses "resign", INIT uses "reset" and INFO has
// the prefix of the corner letterings.
constexpr std::array TEXT_RES_NAME_MAP{
    "",                                 // EMPTY
    "button_text_start_jp",             // START
    "button_text_back_jp",              // BACK
    "button_text_cancel_jp",            // CANCEL
    "button_text_yes_jp",               // YES
    "button_text_no_jp",                // NO
    "button_text_on_jp",                // ON
    "button_text_off_jp",               // OFF
    "button_text_check_jp",             // CHECK
    "button_text_decide_jp",            // DECIDE
    "button_text_execute_jp",           // EXECUTE
    "button_text_setting_jp",           // SETTING
    "button_text_send_jp",              // SEND
    "button_text_change_jp",            // CHANGE
    "button_text_resume_jp",            // RESUME
    "button_text_destroy_jp",           // DESTORY
    "button_text_invite_jp",            // INVITE
    "button_text_request_jp",           // REQUEST
    "button_text_request_cancel_jp",    // REQUEST_CANCEL
    "button_text_accept_jp",            // ACCEPT
    "button_text_block_jp",             // BLOCK
    "button_text_delete_jp",            // DELETE
    "button_text_keep_jp",              // KEEP
    "button_text_release_jp",           // RELEASE
    "button_text_join_jp",              // JOIN
    "button_text_leave_jp",             // LEAVE
    "button_text_ready_jp",             // READY
    "button_text_resign_jp",            // SURRENDER
    "button_text_break_jp",             // BREAK
    "button_text_continue_jp",          // CONTINUE
    "button_text_retire_jp",            // RETIRE
    "button_text_retry_jp",             // RETRY
    "button_text_reconnect_jp",         // RECONNECT
    "button_text_select_all_jp",        // ALL_SELECT
    "button_text_cancel_all_jp",        // ALL_CANCEL
    "button_text_help_jp",              // HELP
    "button_text_reset_jp",             // INIT
    "button_text_view_jp",              // VIEW
    "corner_button_text_information",   // INFO
    "button_text_title_jp",             // TITLE
    "button_text_play_jp",              // PLAY
    "button_text_not_play_jp",          // NOT_PLAY
    "button_text_high_quality_jp",      // HI_QUALITY
    "button_text_power_saving_jp",      // LOW_QUALITY
    "button_text_code_check_jp",        // CODE_CHECK
    "button_text_code_input_jp",        // CODE_INPUT
    "button_text_life_recovery_jp",     // RECOVERY_LIFE
    "button_text_review_jp",            // REVIEW_NOW
    "button_text_do_later_jp",          // REVIEW_LATER
    "button_text_do_not_review_jp",     // REVIEW_NOT
    "button_text_review2_jp",           // REVIEW_NOW2
    "button_text_do_later2_jp",         // REVIEW_LATER2
    "button_text_do_not_review2_jp",    // REVIEW_NOT2
    "button_text_collection_jp",        // COLLECTION
    "button_text_mission_jp",           // MISSION
    "button_text_VS_NPC_jp",            // VS_NPC
    "button_text_inquiry_jp",           // INQUIRY
    "button_text_buy_jp",               // BUY
    "button_text_shut_down_jp",         // APP_QUIT
    "corner_button_text_back",          // BOTTOM_BACK
    "center_button_text_rule",          // BOTTOM_RULE
    "corner_button_text_create_room",   // BOTTOM_CREATE_ROOM
    "corner_button_text_mission",       // BOTTOM_MISSION
    "corner_button_text_collection",    // BOTTOM_COLLECTION
    "corner_button_text_search",        // BOTTOM_SEARCH
    "corner_button_text_automatic",     // BOTTOM_AUTO_SET
    "corner_button_text_play_puzzle",   // BOTTOM_PLAY_PUZZLE
    "corner_button_text_use_as_board",  // BOTTOM_USE_BOARD
    "corner_button_text_lobby",         // BOTTOM_LOBBY
    "corner_button_text_invite",        // BOTTOM_INVITE
    "deco_button_text_create_room",     // DECO_CREATE_ROOM
    "deco_button_text_more",            // DECO_MORE
};
// Checks the number of rows, 72, but not their order: two swapped rows would still compile. It
// counts up to DECO_MORE, so an enumerator added after that one has to be named here instead.
static_assert(Count(TEXT_RES_NAME_MAP) == ToInt(TextIndex::DECO_MORE) + 1);

}  // namespace

std::string_view TextSpriteName(TextIndex text) {
    // The view points to a string literal and stays valid for the whole run. A value outside the
    // table makes at() throw.
    return TEXT_RES_NAME_MAP.at(ToInt(text));
}

std::optional<Vec3> TextSpritePosition(TextIndex text) {
    // With no position the caller leaves the sprite alone: MISSION shown after YES stays 4 up,
    // where YES lay.
    if (text == TextIndex::EMPTY || text == TextIndex::COLLECTION || text == TextIndex::MISSION) return std::nullopt;
    // Values before BOTTOM_BACK are raised, so YES and also INFO lie at y 4, while BOTTOM_RULE and
    // DECO_MORE lie at 0.
    return Vec3(0, text < TextIndex::BOTTOM_BACK ? TEXT_UP : 0, 0);
}

}  // namespace luminar
