/*
 * Finds headers by a linear scan that ignores letter case; an absent header and an empty one both
 * read as "".
 */
#include "server/http/Request.h"

#include <algorithm>
#include <cctype>

namespace luminar::server {

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // Taken as `unsigned char` because `std::tolower` is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

std::string_view Request::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

}  // namespace luminar::server
