#pragma once

#include <mutex>

#include "base/Log.h"
#include "match/MatchPart.h"

namespace luminar {

class CommonNGUILabel;
class MatchMenu;

/// Debug builds only: the match's insides as a text over the screen, and the developers' entries of its menu.
class MatchDebug final : public MatchPart {
public:
    MatchDebug(MatchHost& host, MatchMenu& menu);

    void CreateViews();

private:
    void Step() override;

    void AddOfflineEntries();
    void AddOnlineEntries();
    void EndWith(int ownDiscs);
    std::string Describe() const;
    std::string DescribeRoom() const;

    MatchMenu& menu;
    Ref<CommonNGUILabel> labelDebug;
    bool viewDebFlg = true;
    /// The errors that were logged, on whichever thread.
    std::vector<std::string> debMsgList;
    mutable std::mutex debMsgMutex;
    Log::Listener errorListener;
};

}  // namespace luminar
