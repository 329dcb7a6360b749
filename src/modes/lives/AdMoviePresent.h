#pragma once

#include <optional>
#include <string>

#include "ui/view/View.h"

namespace luminar {

class ConnectJsonObject;

/// Earns lives with a movie: asks the server's leave, plays the movie, and reports it if it was watched to its end.
///
///     present = AdMoviePresent::Create(panelDialog);
///     co_await present->StartViewAdMovie();
///     co_await ShowMessage(present->message());
class AdMoviePresent final : public View<AdMoviePresent> {
public:
    enum class Outcome { GRANTED, REFUSED, NOT_WATCHED, FAILED };

    void Init();
    Routine StartViewAdMovie();

    /// How the last attempt ended, and what the player is told of it.
    Outcome outcome() const { return lastOutcome; }
    std::string message() const;
    /// Whether the last attempt came as far as the movie, which a refused or failed leave does not.
    bool moviePlayed() const { return watched.has_value(); }

    /// Also holds the code of a request that FAILED.
    Ref<ConnectJsonObject> connectObject;

private:
    Routine StartEndAdMovie();

    /// Empty until the movie of the attempt has ended.
    std::optional<bool> watched;
    Outcome lastOutcome = Outcome::FAILED;
};

}  // namespace luminar
