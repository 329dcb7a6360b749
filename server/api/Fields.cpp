/*
 * Turns a request's form into checked values for the handlers. Construction parses the form once,
 * and the getters then read from that copy, refusing the request through `Require` when a value
 * doesn't fit. The list and number getters build on `Text`, `OptionalText` and `ToInt`, so the
 * rules for missing fields and for ranges sit in those three.
 */
#include "server/api/Fields.h"

#include <algorithm>

#include "base/Text.h"
#include "server/Secrets.h"

namespace luminar::server {
namespace {

constexpr int LONGEST_LIST = 1000;

}  // namespace

Fields::Fields(const Request& request) {
    std::optional<Form> parsed = Form::Parse(request);
    Require(parsed.has_value());
    form = std::move(*parsed);
}

const std::string& Fields::Text(std::string_view name) const {
    const std::string* value = form.Find(name);
    Require(value != nullptr);
    return *value;
}

std::string Fields::OptionalText(std::string_view name) const {
    return Has(name) ? Text(name) : "";
}

int Fields::Int(std::string_view name, Range range) const {
    return ToInt(Text(name), range);
}

int Fields::OptionalInt(std::string_view name, Range range) const {
    // The 0 for a missing field is not held against the range: with {1, 2}, an absent field still
    // gives 0.
    return Has(name) ? Int(name, range) : 0;
}

std::vector<std::string> Fields::List(std::string_view name) const {
    const std::string text = OptionalText(name);
    if (text.empty()) return {};
    // A list has one comma fewer than items, so 999 commas pass as 1000 items and 1000 commas are
    // refused before anything is split.
    Require(std::ranges::count(text, ',') < LONGEST_LIST);
    return Split(text, ',');
}

std::vector<int> Fields::IntList(std::string_view name, Range range) const {
    std::vector<int> numbers;
    for (const std::string& item : List(name)) numbers.push_back(ToInt(item, range));
    return numbers;
}

std::string Fields::Fingerprint() const {
    std::string whole;
    for (const auto& [name, value] : form.fields) whole += EscapeUri(name) + '=' + EscapeUri(value) + '&';
    return Digest(whole);
}

int Fields::ToInt(std::string_view text, Range range) {
    const std::optional<int> number = ParseInt(text);
    Require(number && *number >= range.least && *number <= range.most);
    return *number;
}

}  // namespace luminar::server
