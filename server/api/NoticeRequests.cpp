/*
 * Delivers news and gifts, and takes the answers to the survey and to the request for a review.
 * `MarkRead` is the gate for notices: it returns those that this request was the first to mark,
 * and gifts are paid out from that result alone. The two answers are guarded by flags on the user,
 * which are saved with him.
 */
#include "base/Numbers.h"
#include "server/api/Call.h"
#include "server/api/Handlers.h"

namespace luminar::server {
namespace {

constexpr int REVIEW_TRIGGER = 1;
constexpr int SURVEY_TRIGGER = 4;

/// Marks the notices named in the field as read, and gives those that were not yet.
std::vector<Notice> MarkRead(Call& call, Notice::Kind kind, std::string_view field) {
    const std::vector<int> ids = call.fields.IntList(field);
    // With 3, 5 and 8 unread and "5,8,9" in the field, 5 and 8 are marked and returned. Ids that
    // are read already, of another kind or not the caller's are passed over, so a repeat gets an
    // empty result.
    std::vector<Notice> notices = call.store.notices.LoadUnread(call.user.id, kind);
    std::erase_if(notices, [&](const Notice& notice) { return !Holds(ids, notice.id); });
    for (const Notice& notice : notices) call.store.notices.MarkRead(call.user.id, notice.id);
    return notices;
}

void AnswerOnce(Call& call, bool& answered) {
    // Only checked to be 1 or 2; which of them it was is not kept.
    call.fields.Int("result", {1, 2});
    Require(!answered, ResponseCode::ALREADY_ANSWERED);
    // The reference leads into `call.user`, so `Run` stores the flag together with the user.
    answered = true;
    SendTriggers(call);
}

}  // namespace

void ReadNews(Call& call) {
    MarkRead(call, Notice::Kind::NEWS, "newsid");
    SendNews(call);
}

void ReadPersonalNews(Call& call) {
    MarkRead(call, Notice::Kind::NEWS, "noticeid");
    SendNews(call);
}

// No "gift" block: it would replace the gifts whose grants the game applies after this answer.
void ReceiveGifts(Call& call) {
    for (const Notice& gift : MarkRead(call, Notice::Kind::GIFT, "giftid")) call.user.lives.Add(gift.lives);
    SendLives(call);
}

void AnswerSurvey(Call& call) {
    // Must come before the lives are added, as it refuses a second answer and thereby a second
    // reward.
    AnswerOnce(call, call.user.answeredSurvey);
    // A missing "rwdoff" counts as 0, so the lives are given unless the game sends 1.
    if (call.fields.OptionalInt("rwdoff") != 1) call.user.lives.Add(call.config.livesForSurvey);
    SendLives(call);
}

void AnswerReview(Call& call) {
    Require(call.fields.Int("trgid") == REVIEW_TRIGGER);
    AnswerOnce(call, call.user.answeredReview);
}

void SendNews(Call& call) {
    Json& block = call.answer["news"];
    // Both lists are present even when there is no news.
    block["all"] = block["person"] = Json::array();
    for (const Notice& news : call.store.notices.LoadUnread(call.user.id, Notice::Kind::NEWS)) {
        block[news.recipient == Notice::EVERYBODY ? "all" : "person"].push_back(
            {{"id", news.id}, {"title", news.title}, {"body", news.body}});
    }
}

void SendGifts(Call& call) {
    Json& rows = call.answer["gift"] = Json::array();
    for (const Notice& gift : call.store.notices.LoadUnread(call.user.id, Notice::Kind::GIFT)) {
        Json& row = rows.emplace_back(Json{{"id", gift.id}, {"body", gift.body}});
        // The grants are stored as JSON text and sent as a value, not as a string.
        if (!gift.grants.empty()) row["param"] = Json::parse(gift.grants);
    }
}

void SendTriggers(Call& call) {
    call.answer["trigger_data"] = {
        {{"id", REVIEW_TRIGGER}, {"enable", call.user.answeredReview ? 0 : 1}},
        {{"id", SURVEY_TRIGGER}, {"enable", call.user.answeredSurvey ? 0 : 1}},
    };
}

}  // namespace luminar::server
