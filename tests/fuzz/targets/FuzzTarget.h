#pragma once

#include <string_view>
#include <vector>

#include "base/Bytes.h"

namespace luminar {

/// A reader of bytes that come from outside. Whatever they are, it must neither crash, throw nor log an error.
struct FuzzTarget {
    std::string_view name;
    void (*take)(ByteView input);
    /// Sound inputs for the fuzzer to start from.
    std::vector<Bytes> (*seeds)();

    static std::vector<FuzzTarget> All();
};

/// The groups that make up `All`.
std::vector<FuzzTarget> GameTargets();
std::vector<FuzzTarget> FormatTargets();
std::vector<FuzzTarget> ServerTargets();
std::vector<FuzzTarget> TextTargets();
std::vector<FuzzTarget> DoorTargets();
std::vector<FuzzTarget> RealtimeTargets();
std::vector<FuzzTarget> SocketTargets();

/// Whether the game's own check, knowing the server's words, finds one, which the server must then find too.
bool GameFindsBannedWord(std::string_view text);

/// What the backend answers to a new player's requests, one of each kind.
std::vector<Bytes> RealAnswers();

}  // namespace luminar
