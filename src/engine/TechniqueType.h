#pragma once

namespace luminar {

/// The name given to a move; JOUSEKI stands for a named opening. The values are stored in saved games and
/// sent to peers.
enum class TechniqueType {
    NONE = 0,
    ITTE_KAESI = 1,
    DANGO_ISI = 2,
    KABE = 3,
    HIPPARI = 4,
    NAKAWARI = 5,
    A_UCHI = 6,
    B_UCHI = 7,
    C_UCHI = 8,
    BLOCK = 9,
    TYUHEN_YOKOTORI = 10,
    WING = 11,
    YAMA = 12,
    BAKUDAN = 13,
    X_UCHI = 14,
    SUMI_UCHI = 15,
    TEDOMARI = 16,
    SITEI_UCHI = 17,
    RENDA = 18,
    TUKETE = 19,
    KIRIKAESI = 20,
    GUUSU_RIRON = 21,
    GYAKU_GUUSU_RIRON = 22,
    YASURI_SEME = 23,
    SENTYAKU = 24,
    SYOUKYOHOU = 25,
    AKKA = 26,
    JOUSEKI = 27,
};

}  // namespace luminar
