#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace luminar {

class MyJsonObject;

/// The words that are banned from the chat. They are found in either case and either width, and read as the backend
/// reads them: a word inside a longer Latin word that reads as romanised Japanese, as "shit" in Yamashita, is none.
class NgWordData final {
public:
    /// The list has been received in this run.
    bool flgGet = false;

    static NgWordData& instance();

    /// Takes an answer's "ngword" block.
    void ReadResponce(const MyJsonObject& block);
    /// Whether the text holds a banned word, which keeps it from being sent.
    bool CheckNgWord(std::string_view text) const;

private:
    std::vector<std::string> words;
};

}  // namespace luminar
