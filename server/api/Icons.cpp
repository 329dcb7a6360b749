/*
 * Answers requests for players' icons in a binary format and decides which pictures are accepted
 * as icons. An answer starts with the response code, followed by the icon or the times of a
 * maintenance where there is one. Blocks are written into a buffer of their own first, because
 * their size goes out ahead of them. The request opens its own read transaction and turns refusals
 * into answers itself, as it doesn't pass through the JSON routes.
 */
#include "server/api/Icons.h"

#include <png.h>

#include "base/BinaryWriter.h"
#include "base/Numbers.h"
#include "server/api/Fields.h"
#include "server/store/Store.h"

namespace luminar::server {
namespace {

constexpr std::size_t MOST_ICON_BYTES = 512 << 10;
constexpr png_uint_32 LONGEST_ICON_SIDE = 512;
/// The header chunk must come first, its type after the signature and the chunk's length. The decoder here would skip a
/// chunk before it, but games look for the picture's size only there.
constexpr std::string_view HEADER_CHUNK = "IHDR";
// 8 bytes of signature and 4 of length come before the type.
constexpr std::size_t HEADER_CHUNK_AT = 12;

BinaryWriter BeginAnswer(ResponseCode code) {
    BinaryWriter answer;
    answer.WriteInt16(static_cast<std::int16_t>(code));
    return answer;
}

void WriteSized(BinaryWriter& writer, ByteView bytes) {
    writer.WriteCount(bytes.size());
    writer.WriteBytes(bytes);
}

BinaryWriter MaintenanceAnswer(const Maintenance& maintenance) {
    BinaryWriter block;
    block.WriteByte(maintenance.Type());
    WriteSized(block, AsBytes(maintenance.start.ToString()));
    WriteSized(block, AsBytes(maintenance.end.ToString()));

    BinaryWriter answer = BeginAnswer(ResponseCode::MAINTENANCE);
    // The size takes a single byte here, unlike in `WriteSized`, so the block must stay within 255
    // bytes.
    answer.WriteByte(block.bytes().size());
    answer.WriteBytes(block.bytes());
    return answer;
}

BinaryWriter IconAnswer(UserTable& users, int id) {
    const std::optional<User> owner = users.Find(id);
    Require(owner.has_value(), ResponseCode::UNKNOWN_TARGET);
    // A rejected icon or a ban on icons looks to the asker like a player without an icon: the code
    // is `SUCCESS` and the flag false.
    const bool shown = owner->iconState != Moderation::REJECTED && owner->ban != Ban::ICON;
    const std::optional<std::string> png = shown ? users.FindIcon(id) : std::nullopt;

    BinaryWriter answer = BeginAnswer(ResponseCode::SUCCESS);
    answer.WriteBool(png.has_value());
    if (!png) return answer;
    BinaryWriter block;
    block.WriteByte(ToInt(owner->iconState));
    block.WriteByte(owner->iconVersion);
    WriteSized(block, AsBytes(*png));
    // The picture is sized twice: its own length stands inside the block, and the block's length,
    // with state and version, before it.
    WriteSized(answer, block.bytes());
    return answer;
}

BinaryWriter Answer(const Request& request, Store& store, DateTime now) {
    try {
        // Read before the maintenance check, so a bad "targetid" is refused even during
        // maintenance.
        const int target = Fields(request).Int("targetid");
        Transaction transaction(store, Access::READ);
        const std::optional<Maintenance> maintenance = transaction.service.FindMaintenance(now);
        return maintenance ? MaintenanceAnswer(*maintenance) : IconAnswer(transaction.users, target);
    } catch (const Refusal& refusal) {
        return BeginAnswer(refusal.code);
    }
}

}  // namespace

bool IsAcceptableIcon(ByteView png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // The start is limited to the data's length, since `substr` throws beyond the end. 5 bytes of
    // data give an empty piece, which is not the header's type. The cheap checks come before
    // libpng sees the data.
    if (png.size() > MOST_ICON_BYTES ||
        AsText(png).substr(std::min(png.size(), HEADER_CHUNK_AT), HEADER_CHUNK.size()) != HEADER_CHUNK ||
        !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return false;
    }
    // Checked before the pixels are allocated, which keeps the buffer within 512 * 512 * 4 =
    // 1048576 bytes however large a picture the header claims. Leaving here skips the final read,
    // which would have released the image, so it is freed by hand.
    if (image.width > LONGEST_ICON_SIDE || image.height > LONGEST_ICON_SIDE) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    Bytes pixels(PNG_IMAGE_SIZE(image));
    // The pixels are thrown away, as only the success of the full decoding matters.
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

Response AnswerIconRequest(const Request& request, Store& store, DateTime now) {
    return Response::Ok("application/octet-stream", std::string(AsText(Answer(request, store, now).bytes())));
}

}  // namespace luminar::server
