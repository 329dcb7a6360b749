#pragma once

#include <functional>

#include "online/session/ReceiveData.h"

namespace luminar {

/// The received messages that nobody has handled yet, in the order of their arrival. The game screen reads a copy each
/// frame and removes what it has dealt with, so a message that must wait for a later turn simply stays.
class ReceiveQueue {
public:
    ReceiveDataList GetReceiveDataList(bool removeFlg);
    ReceiveDataList GetReceiveDataList(ReceiveDataKey key, bool removeFlg);
    /// The oldest, or null.
    ReceivedItem GetReceiveData(bool removeFlg);
    int GetReceiveDataCnt() const { return static_cast<int>(queueReceiveData.size()); }

    void RemoveReceiveData(ReceivedItem data) { std::erase(queueReceiveData, data); }
    void RemoveReceiveData(const ReceiveDataList& dataList);
    /// Offers each message of that key to `handler`, and removes those for which it returns true.
    void Handle(ReceiveDataKey key, const std::function<bool(const ReceiveData&)>& handler);
    void ClearReceiveData() { queueReceiveData.clear(); }

protected:
    /// A sender with too many messages waiting loses his oldest, so he can crowd out nobody but himself.
    void Enqueue(ReceiveData data);

private:
    ReceiveDataList queueReceiveData;
};

}  // namespace luminar
