/*
 * Reads the body of a posted form into names and values, choosing the parser by the Content-Type.
 * Both parsers work by cutting pieces off the front of a view with `TakeUntil`, so what is left in
 * the view is always what remains to be read. A malformed body gives nothing at all, never the
 * fields read so far.
 */
#include "server/http/Form.h"

#include <algorithm>
#include <charconv>

namespace luminar::server {
namespace {

constexpr size_t MAX_FIELDS = 256;
constexpr size_t MAX_BOUNDARY_LENGTH = 70;
constexpr std::string_view LINE_END = "\r\n";

/// Takes the text before the next separator, and the separator, off the front; all of it when there is none.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    const size_t at = text.find(separator);
    // Without a separator `at` is npos and `substr` takes everything: "a=b" cut at "=" gives "a"
    // and leaves "b", while "a" gives "a" and leaves nothing.
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(at == text.npos ? text.size() : at + separator.size());
    return taken;
}

/// The value of `name=value` or `name="value"` among the parameters of a header.
std::optional<std::string_view> HeaderParameter(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        std::string_view value = TakeUntil(header, ";");
        // For text that is all blanks the search gives npos, and removing more than the size would
        // be undefined, hence the minimum.
        value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
        if (TakeUntil(value, "=") != name) continue;
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }
    return std::nullopt;
}

std::optional<std::string> DecodeField(std::string_view text) {
    std::string spaced(text);
    // Must come before the decoding, or an escaped plus would turn into a blank too: "a+b%2Bc"
    // becomes "a b+c".
    std::ranges::replace(spaced, '+', ' ');
    return PercentDecode(spaced);
}

/// Takes a part's header lines off its front and returns the field name they give.
std::optional<std::string_view> TakePartName(std::string_view& part) {
    std::optional<std::string_view> name;
    while (part.find(LINE_END) != part.npos) {
        std::string_view line = TakeUntil(part, LINE_END);
        // Only an empty line ends the headers. What is left in `part` is then the value, and a
        // part that has no such line is refused.
        if (line.empty()) return name;
        if (EqualsIgnoringCase(TakeUntil(line, ":"), "Content-Disposition")) name = HeaderParameter(line, "name");
    }
    return std::nullopt;
}

std::optional<Form> ParseMultipart(std::string_view body, std::string_view boundary) {
    if (boundary.empty() || boundary.size() > MAX_BOUNDARY_LENGTH) return std::nullopt;
    const std::string opening = "--" + std::string(boundary);
    // The line end before a boundary belongs to the delimiter, so it does not end up in the value.
    // The first boundary may open the body with no line end before it, so it is sought by
    // `opening` alone.
    const std::string delimiter = std::string(LINE_END) + opening;

    Form form;
    TakeUntil(body, opening);
    while (body.starts_with(LINE_END) && form.fields.size() < MAX_FIELDS) {
        body.remove_prefix(LINE_END.size());
        std::string_view part = TakeUntil(body, delimiter);
        const auto name = TakePartName(part);
        if (!name) return std::nullopt;
        form.fields.emplace_back(*name, part);
    }
    // After a boundary a line end announces another part and "--" the end. A body that breaks off
    // has neither, and one with a 257th part still has its line end here, so both are refused.
    if (!body.starts_with("--")) return std::nullopt;
    return form;
}

}  // namespace

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must be hex digits: "%41" gives "A", while for "%4G" the parse stops
        // after the 4 and the text is refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

std::optional<Form> Form::Parse(const Request& request) {
    std::string_view parameters = request.Header("Content-Type");
    const std::string_view type = TakeUntil(parameters, ";");
    if (EqualsIgnoringCase(type, "multipart/form-data")) {
        return ParseMultipart(request.body, HeaderParameter(parameters, "boundary").value_or(""));
    }
    // A request that names no type is read as URL-encoded.
    if (type.empty() || EqualsIgnoringCase(type, "application/x-www-form-urlencoded")) {
        return ParseUrlEncoded(request.body);
    }
    return std::nullopt;
}

std::optional<Form> Form::ParseUrlEncoded(std::string_view text) {
    Form form;
    while (!text.empty()) {
        std::string_view field = TakeUntil(text, "&");
        if (field.empty()) continue;
        auto name = DecodeField(TakeUntil(field, "="));
        auto value = DecodeField(field);
        // A field without "=" is no error: "a" gives the name "a" with an empty value.
        if (!name || !value || form.fields.size() == MAX_FIELDS) return std::nullopt;
        form.fields.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

const std::string* Form::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &NamedValues::value_type::first);
    // The pointer leads into `fields`, so it holds only as long as the form lives and its fields
    // are not changed.
    return found == fields.end() ? nullptr : &found->second;
}

}  // namespace luminar::server
