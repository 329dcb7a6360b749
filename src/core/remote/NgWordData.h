#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace luminar {

class MyJsonObject;

/// The words that are banned from the chat. They are found in either case and either width.
class NgWordData final {
public:
    /// The list has been received in this run.
    bool flgGet = false;

    static NgWordData& instance();

    /// Takes an answer's "ngword" block.
    void ReadResponce(const MyJsonObject& block);
    /// Whether the text holds a banned word.
    bool CheckNgWord(std::string_view text) const;

private:
    std::vector<std::string> words;
};

}  // namespace luminar
