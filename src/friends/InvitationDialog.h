#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Sends an invitation to somebody outside the game, by message, post or mail. It stays open until it is closed.
class InvitationDialog final : public View<InvitationDialog, CommonNGUIDialog> {
public:
    /// What is sent: the player's friend code, a call to a free match, or the password of a room.
    enum class Type { FRIEND, BATTLE_FREE, BATTLE_PASSWORD };

    void Init(Type kind, Action onClose);
    void SetPassword(std::string_view roomPassword) { password = roomPassword; }

private:
    void AddService(std::string_view key, Vec3 pos, void (*send)(std::string_view body));
    std::string Body() const;

    Type type = Type::FRIEND;
    std::string password;
};

}  // namespace luminar
