/*
 * Parses the text of a score file into Score values, one input line at a time. ParseScores splits
 * each line into words and hands them to a ScoreReader, which picks the kind of line from its
 * first word. The reader carries state from line to line: the last score, its last instrument, the
 * chords defined so far, and the current note length and velocity. The order of lines therefore
 * matters. Once the whole text is read, the instrument lines of looping scores are repeated to
 * fill the loop.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "base/Text.h"

namespace luminar::bake {
namespace {

using Words = std::vector<std::string>;

constexpr int DRUM_BANK = 128;
constexpr int DEFAULT_VELOCITY = 76;
// Lengths such as 1/3 have no exact binary form, so summed beats are compared with this slack and
// not for equality.
constexpr double BEAT_TOLERANCE = 1e-6;

// Empty fields are dropped, so a run of separators counts as one and a blank line gives no words.
Words Fields(std::string_view text, char separator) {
    Words fields = Split(text, separator);
    std::erase(fields, "");
    return fields;
}

/// A decimal or a fraction such as "1/3".
double Number(std::string_view text) {
    if (const auto slash = text.find('/'); slash != text.npos) {
        return Number(text.substr(0, slash)) / Number(text.substr(slash + 1));
    }
    if (const auto value = ParseDouble(text)) return *value;
    throw std::runtime_error(fmt::format("'{}' is no number", text));
}

std::vector<double> Numbers(const std::string& text) {
    std::vector<double> values;
    for (const auto& field : Fields(text, ',')) values.push_back(Number(field));
    return values;
}

// A letter's index in SCALE is its semitone above C, as the blanks stand in for the black keys.
// "F#4" is 12 * (4 + 1) + 5 + 1 = 66, and "Bb3" is 48 + 11 - 1 = 58. Names shorter than two
// characters are refused before name[1] is read.
int Key(std::string_view name) {
    constexpr std::string_view SCALE = "C D EF G A B";
    const auto step = name.size() < 2 ? SCALE.npos : SCALE.find(name[0]);
    if (step == SCALE.npos) throw std::runtime_error(fmt::format("'{}' is no note or chord", name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int octave = static_cast<int>(Number(name.substr(accidental == 0 ? 1 : 2)));
    return 12 * (octave + 1) + static_cast<int>(step) + accidental;
}

/// Cuts what follows `mark` off the word and returns it; empty when the word has no such mark.
std::string TakeSuffix(std::string& word, char mark) {
    const auto position = word.find(mark);
    if (position == word.npos) return {};
    std::string suffix = word.substr(position + 1);
    word.erase(position);
    return suffix;
}

// Builds the scores in place: settings and notes go to the last score, instrument or burst. A
// reference from score() or line() holds only until another element is added to the same vector.
class ScoreReader {
public:
    void ReadLine(const Words& words) {
        const std::string& head = words.front();
        if (head == "chord") {
            // Keys looks names up among the chords known so far, so a chord can be built from
            // earlier ones. Chords stay defined for the sounds that follow.
            chords[words.at(1)] = Keys(words.at(2));
        } else if (head == "sound") {
            scores.emplace_back().name = words.at(1);
            ReadSettings(words, 2, &ScoreReader::SetOnScore);
        } else if (head == "play" || head == "drums") {
            StartInstrument(words);
        } else if (const auto wave = WAVES.find(head); wave != WAVES.end()) {
            score().bursts.emplace_back().wave = wave->second;
            ReadSettings(words, 1, &ScoreReader::SetOnBurst);
        } else {
            // Any other line continues the last instrument, with the length and velocity last set.
            ReadNotes(words, 0);
        }
    }

    std::vector<Score> scores;

private:
    using Setter = bool (ScoreReader::*)(const std::string& name, const std::string& value);

    static inline const std::map<std::string, Burst::Wave> WAVES = {
        {"tone", Burst::Wave::TONE}, {"buzz", Burst::Wave::BUZZ}, {"noise", Burst::Wave::NOISE}};

    Score& score() {
        if (scores.empty()) throw std::runtime_error("a 'sound' line must come first");
        return scores.back();
    }

    InstrumentLine& line() {
        if (score().lines.empty()) throw std::runtime_error("notes need a 'play' or 'drums' line before them");
        return score().lines.back();
    }

    // Length and velocity return to their defaults, so an instrument does not inherit them from
    // the one before. The new line must exist before ReadSettings runs, because the setter and any
    // notes after the settings write to line().
    void StartInstrument(const Words& words) {
        score().lines.emplace_back();
        line().bank = words.front() == "drums" ? DRUM_BANK : 0;
        line().program = static_cast<int>(Number(words.at(1)));
        noteBeats = 1;
        velocity = DEFAULT_VELOCITY;
        ReadSettings(words, 2, &ScoreReader::SetOnInstrument);
    }

    /// Reads "name=value" words; what follows them on the line is notes.
    void ReadSettings(const Words& words, std::size_t index, Setter set) {
        // The first word without '=' ends the settings. A setting with no value, such as "gain=",
        // is refused like an unknown name.
        for (; index < words.size() && words[index].find('=') != std::string::npos; ++index) {
            std::string name = words[index];
            const std::string value = TakeSuffix(name, '=');
            if (value.empty() || !(this->*set)(name, value)) {
                throw std::runtime_error(fmt::format("'{}' is no setting here", words[index]));
            }
        }
        ReadNotes(words, index);
    }

    // The name is looked up before the value is parsed, so an unknown name returns false while a
    // malformed number throws its own message.
    static bool SetNumber(const std::map<std::string, double*>& fields, const std::string& name,
                          const std::string& value) {
        const auto field = fields.find(name);
        if (field == fields.end()) return false;
        *field->second = Number(value);
        return true;
    }

    bool SetOnScore(const std::string& name, const std::string& value) {
        Score& s = score();
        if (name != "loop") {
            return SetNumber({{"tempo", &s.tempo}, {"swing", &s.swing}, {"level", &s.level}, {"reverb", &s.reverb}},
                             name, value);
        }
        s.loopBars = static_cast<int>(Number(value));
        return true;
    }

    bool SetOnInstrument(const std::string& name, const std::string& value) {
        return SetNumber({{"gain", &line().gain}, {"pan", &line().pan}, {"glide", &line().glide}}, name, value);
    }

    bool SetOnBurst(const std::string& name, const std::string& value) {
        Burst& b = score().bursts.back();
        if (name == "at") {
            b.starts = Numbers(value);
        } else if (name == "pitch") {
            b.pitch = Numbers(value);
        } else if (name == "band") {
            // Each "band" adds a resonance, whereas a repeated "at" or "pitch" replaces the
            // earlier one.
            b.bands.push_back(Numbers(value));
        } else {
            return SetNumber(
                {{"for", &b.seconds}, {"attack", &b.attack}, {"fall", &b.fall}, {"gain", &b.gain}, {"q", &b.sharpness}},
                name, value);
        }
        return true;
    }

    void ReadNotes(const Words& words, std::size_t index) {
        for (; index < words.size(); ++index) {
            if (words[index] == "|") {
                CheckBarLine();
            } else {
                ReadNote(words[index]);
            }
        }
    }

    void CheckBarLine() {
        // The remainder is the signed distance to the nearest bar line: 3.5 beats give -0.5, and 8
        // give 0. Beats count from the start of the instrument, not from the previous bar line.
        const double stray = std::remainder(line().beats, Score::BEATS_PER_BAR);
        if (std::abs(stray) > BEAT_TOLERANCE) throw std::runtime_error(fmt::format("a bar is off by {} beats", stray));
    }

    // Reads a word such as "C4+E4:1/2@90". The velocity must come off first, since cutting at ':'
    // first would take "1/2@90" as the length. Both values stay in force for later words, so "r:2"
    // also sets the length of the next note.
    void ReadNote(std::string word) {
        if (const auto text = TakeSuffix(word, '@'); !text.empty()) velocity = static_cast<int>(Number(text));
        if (const auto text = TakeSuffix(word, ':'); !text.empty()) noteBeats = Number(text);
        if (word != "r") {
            for (const int key : Keys(word)) line().notes.push_back({line().beats, noteBeats, key, velocity});
        }
        // Moves on once per word, so the keys of a chord start together.
        line().beats += noteBeats;
    }

    std::vector<int> Keys(const std::string& word) const {
        std::vector<int> keys;
        for (const auto& name : Fields(word, '+')) {
            // A chord name wins over a note spelt the same way.
            if (const auto chord = chords.find(name); chord != chords.end()) {
                keys.insert(keys.end(), chord->second.begin(), chord->second.end());
            } else {
                keys.push_back(Key(name));
            }
        }
        return keys;
    }

    std::map<std::string, std::vector<int>> chords;
    double noteBeats = 1;
    int velocity = DEFAULT_VELOCITY;
};

/// In music a short line, such as a drum pattern, is played again and again to the end of the loop.
void RepeatToFill(InstrumentLine& line, const Score& score) {
    // A loop of 4 bars has 16 beats. A line of 4 beats fits and gets three more rounds, while one
    // of 3 beats leaves a remainder of 1 and throws.
    const double loopBeats = score.loopBars * Score::BEATS_PER_BAR;
    if (line.notes.empty() || std::abs(std::remainder(loopBeats, line.beats)) > BEAT_TOLERANCE) {
        throw std::runtime_error(fmt::format("{}: a line of {} beats does not fit the loop", score.name, line.beats));
    }
    // Copied because appending to line.notes while walking it would invalidate the iterators.
    // line.beats must keep the pattern's length until the rounds are done.
    const std::vector<Note> pattern = line.notes;
    for (long round = 1; round < std::lround(loopBeats / line.beats); ++round) {
        for (Note note : pattern) {
            note.beat += static_cast<double>(round) * line.beats;
            line.notes.push_back(note);
        }
    }
    line.beats = loopBeats;
}

}  // namespace

// With swing 0.6 and tempo 120, beat 2.5 is moved to 2.6 and sounds at 1.3 s instead of 1.25 s.
double Score::SecondsAt(double beat) const {
    const double whole = std::floor(beat + BEAT_TOLERANCE);
    // Only the off-beat quaver moves, so that written triplets stay even.
    const bool offBeat = std::abs(beat - whole - 0.5) < BEAT_TOLERANCE;
    return (offBeat ? whole + swing : beat) * 60 / tempo;
}

std::vector<Score> ParseScores(std::string_view text) {
    ScoreReader reader;
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Counted before the skip below, so comment lines do not shift the numbers in error
        // messages.
        ++lineNumber;
        const Words words = Fields(line, ' ');
        if (words.empty() || words.front().starts_with('#')) continue;
        // Errors gain the line number here, including the out_of_range that words.at throws when a
        // word is missing.
        try {
            reader.ReadLine(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    // Repeating has to wait for the end of the text, since a later line can still add notes to an
    // instrument.
    for (Score& score : reader.scores) {
        if (!score.Loops()) continue;
        for (InstrumentLine& line : score.lines) RepeatToFill(line, score);
    }
    // A plain return would copy the vector, because it is a member of a local and not a local
    // itself.
    return std::move(reader.scores);
}

}  // namespace luminar::bake
