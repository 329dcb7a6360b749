#pragma once

#include "ui/view/View.h"

namespace luminar {

/// A flat decoration of a menu board: one cell of a sheet of pictures, whose rows count from the bottom.
class TitleSelectSp final : public View<TitleSelectSp> {
public:
    enum class Type { TITLE_EN, TITLE_JP, NOTIFICATION, ORNAMENT, ACTIVE_ADD, ACTION_ADD };

    void Init(Type newType, int index_x = 0, int index_y = 0);
    void SetUV(int index_x, int index_y);

private:
    Type type = Type::TITLE_EN;
};

}  // namespace luminar
