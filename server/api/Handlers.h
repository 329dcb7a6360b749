#pragma once

/// The game server's requests, and the answer blocks that more than one of them sends. Each group has its own file.
///
/// The game sends a request again, unchanged, whenever it misses the answer. So every handler must take a repeat
/// without changing anything.
namespace luminar::server {

struct Call;

// BootRequests.cpp
void Boot(Call& call);
void Resume(Call& call);
void GetBannedWords(Call& call);
void ReportError(Call& call);

// AccountRequests.cpp
void CreateUser(Call& call);
void ChangeName(Call& call);
void ChangeIcon(Call& call);
void GetTransferCode(Call& call);
void TransferAccount(Call& call);
void RefuseIfBanned(const Call& call);

// LifeRequests.cpp
void StartMovie(Call& call);
void EndMovie(Call& call);
void DebugAddLives(Call& call);
void DebugTakeLives(Call& call);
void SpendLife(Call& call);
void SendLives(Call& call);
void SendMovieOffer(Call& call);

// OfflineGameRequests.cpp
void LoadChallenge(Call& call);
void FinishChallenge(Call& call);
void LoadDaily(Call& call);
void FinishDaily(Call& call);
void FinishLocal(Call& call);
void SendChallengeProgress(Call& call);

// OnlineGameRequests.cpp
void EnterRoom(Call& call);
void StartOnlineGame(Call& call);
void EndOnlineGame(Call& call);
void LeaveRoom(Call& call);

// HistoryRequests.cpp
void LoadHistory(Call& call);
void LockHistory(Call& call);
void RecordHistory(Call& call);

// CollectionRequests.cpp
void LoadCollection(Call& call);
void SavePicture(Call& call);
void LoadMissions(Call& call);
void SaveMissions(Call& call);
void DebugClearCollection(Call& call);
void DebugClearMissions(Call& call);

// NoticeRequests.cpp
void ReadNews(Call& call);
void ReadPersonalNews(Call& call);
void ReceiveGifts(Call& call);
void AnswerSurvey(Call& call);
void AnswerReview(Call& call);
void SendNews(Call& call);
void SendGifts(Call& call);
void SendTriggers(Call& call);

// FriendRequests.cpp
void GetUser(Call& call);
void SearchUser(Call& call);
void AskFriend(Call& call);
void CancelAsking(Call& call);
void RemoveFriend(Call& call);
void BlockUser(Call& call);
void UnblockUser(Call& call);
void CheckBlocks(Call& call);
void SendFriends(Call& call);

// RankingRequests.cpp
void GetRanking(Call& call);
void GetTeamRanking(Call& call);
void JoinTeam(Call& call);
void SendEvents(Call& call);

}  // namespace luminar::server
