/*
 * Turns the operator's JSON file into a `Config` that starts from the defaults. `ReadObject`
 * parses the text and looks for repeated keys, then `Parse` takes each known setting out through a
 * `SettingReader`, which checks its type and range. Whatever is left over is unknown and refused,
 * and settings that clash with each other are refused last. A mistake travels as a `FormatError`
 * up to `Load`, which puts the file's name before it.
 */
#include "server/Config.h"

#include <fmt/core.h>

#include <set>

#include "base/Text.h"
#include "server/Json.h"
#include "server/WireText.h"

namespace luminar::server {
namespace {

// Also keeps the arithmetic on settings within an int: the most that `ConnectionsFor` can return
// is 1,000,000 + 1,000,000.
constexpr int LARGEST_NUMBER = 1'000'000;
constexpr int LONGEST_TITLE = 16;  // as long as a name, which the contest's dialogs have room for

/// Takes the settings out of a file's object one by one, so that what remains is unknown.
class SettingReader final {
public:
    explicit SettingReader(Json settings) : settings(std::move(settings)) {}

    // A key that the file lacks comes back from `Take` as the present value, so a default passes
    // through the same check and is stored again unchanged. The type is tested before the
    // comparisons: 5.0, "5" and null are refused, not converted.
    void Read(const char* key, int& setting, int least = 0) {
        const Json value = Take(key, setting);
        if (!value.is_number_integer() || value < least || value > LARGEST_NUMBER) {
            throw FormatError(fmt::format("{} must be a whole number from {} to {}", key, least, LARGEST_NUMBER));
        }
        setting = value;
    }

    void Read(const char* key, bool& setting) {
        const Json value = Take(key, setting);
        if (!value.is_boolean()) throw FormatError(fmt::format("{} must be true or false", key));
        setting = value;
    }

    void Read(const char* key, std::string& setting, int longest) {
        const Json value = Take(key, setting);
        const auto fits = [&](const std::string& text) {
            // Measured with 12 in place of the month, since two digits are the widest a month
            // gets: "{0}月のチーム" counts as "12月のチーム", 7 characters of the 16 allowed.
            return !text.empty() && IsPlainText(text) && TextLength(Format(text, 12)) <= longest;
        };
        if (!value.is_string() || !fits(value.get<std::string>())) {
            throw FormatError(
                fmt::format("{} must be a text of 1 to {} characters without quotes or backslashes", key, longest));
        }
        setting = value;
    }

    // A list in the file replaces the default list and does not add to it. An empty list passes
    // the check, so [] for banned_words leaves no banned words.
    void Read(const char* key, std::vector<std::string>& setting) {
        const Json value = Take(key, setting);
        const auto isWord = [](const Json& word) {
            // The order matters: `get` throws an error of the JSON library's own on anything but a
            // string, and `Load` does not catch that kind.
            return word.is_string() && word != "" && IsPlainText(word.get<std::string>());
        };
        if (!value.is_array() || !std::all_of(value.begin(), value.end(), isWord)) {
            throw FormatError(fmt::format("{} must be a list of texts without quotes or backslashes", key));
        }
        setting = value;
    }

    void Read(const char* key, TrustedProxies& setting) {
        // The fallback is an empty array, not the present value, because ranges are added one by
        // one. Without the key the loop has nothing to add and the setting stays as it was.
        const Json value = Take(key, Json::array());
        if (!value.is_array()) {
            throw FormatError(
                fmt::format("{} must be a list of addresses and networks, such as {}", key, TrustedProxies::EXAMPLES));
        }
        for (const Json& range : value) {
            if (!range.is_string()) {
                throw FormatError(fmt::format("{} holds {}, which is no text such as {}", key, range.dump(),
                                              TrustedProxies::EXAMPLES));
            }
            const Status added = setting.Add(range.get<std::string>());
            if (!added) throw FormatError(fmt::format("{} holds {}, which {}", key, range.dump(), added.error()));
        }
    }

    // Works only after every known key has been read, since each read removes its key. A new
    // setting therefore needs its `Read` in `Parse` before this call, or files that use it are
    // refused.
    void RefuseTheRest() const {
        if (!settings.empty()) throw FormatError("there is no setting " + settings.begin().key());
    }

    /// Whether the file gives `key`, once that has been read.
    bool Gave(const char* key) const { return given.contains(key); }

private:
    Json Take(const char* key, const Json& fallback) {
        // Noted before the erase below, after which the file's own keys and the defaults could no
        // longer be told apart.
        if (settings.contains(key)) given.insert(key);
        Json value = settings.value(key, fallback);
        settings.erase(key);
        return value;
    }

    Json settings;
    std::set<std::string> given;
};

/// The settings' object. The parser keeps the last of a key given twice, so that the first would count for nothing
/// without a word.
Json ReadObject(ByteView text) {
    std::set<std::string> keys;
    std::string twice;
    const auto noteKey = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Depth 1 means the keys of the outermost object, so equal keys in nested objects do not
        // count. With {"chat": true, "chat": false} the second insert fails and `twice` becomes
        // "chat"; later repeats leave the first find in place.
        if (event == Json::parse_event_t::key && depth == 1 && !keys.insert(parsed.get<std::string>()).second &&
            twice.empty()) {
            twice = parsed.get<std::string>();
        }
        return true;
    };
    // With exceptions off, broken JSON gives a discarded value, which is no object and so meets
    // the same error as a file holding, say, a list.
    Json settings = Json::parse(text, noteKey, false);
    if (!settings.is_object()) throw FormatError("not a JSON object");
    if (!twice.empty()) throw FormatError(fmt::format("{} is given twice; keep the one that is meant", twice));
    return settings;
}

/// Settings that are each fine but say different things together, where no one reading is what the operator meant.
void RefuseContradictions(const Config& config, const SettingReader& reader) {
    // Only a share that the file itself gives can contradict. With realtime_places at 100 and
    // nothing else, the default share of 500 is larger too, but it is let through and the next
    // check counts with min(500, 100) = 100.
    if (reader.Gave("realtime_places_per_address") && config.realtimePlacesPerAddress > config.realtimePlaces) {
        throw FormatError(
            fmt::format("realtime_places_per_address is {}, more than the {} realtime_places of all the "
                        "rooms: lower it, or raise realtime_places",
                        config.realtimePlacesPerAddress, config.realtimePlaces));
    }
    // Each place is a connection of its own. An address may hold all the places when there are fewer than its share.
    const int held = std::min(config.realtimePlacesPerAddress, config.realtimePlaces);
    // For example, 100 held places and connections_per_address 50 are refused, and the message
    // proposes 100 + max(100, 128) = 228.
    if (config.connectionsPerAddress < held) {
        throw FormatError(fmt::format(
            "connections_per_address is {}, fewer than the {} places in the rooms that one address may hold, each "
            "of which takes a connection: raise it to {}, which leaves each of them one for its requests, or lower "
            "realtime_places_per_address",
            config.connectionsPerAddress, held, Config::ConnectionsFor(held)));
    }
    // A team is its place in the list, and the players choose it by its name.
    for (auto team = config.teams.begin(); team != config.teams.end(); ++team) {
        // Searches only the entries before this one, so finding nothing returns `team` itself.
        if (std::find(config.teams.begin(), team, *team) != team) {
            throw FormatError(
                fmt::format("teams names \"{}\" twice, and its players could not tell the two apart", *team));
        }
    }
}

Config Parse(ByteView text) {
    Config config;
    SettingReader reader(ReadObject(text));
    reader.Read("life_cap", config.lifeRules.cap, 1);
    reader.Read("seconds_per_life", config.lifeRules.secondsPerLife, 1);
    reader.Read("friend_limit", config.friendLimit);
    reader.Read("block_limit", config.blockLimit);
    reader.Read("lobby_rooms", config.lobbyRooms);
    reader.Read("realtime_places", config.realtimePlaces, 1);
    reader.Read("realtime_places_per_address", config.realtimePlacesPerAddress, 1);
    reader.Read("streak_worth_sharing", config.streakWorthSharing);
    reader.Read("chat", config.chat);
    reader.Read("lives_per_movie", config.livesPerMovie);
    reader.Read("movie_life_limit", config.movieLifeLimit);
    reader.Read("movie_interval_seconds", config.movieIntervalSeconds);
    reader.Read("games_per_interstitial", config.gamesPerInterstitial);
    reader.Read("games_per_movie_ad", config.gamesPerMovieAd);
    reader.Read("review_prompts", config.reviewPrompts);
    reader.Read("lives_for_survey", config.livesForSurvey);
    reader.Read("survey_delay_minutes", config.surveyDelayMinutes);
    reader.Read("review_delay_minutes", config.reviewDelayMinutes);
    reader.Read("accounts_per_address", config.accountsPerAddress, 1);
    reader.Read("account_window_minutes", config.accountWindowMinutes, 1);
    // Must stand between the two reads: the share has to be final before the default is derived
    // from it, and the operator's own number must be able to replace the result. A share of 100
    // gives 228, the default 500 gives 1000.
    config.connectionsPerAddress = Config::ConnectionsFor(config.realtimePlacesPerAddress);
    reader.Read("connections_per_address", config.connectionsPerAddress, 1);
    reader.Read("trusted_proxies", config.trustedProxies);
    reader.Read("contest_title", config.contestTitle, LONGEST_TITLE);
    reader.Read("teams", config.teams);
    reader.Read("banned_words", config.bannedWords);
    reader.RefuseTheRest();
    RefuseContradictions(config, reader);
    return config;
}

}  // namespace

Config Config::Load(const Path& file) {
    if (file.empty()) return {};
    try {
        return Parse(*ReadFile(file));
    } catch (const FormatError& error) {
        throw FormatError(file.string() + ": " + error.what());
    }
}

}  // namespace luminar::server
