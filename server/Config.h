#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Files.h"
#include "server/http/Network.h"
#include "server/store/Lives.h"

namespace luminar::server {

/// What the operator can tune. The defaults turn every feature of the game on.
struct Config {
    LifeRules lifeRules;
    int friendLimit = 100;
    int blockLimit = 100;
    int lobbyRooms = 60;
    /// How many players the rooms take at once, and how many of them one address may hold (an IPv4 address, or an
    /// IPv6 network of 64 bits).
    int realtimePlaces = 4000;
    int realtimePlacesPerAddress = 500;
    int streakWorthSharing = 2;
    bool chat = true;

    int livesPerMovie = 1;
    int movieLifeLimit = 5;  ///< A movie is offered below this many lives; 0 never offers one.
    int movieIntervalSeconds = 180;
    int gamesPerInterstitial = 5;  ///< 0 for none.
    int gamesPerMovieAd = 12;      ///< 0 for none.

    bool reviewPrompts = true;
    int livesForSurvey = 3;
    int surveyDelayMinutes = 720;
    int reviewDelayMinutes = 720;

    /// One address (IPv4, or an IPv6 /64) makes at most this many accounts in any stretch of this length. A crowd
    /// behind one address, such as a school's, all get theirs at once.
    int accountsPerAddress = 100;
    int accountWindowMinutes = 60;
    /// Connections that one address (IPv4, or an IPv6 /64) may hold at once. Unless the operator says otherwise, the
    /// address's places of the rooms and as many again for the requests of the same phones, and never fewer than a
    /// game needs beside a few others' places.
    static int ConnectionsFor(int placesPerAddress) { return placesPerAddress + std::max(placesPerAddress, 128); }
    int connectionsPerAddress = ConnectionsFor(realtimePlacesPerAddress);
    /// Whose word on a request's sender, in X-Forwarded-For, every limit by address believes.
    TrustedProxies trustedProxies;

    /// The monthly contest's name, in which {0} stands for the month.
    std::string contestTitle = "{0}月のチーム";
    std::vector<std::string> teams{"紅玉チーム", "蒼玉チーム", "翡翠チーム", "琥珀チーム", "真珠チーム"};
    std::vector<std::string> bannedWords{"死ね",       "氏ね",       "殺す", "ころす", "きちがい", "キチガイ",
                                         "ばかやろう", "バカヤロウ", "fuck", "shit",   "bitch"};

    /// The defaults, changed by a JSON file if one is named. Throws for anything in it that is unknown or out of range.
    static Config Load(const Path& file);
};

}  // namespace luminar::server
