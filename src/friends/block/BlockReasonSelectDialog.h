#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// The list of reasons for a block. Closing it keeps the reason chosen before.
class BlockReasonSelectDialog final : public View<BlockReasonSelectDialog, CommonNGUIDialog> {
public:
    struct Reason {
        std::string_view text;
        /// As the server knows it.
        int code;
    };
    static constexpr char PROMPT[] = "ブロックする理由を選んでください";

    /// `onClose` follows a choice as well.
    void Init(const Action& onClose);
    const Reason& selected() const;

private:
    int selectConstId = 0;
};

}  // namespace luminar
