#pragma once

#include "core/Enums.h"
#include "title/TitleHost.h"
#include "title/menu/TitleMenuTypes.h"

namespace luminar {

/// What the entries of the title's menu do, and what the game boards have to say when they are first seen.
class TitleMenuActions final : public Component {
public:
    explicit TitleMenuActions(TitleHost& host) : host(host) {}

    void OnClickBoardContainer(BoardType boardType, int containerIndex);
    /// Shows the board's news one message after another, each only once, and leaves the state alone without any.
    void OpenBoardAnimeFinish(BoardType boardType);

    /// The player has edited the name on the profile card.
    Action onNameChange;

private:
    struct Announcement;

    void Choose(BoardGame1PType entry);
    void Choose(BoardGameVSType entry);
    void Choose(BoardOptionType entry);
    void Choose(BoardRankingType entry);
    void Choose(BoardProfileType entry);

    void GoTo(std::string_view scene);
    void Play(GameMode mode, std::string_view scene);
    void Open(TitleState state);
    void OpenCollection(bool daily);

    /// Whether there was one to show.
    bool ShowNextAnnouncement(BoardType boardType);
    void OnAnnouncementRead(const Announcement* announcement);

    TitleHost& host;
};

}  // namespace luminar
