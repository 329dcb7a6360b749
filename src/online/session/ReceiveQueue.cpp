/*
 * Holds received messages in order of arrival and hands out lists of shared pointers to them.
 * Reading with `removeFlg` false leaves the queue as it was, so the caller can remove by identity
 * what it has dealt with. New messages enter through `Enqueue`, which limits how many each sender
 * may have waiting, whatever their keys.
 */
#include "online/session/ReceiveQueue.h"

#include <algorithm>

#include "base/Numbers.h"

namespace luminar {
namespace {

/// Room for every move of a game, should a spectator fall that far behind.
constexpr int MAX_WAITING_PER_SENDER = 128;

}  // namespace

ReceiveDataList ReceiveQueue::GetReceiveDataList(bool removeFlg) {
    // The exchange hands over the whole list and leaves an empty one in a single step.
    return removeFlg ? std::exchange(queueReceiveData, {}) : queueReceiveData;
}

ReceiveDataList ReceiveQueue::GetReceiveDataList(ReceiveDataKey key, bool removeFlg) {
    ReceiveDataList found = queueReceiveData;
    std::erase_if(found, [&](const ReceivedItem& item) { return item->key != key; });
    if (removeFlg) RemoveReceiveData(found);
    return found;
}

ReceivedItem ReceiveQueue::GetReceiveData(bool removeFlg) {
    const ReceivedItem oldest = queueReceiveData.empty() ? nullptr : queueReceiveData.front();
    // With an empty queue `oldest` is null, which matches no entry because `Enqueue` stores only
    // real messages.
    if (removeFlg) RemoveReceiveData(oldest);
    return oldest;
}

void ReceiveQueue::RemoveReceiveData(const ReceiveDataList& dataList) {
    std::erase_if(queueReceiveData, [&](const ReceivedItem& item) { return Holds(dataList, item); });
}

void ReceiveQueue::Handle(ReceiveDataKey key, const std::function<bool(const ReceiveData&)>& handler) {
    // Walks a separate list, so the handler and the removal may change the queue without upsetting
    // the loop. A message that arrives meanwhile waits for the next call.
    for (const ReceivedItem& item : GetReceiveDataList(key, false)) {
        if (handler(*item)) RemoveReceiveData(item);
    }
}

void ReceiveQueue::Enqueue(ReceiveData data) {
    const auto sameSender = [&](const ReceivedItem& item) { return item->senderUserId == data.senderUserId; };
    if (std::ranges::count_if(queueReceiveData, sameSender) >= MAX_WAITING_PER_SENDER) {
        // Entries are in order of arrival, so the first match is this sender's oldest. With 128
        // waiting, the 129th pushes out the first and the count stays at 128.
        queueReceiveData.erase(std::ranges::find_if(queueReceiveData, sameSender));
    }
    // The move comes last because `sameSender` still reads the sender's id from `data`.
    queueReceiveData.push_back(std::make_shared<const ReceiveData>(std::move(data)));
}

}  // namespace luminar
