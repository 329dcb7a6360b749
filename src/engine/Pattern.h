#pragma once

#include <array>

#include "engine/Grid.h"

namespace luminar {

/// The lines and blocks of squares whose contents the pattern evaluator looks up. A pattern's index is its
/// squares read as a base-3 number (empty 0, black 1, white 2), the first square least significant.
enum class Pattern {
    // clang-format off
    LINE_4_1, LINE_4_2, LINE_4_3, LINE_4_4, LINE_3_1, LINE_3_2, LINE_3_3, LINE_3_4, LINE_2_1, LINE_2_2,
    LINE_2_3, LINE_2_4, DIAG_8_1, DIAG_8_2, DIAG_7_1, DIAG_7_2, DIAG_7_3, DIAG_7_4, DIAG_6_1, DIAG_6_2,
    DIAG_6_3, DIAG_6_4, DIAG_5_1, DIAG_5_2, DIAG_5_3, DIAG_5_4, DIAG_4_1, DIAG_4_2, DIAG_4_3, DIAG_4_4,
    EDGE_8_1, EDGE_8_2, EDGE_8_3, EDGE_8_4, EDGE_8_5, EDGE_8_6, EDGE_8_7, EDGE_8_8, CORNER_8_1,
    CORNER_8_2, CORNER_8_3, CORNER_8_4,
    // clang-format on
};

inline constexpr int NUM_PATTERN_ID = 42;
/// No square lies in more patterns than this.
inline constexpr int NUM_PATTERN_DIFF = 6;

/// The squares of each pattern; the shorter ones are padded with 0, which is no square.
inline constexpr auto PATTERN_SQUARES = [] {
    using enum Squares::Grid;
    return std::array<std::array<int, 8>, NUM_PATTERN_ID>{{
        {A4, B4, C4, D4, E4, F4, G4, H4},  // LINE_4_1
        {A5, B5, C5, D5, E5, F5, G5, H5},  // LINE_4_2
        {D1, D2, D3, D4, D5, D6, D7, D8},  // LINE_4_3
        {E1, E2, E3, E4, E5, E6, E7, E8},  // LINE_4_4
        {A3, B3, C3, D3, E3, F3, G3, H3},  // LINE_3_1
        {A6, B6, C6, D6, E6, F6, G6, H6},  // LINE_3_2
        {C1, C2, C3, C4, C5, C6, C7, C8},  // LINE_3_3
        {F1, F2, F3, F4, F5, F6, F7, F8},  // LINE_3_4
        {A2, B2, C2, D2, E2, F2, G2, H2},  // LINE_2_1
        {A7, B7, C7, D7, E7, F7, G7, H7},  // LINE_2_2
        {B1, B2, B3, B4, B5, B6, B7, B8},  // LINE_2_3
        {G1, G2, G3, G4, G5, G6, G7, G8},  // LINE_2_4
        {A1, B2, C3, D4, E5, F6, G7, H8},  // DIAG_8_1
        {A8, B7, C6, D5, E4, F3, G2, H1},  // DIAG_8_2
        {A2, B3, C4, D5, E6, F7, G8},      // DIAG_7_1
        {B1, C2, D3, E4, F5, G6, H7},      // DIAG_7_2
        {A7, B6, C5, D4, E3, F2, G1},      // DIAG_7_3
        {B8, C7, D6, E5, F4, G3, H2},      // DIAG_7_4
        {A3, B4, C5, D6, E7, F8},          // DIAG_6_1
        {C1, D2, E3, F4, G5, H6},          // DIAG_6_2
        {A6, B5, C4, D3, E2, F1},          // DIAG_6_3
        {C8, D7, E6, F5, G4, H3},          // DIAG_6_4
        {A4, B5, C6, D7, E8},              // DIAG_5_1
        {D1, E2, F3, G4, H5},              // DIAG_5_2
        {A5, B4, C3, D2, E1},              // DIAG_5_3
        {D8, E7, F6, G5, H4},              // DIAG_5_4
        {A5, B6, C7, D8},                  // DIAG_4_1
        {E1, F2, G3, H4},                  // DIAG_4_2
        {A4, B3, C2, D1},                  // DIAG_4_3
        {E8, F7, G6, H5},                  // DIAG_4_4
        {B2, G1, F1, E1, D1, C1, B1, A1},  // EDGE_8_1
        {G2, B1, C1, D1, E1, F1, G1, H1},  // EDGE_8_2
        {B7, G8, F8, E8, D8, C8, B8, A8},  // EDGE_8_3
        {G7, B8, C8, D8, E8, F8, G8, H8},  // EDGE_8_4
        {B2, A7, A6, A5, A4, A3, A2, A1},  // EDGE_8_5
        {B7, A2, A3, A4, A5, A6, A7, A8},  // EDGE_8_6
        {G2, H7, H6, H5, H4, H3, H2, H1},  // EDGE_8_7
        {G7, H2, H3, H4, H5, H6, H7, H8},  // EDGE_8_8
        {B3, A3, C2, B2, A2, C1, B1, A1},  // CORNER_8_1
        {G3, H3, F2, G2, H2, F1, G1, H1},  // CORNER_8_2
        {B6, A6, C7, B7, A7, C8, B8, A8},  // CORNER_8_3
        {G6, H6, F7, G7, H7, F8, G8, H8},  // CORNER_8_4
    }};
}();

/// For each cell, the patterns that contain it and its weight in each. A slot left over has weight 0,
/// so an update can run through all slots without a test.
struct PatternSlots {
    using Table = std::array<std::array<int, NUM_PATTERN_DIFF>, Squares::NUM_DISK>;
    Table patternID{};
    Table patternDiff{};

    static constexpr PatternSlots InitializePatternDiff() {
        PatternSlots slots;
        for (int id = 0; id < NUM_PATTERN_ID; ++id) slots.AddPattern(id, PATTERN_SQUARES[id]);
        return slots;
    }

    constexpr void AddPattern(int id, const std::array<int, 8>& squares) {
        int weight = 1;
        for (int pos : squares) {
            if (!Squares::IsSquare(pos)) break;
            int slot = 0;
            while (patternDiff[pos][slot] != 0) ++slot;
            patternID[pos][slot] = id;
            patternDiff[pos][slot] = weight;
            weight *= 3;
        }
    }
};

inline constexpr PatternSlots PATTERN_SLOTS = PatternSlots::InitializePatternDiff();

}  // namespace luminar
