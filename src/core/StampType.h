#pragma once

namespace luminar {

/// The cells of the stamp picker. Those from HI on are stamps to push; their numbers are saved and sent.
enum class StampType {
    ON_OFF = 0,
    STAMP_LIST,
    EMPTY,
    CHAT_LOG,
    HI = 100,
    GET,
    GOOD,
    SURPRISE,
    CHICKEN,
    UEN,
    SHOBON,
    GEGE,
    EHHEN,
    PUNPUN,
    NIYARI,
    CHU,
    DOKIDOKI,
    GANBARE,
    AHAHA,
    YABAI,
    MISSTTA,
    BYEBYE,
    ARIGATOUGOZAIMASHITA,
    ARIGATOU,
    YOROSIKU,
    ITADAKI,
    GOMENNE,
    AWAWA,
    CAT,
    DOG,
    COW,
    BIRD,
};

}  // namespace luminar
