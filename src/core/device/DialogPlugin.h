#pragma once

#include <optional>

#include "base/Files.h"
#include "platform/scene/Component.h"

namespace luminar {

/// Lets the player choose a picture for his icon.
class DialogPlugin final : public Component {
public:
    using Answer = Callback<Path /*filePath*/, bool /*cancelled*/>;

    static DialogPlugin& instance();

    /// `answer` is called once, unless another question replaces this one. The file at its path is the chosen picture
    /// as a PNG of the icon's size. It is empty when the choice is no picture or too large, and missing when that is.
    void ShowFileSelectDialog(Answer answer);

    void Finish(Path filePath) { onFinish.CallOnce(std::move(filePath), false); }
    void Cancel(Path filePath) { onFinish.CallOnce(std::move(filePath), true); }

private:
    void OnPicked(std::optional<Path> chosen);

    Answer onFinish;
};

}  // namespace luminar
