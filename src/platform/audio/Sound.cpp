/*
 * Builds a `Sound` from Ogg Vorbis bytes by reading two header fields for its length, without
 * decoding any audio.
 */
#include "platform/audio/Sound.h"

#include "base/BinaryReader.h"

namespace luminar {
namespace {

constexpr std::string_view PAGE_MARK = "OggS";
constexpr std::string_view VORBIS_MARK = "\x01vorbis";
constexpr std::size_t PAGE_SAMPLE_COUNT_OFFSET = 6;
// Counted from the start of the mark: 7 bytes of mark, 4 of version and 1 of channel count come
// before the rate.
constexpr std::size_t SAMPLE_RATE_OFFSET = 12;

}  // namespace

std::shared_ptr<const Sound> Sound::FromOgg(std::string name, Bytes ogg) {
    // The length is the last page's count of samples over the first packet's rate.
    const std::string_view text = AsText(ogg);
    const std::size_t rateAt = text.find(VORBIS_MARK);
    const std::size_t countAt = text.rfind(PAGE_MARK);
    // Bytes that start with a page mark also give `rfind` a match, so `countAt` is a real position
    // from here on.
    if (!text.starts_with(PAGE_MARK) || rateAt == std::string_view::npos) return nullptr;
    if (rateAt + SAMPLE_RATE_OFFSET + 4 > ogg.size() || countAt + PAGE_SAMPLE_COUNT_OFFSET + 8 > ogg.size())
        return nullptr;
    const int rate = BinaryReader(ByteView(ogg).subspan(rateAt + SAMPLE_RATE_OFFSET)).ReadInt32();
    const std::int64_t samples = BinaryReader(ByteView(ogg).subspan(countAt + PAGE_SAMPLE_COUNT_OFFSET)).ReadInt64();
    // Ogg writes -1 on a page where no packet ends. Otherwise, 88200 samples at a rate of 44100
    // make 2 seconds.
    if (rate <= 0 || samples < 0) return nullptr;

    auto sound = std::make_shared<Sound>();
    sound->clipName = std::move(name);
    sound->encoded = std::move(ogg);
    sound->seconds = static_cast<double>(samples) / rate;
    return sound;
}

}  // namespace luminar
