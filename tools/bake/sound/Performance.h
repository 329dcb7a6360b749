#pragma once

#include <filesystem>
#include <vector>

#include "bake/Product.h"
#include "bake/sound/Recording.h"
#include "bake/sound/Score.h"

namespace luminar::bake {

/// Plays a score and masters the result. Every layer is recorded alone and mixed by its measured loudness, so the
/// gains of a score mean the same whichever instruments it uses.
Recording Perform(const Score& score);

struct Sound {
    Score score;
    Ingredient vorbis;  ///< Its performance as an Ogg Vorbis file.
};

/// The sounds of a score file.
std::vector<Sound> ReadSounds(const std::filesystem::path& file);

}  // namespace luminar::bake
