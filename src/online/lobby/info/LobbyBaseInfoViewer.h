#pragma once

#include "ui/view/View.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The panel at the top of a lobby that says what is played there. Each kind of lobby has its own.
class LobbyBaseInfoViewer : public ViewBase {
public:
    int SetDepth(int depth) override { return ChainDepth(depth, spDeco, spBg, spBgAdd, labelInfo); }
    /// Shown only by the panels that have a line for it.
    void SetConnectPlayerNum(int num);

protected:
    /// `text` may have a place "{0}" for the number of players.
    void InitPanel(std::string_view text);

private:
    Ref<CommonNGUISprite> spDeco;
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgAdd;
    Ref<CommonNGUILabel> labelInfo;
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
