/*
 * Takes a command apart by searching and erasing one shared vector, so the order of calls decides
 * what a word means. Names are matched wherever they stand, whereas `Next` takes the front word.
 */
#include "server/admin/Arguments.h"

#include <algorithm>

#include "base/Text.h"

namespace luminar::server {

bool Arguments::Flag(std::string_view name) {
    // Erases every copy, so a flag given twice counts as one.
    return std::erase(words, name) > 0;
}

std::optional<std::string> Arguments::Option(std::string_view name) {
    // Takes the first match only; a second copy stays behind for `RefuseTheRest` to report.
    const auto option = std::ranges::find(words, name);
    if (option == words.end()) return std::nullopt;
    if (option + 1 == words.end()) throw FormatError(fmt::format("{} needs a value", name));
    std::string value = option[1];
    words.erase(option, option + 2);
    return value;
}

std::optional<DateTime> Arguments::TimeOption(std::string_view name) {
    const std::optional<std::string> text = Option(name);
    if (!text) return std::nullopt;
    const std::optional<DateTime> time = DateTime::Parse(*text);
    if (!time) throw FormatError(fmt::format("{} needs a time such as 2026-04-01T09:00", name));
    return time;
}

std::string Arguments::Next(std::string_view what) {
    if (words.empty()) throw FormatError(fmt::format("expected {}", what));
    // The list is not empty here, so this call throws and an unread option never passes for a
    // plain word.
    if (words.front().starts_with("--")) RefuseTheRest();
    std::string word = words.front();
    words.erase(words.begin());
    return word;
}

void Arguments::RefuseTheRest() const {
    if (!words.empty()) throw FormatError("unexpected " + words.front());
}

int Arguments::ToNumber(std::string_view word, int most) {
    const std::optional<int> number = ParseInt(word);
    if (!number || *number < 0 || *number > most) {
        throw FormatError(fmt::format("{} is not a number from 0 to {}", word, most));
    }
    return *number;
}

}  // namespace luminar::server
