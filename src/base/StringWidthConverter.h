#pragma once

#include <string>
#include <string_view>

namespace luminar {

/// Converts digits, Latin letters, symbols and katakana between their half-width and full-width forms.
class StringWidthConverter final {
public:
    /// A class whose flag is set goes to full width, any other to half width.
    static constexpr int NUM_TO_FULL = 1;
    static constexpr int AB_L_TO_FULL = 2;
    static constexpr int AB_S_TO_FULL = 4;
    static constexpr int KANA_TO_FULL = 8;
    static constexpr int KIGOU_TO_FULL = 16;

    static std::string ConvertString(std::string_view orgStr, int convertRule);
};

/// The form in which the game looks for banned words: katakana, digits and Latin letters at full width, the letters
/// in upper case. What differs only in width or case has one form.
std::string ToWordMatchForm(std::string_view text);

}  // namespace luminar
