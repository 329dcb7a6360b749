/*
 * Turns scores into finished recordings. Perform mixes the instrument lines and the bursts, then
 * masters music that loops and one-off sounds in different ways. ReadSounds pairs each score of a
 * file with a cache key and a function that performs and encodes it.
 */
#include "bake/sound/Performance.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bake/SourceFiles.h"
#include "bake/sound/Sampler.h"
#include "bake/sound/Synthesis.h"

namespace luminar::bake {
namespace {

/// Change this whenever the same score is to sound different: it makes the cached recordings stale.
constexpr const char* PERFORMER_EDITION = "sound 2";

}  // namespace

Recording Perform(const Score& score) {
    Recording mix;
    // Building a sampler loads the sound font, so a score made of bursts alone goes without.
    if (!score.lines.empty()) {
        Sampler sampler;
        for (const InstrumentLine& line : score.lines) mix.Mix(sampler.Play(line, score), line.gain);
    }
    for (const Burst& burst : score.bursts) mix.Mix(Synthesise(burst), burst.gain);

    if (score.Loops()) {
        // Folding adds the ringing tail to the beginning and can raise the peak there, so it must
        // precede the measuring and mastering.
        mix.FoldIntoLoop(Recording::FramesIn(score.SecondsAt(score.loopBars * Score::BEATS_PER_BAR)));
        mix.Master(score.level, mix.Rms());
    } else {
        mix.TrimTail();
        mix.Master(score.level, mix.Loudness());
    }
    return mix;
}

std::vector<Sound> ReadSounds(const std::filesystem::path& file) {
    const std::string text = ReadSource(file);
    std::vector<Sound> sounds;
    try {
        for (const Score& score : ParseScores(text)) {
            // The key covers the whole text, so an edit to one score renews every sound of the
            // file. The function owns a copy of the score, because the loop variable is gone after
            // this round.
            sounds.push_back({score,
                              {fmt::format("{}: {}", file.string(), score.name),
                               Fingerprint().Add(PERFORMER_EDITION).Add(text).Add(score.name),
                               [score] { return Perform(score).EncodeVorbis(); }}});
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    return sounds;
}

}  // namespace luminar::bake
