#pragma once

#include <string>

namespace luminar {

class Node;

/// A message after which the game cannot go on. A tap on it quits, or opens the store; nothing below it takes a touch,
/// the board and the title's ring included.
struct FinalNotice {
    enum class Exit { QUIT, OPEN_STORE };

    static FinalNotice Maintenance(std::string body);
    static FinalNotice ForcedUpdate();
    static FinalNotice AccountMoved();

    /// Above every other dialog of the panel, as the request may have been sent from one of them. While a notice is up,
    /// whichever panel holds it, no other is shown.
    void Show(Node& panel) const;

    std::string message;
    Exit exit = Exit::QUIT;
    bool tall = false;
};

}  // namespace luminar
