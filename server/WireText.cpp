#include "server/WireText.h"

#include "base/Text.h"

namespace luminar::server {
namespace {

bool IsUnfit(char32_t character) {
    return IsHiddenCharacter(character) || character == '"' || character == '\\';
}

}  // namespace

bool IsPlainText(std::string_view text) {
    return ToPlainText(text) == text;
}

std::string ToPlainText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, IsUnfit);
    return EncodeUtf8(characters);
}

std::string ToMessageText(std::string_view text) {
    std::vector<std::string> lines = Split(ReplaceAll(text, "\\n", "\n"), '\n');
    for (std::string& line : lines) line = ToPlainText(ReplaceAll(ReplaceAll(line, "\"", "＂"), "\\", "＼"));
    return Join(lines, "\r\n");
}

}  // namespace luminar::server
