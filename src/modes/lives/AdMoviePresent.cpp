/*
 * Runs one attempt as a chain of awaited steps: ask the server, play the movie, report it. A step
 * that does not succeed ends the chain, and the outcome left behind picks the message.
 */
#include "modes/lives/AdMoviePresent.h"

#include "ads/AdManagerReversi.h"
#include "base/Text.h"
#include "client/ConnectJsonObject.h"
#include "core/GlobalData.h"
#include "modes/data/PresentAdData.h"

namespace luminar {

namespace {

constexpr char LABEL_MSG_GRANTED_FORMAT[] = "ライフを{0}個獲得しました。";
constexpr char LABEL_MSG_SERVER_FALSE[] = "現在、動画広告を\n視聴することが出来ません。";
constexpr char LABEL_MSG_NOT_WATCHED[] = "動画の視聴が完了しなかったため\nライフを獲得できませんでした。";
constexpr char LABEL_MSG_ERROR[] = "エラーが発生しました。";

}  // namespace

void AdMoviePresent::Init() {
    connectObject = ConnectJsonObject::CreateObject(this);
}

Routine AdMoviePresent::StartViewAdMovie() {
    // Failure is assumed until a later step says otherwise, so a request error needs no branch of
    // its own.
    lastOutcome = Outcome::FAILED;
    // An answer left from an earlier attempt would end the wait below at once.
    watched.reset();
    co_await NextFrame();
    co_await connectObject->Request(ConnectType::START_VIEW_AD_MOVIE);
    // Tested ahead of errorFlg, so that this response code counts as a refusal and not as a
    // general error.
    if (connectObject->responseCode == ResponseCode::ERROR_CANT_AD_MOVIE || !PresentAdData::instanse().flgEnable) {
        lastOutcome = Outcome::REFUSED;
    } else if (!connectObject->errorFlg) {
        AdManagerReversi::instance().ShowMovie(Bind(this, [this](bool toTheEnd) { watched = toTheEnd; }));
        co_await Until([this] { return watched.has_value(); });
        co_await StartEndAdMovie();
    }
}

// Needs `watched` to hold a value, which the caller's wait ensures. A movie seen to its end still
// leaves FAILED if the report ends in an error.
Routine AdMoviePresent::StartEndAdMovie() {
    if (!*watched) {
        lastOutcome = Outcome::NOT_WATCHED;
        co_return;
    }
    co_await connectObject->Request(ConnectType::END_VIEW_AD_MOVIE);
    if (!connectObject->errorFlg) lastOutcome = Outcome::GRANTED;
}

std::string AdMoviePresent::message() const {
    switch (lastOutcome) {
    case Outcome::GRANTED:
        return Format(LABEL_MSG_GRANTED_FORMAT, GlobalData::instance().serverConstantsData.adMovieGiftNum);
    case Outcome::REFUSED: return LABEL_MSG_SERVER_FALSE;
    case Outcome::NOT_WATCHED: return LABEL_MSG_NOT_WATCHED;
    case Outcome::FAILED: break;
    }
    return LABEL_MSG_ERROR;
}

}  // namespace luminar
