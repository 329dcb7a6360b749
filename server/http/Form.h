#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/http/Request.h"

namespace luminar::server {

/// The fields of a posted form. An uploaded file is a field whose value is the file's bytes.
struct Form {
    NamedValues fields;

    /// Reads a URL-encoded or multipart body; nothing when it is malformed or of another type.
    static std::optional<Form> Parse(const Request& request);
    static std::optional<Form> ParseUrlEncoded(std::string_view text);

    /// The first field of that name, or null.
    const std::string* Find(std::string_view name) const;
};

/// Undoes %XX escapes; nothing when one is malformed.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace luminar::server
