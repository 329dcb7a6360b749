/*
 * Keeps a request's fields in a vector that is searched by name, so that a name occurs once and
 * the order of first setting survives. The constructor and both forms of Set go through Put, which
 * replaces or appends.
 */
#include "client/RequestForm.h"

#include <fmt/core.h>

#include "base/Numbers.h"

namespace luminar {
namespace {

constexpr std::string_view SECRET_KEYS[] = {CSK_TOKEN, CSK_APP_ID, CSK_CODE};

std::string LoggedValue(const FormField& field) {
    // The name is tested before the kind, so that a secret stays masked even when it is sent as a
    // file.
    if (Holds(SECRET_KEYS, field.name)) return "***";
    return field.isFile ? fmt::format("({} bytes)", field.value.size()) : field.value;
}

}  // namespace

RequestForm::RequestForm(std::initializer_list<Field> initial) {
    for (const auto& [key, value] : initial) Set(key, value);
}

void RequestForm::Set(std::string_view key, Value value) {
    Put({std::string(key), std::move(value.content), value.isFile});
}

void RequestForm::Set(const RequestForm& other) {
    // On a shared name the value from `other` wins; new names follow at the end.
    for (const FormField& field : other.entries) Put(field);
}

void RequestForm::Put(FormField field) {
    const auto present = std::ranges::find(entries, field.name, &FormField::name);
    if (present == entries.end()) {
        entries.push_back(std::move(field));
    } else {
        *present = std::move(field);
    }
}

const std::string* RequestForm::Find(std::string_view key) const {
    const auto field = std::ranges::find(entries, key, &FormField::name);
    // The pointer leads into the vector, so a later Set or Clear may leave it dangling.
    return field == entries.end() ? nullptr : &field->value;
}

std::string RequestForm::Describe() const {
    std::string text;
    for (const FormField& field : entries) text += fmt::format("\n  {}: {}", field.name, LoggedValue(field));
    return text;
}

}  // namespace luminar
