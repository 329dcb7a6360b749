#pragma once

#include <climits>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Result.h"

namespace luminar::server {

/// The words of an operator's command. Each reader removes what it has read, so options are read first and whatever
/// remains is a mistake. All throw `FormatError` with a line for the operator.
class Arguments final {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    bool Flag(std::string_view name);
    std::optional<std::string> Option(std::string_view name);
    std::optional<DateTime> TimeOption(std::string_view name);

    bool empty() const { return words.empty(); }
    std::string Next(std::string_view what);

    /// The value that goes with the next word.
    template <class T>
    T Choice(std::string_view what, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string word = Next(what);
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
        }
        throw FormatError("expected " + std::string(what) + ", not " + word);
    }

    void RefuseTheRest() const;

    /// A whole number from 0 to `most`.
    static int ToNumber(std::string_view word, int most = INT_MAX);

private:
    std::vector<std::string> words;
};

}  // namespace luminar::server
