/*
 * Stores a record as three preference strings and loads it back, leaving the layout of the body to
 * the overrides of `OnWrite` and `OnRead`. A record with an empty label is neither loaded nor
 * saved.
 */
#include "core/save/SaveBaseData.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/storage/Preferences.h"

namespace luminar {

namespace {

/// The room that a body has before its buffer first grows.
constexpr std::size_t SAVE_BUFFER_CAPACITY = 10240;

}  // namespace

void SaveBaseData::OnCreated() {
    OnInit();
    Load();
}

void SaveBaseData::Load() {
    if (label.empty()) return;
    const std::string storedVersion = Preferences::GetString(label + SAVE_KEY_VERSION);
    const bool sound = ReadStoredBody(storedVersion);
    // `OnRead` may have filled some values before it threw, so the defaults have to set all of
    // them again.
    if (!sound) OnSetDefault();
    // A sound body of the current version costs no write.
    if (!sound || storedVersion != version) Save();
}

bool SaveBaseData::ReadStoredBody(const std::string& storedVersion) {
    const auto body = DecodeBase64(Preferences::GetString(label + SAVE_KEY_BODY));
    const auto crc = ParseInt64(Preferences::GetString(label + SAVE_KEY_CRC));
    // A CRC-32 can reach 4294967295, more than a signed 32-bit integer holds, hence the comparison
    // in 64 bits.
    if (!body || crc != std::int64_t{Crc32(*body)}) return false;
    try {
        BinaryReader reader(*body);
        OnRead(reader, storedVersion);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("the record {} is damaged: {}", label, error.what());
        return false;
    }
}

void SaveBaseData::Save() const {
    if (label.empty()) return;
    BinaryWriter writer(SAVE_BUFFER_CAPACITY);
    OnWrite(writer);
    Preferences::SetString(label + SAVE_KEY_VERSION, version);
    Preferences::SetString(label + SAVE_KEY_BODY, EncodeBase64(writer.bytes()));
    // Taken over the raw bytes and not the Base64 text, because `ReadStoredBody` checks it after
    // decoding.
    Preferences::SetString(label + SAVE_KEY_CRC, std::to_string(Crc32(writer.bytes())));
    Preferences::Flush();
}

void SaveBaseData::Delete() const {
    for (const char* key : {SAVE_KEY_VERSION, SAVE_KEY_BODY, SAVE_KEY_CRC}) Preferences::Delete(label + key);
}

}  // namespace luminar
