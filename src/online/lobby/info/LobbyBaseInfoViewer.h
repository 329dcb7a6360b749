#pragma once

#include "ui/screen/InfoPanel.h"

namespace luminar {

/// The panel at the top of a lobby that says what is played there. Each kind of lobby has its own.
class LobbyBaseInfoViewer : public InfoPanel {
public:
    /// Shown only by the panels that have a line for it.
    void SetConnectPlayerNum(int num);

protected:
    /// `text` may have a place "{0}" for the number of players.
    void InitText(std::string_view text);

private:
    std::string pattern;
};

class LobbyOnlineFreeInfoViewer final : public View<LobbyOnlineFreeInfoViewer, LobbyBaseInfoViewer> {
public:
    void Init();
};

class LobbyOnlineRankingInfoViewer final : public View<LobbyOnlineRankingInfoViewer, LobbyBaseInfoViewer> {
public:
    void Init();
};

class LobbyFriendInfoViewer final : public View<LobbyFriendInfoViewer, LobbyBaseInfoViewer> {
public:
    void Init();
};

class LobbyPasswordInfoViewer final : public View<LobbyPasswordInfoViewer, LobbyBaseInfoViewer> {
public:
    void Init();
};

}  // namespace luminar
