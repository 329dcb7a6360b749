#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace luminar::bake {

struct Note {
    double beat = 0;
    double beats = 0;
    int key = 0;  ///< MIDI number: C4 is 60.
    int velocity = 0;
};

/// The notes that one instrument of the sound font plays.
struct InstrumentLine {
    int bank = 0;
    int program = 0;
    double gain = 0;   ///< Decibels against the sound's other layers.
    double pan = 0;    ///< -1 is left, 1 is right.
    double glide = 0;  ///< Semitones by which the pitch bends over the whole line.
    double beats = 0;
    std::vector<Note> notes;
};

/// A synthesised layer, for what no instrument plays: clicks, creaks, rustles and animals.
/// Its curves are points spread evenly over its length.
struct Burst {
    enum class Wave { TONE, BUZZ, NOISE };

    Wave wave = Wave::TONE;
    std::vector<double> starts{0};  ///< Seconds; it sounds once at each.
    double seconds = 0.1;
    double attack = 0.002;
    double fall = 3;  ///< The power with which it dies away: 1 is a straight line.
    double gain = 0;
    std::vector<double> pitch{440};
    std::vector<std::vector<double>> bands;  ///< Centres of resonances, in hertz; none leaves the wave as it is.
    double sharpness = 2;                    ///< The resonances' quality factor.
};

/// One piece of music, jingle or effect as its text describes it. docs/assets.md explains the notation.
struct Score {
    static constexpr int BEATS_PER_BAR = 4;

    std::string name;
    int loopBars = 0;  ///< Above 0 for music, which loops after so many bars.
    double tempo = 120;
    double swing = 0.5;  ///< Where in its beat the second quaver falls.
    double level = -17;  ///< Loudness in decibels below full scale.
    double reverb = 0.25;
    std::vector<InstrumentLine> lines;
    std::vector<Burst> bursts;

    bool Loops() const { return loopBars > 0; }

    /// When a beat sounds, with the swing applied.
    double SecondsAt(double beat) const;
};

/// Reads every sound of a score file. Throws std::runtime_error naming the line at fault.
std::vector<Score> ParseScores(std::string_view text);

}  // namespace luminar::bake
