#pragma once

#include "client/ServerRequest.h"

namespace luminar {

/// The one request that the game server answers in bytes: a user's icon, which goes straight into the `UserIconCache`.
/// It shows nothing, and always ends.
class ConnectBinaryObject final : public ServerRequest {
public:
    enum class ConnectType { NONE, GET_ICON };

    static constexpr int DEFAULT_RETRY_CNT = 3;

    static ConnectBinaryObject& CreateObject(Node& parent);

    /// Forgets the last request, and starts the form with the player's id and the version of his server constants.
    void Init(ConnectType type);
    void SetTypeFormPrefixData();
    void SetTypeFormData(std::string_view key, RequestForm::Value value) { dicTypeFormData.Set(key, std::move(value)); }
    /// The result may be awaited.
    Until Connect(int retries = DEFAULT_RETRY_CNT);

    ConnectType connectType = ConnectType::NONE;

private:
    Routine Send();
    void OnReply();
};

}  // namespace luminar
