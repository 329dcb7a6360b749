#pragma once

#include "base/BinaryWriter.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "platform/storage/Preferences.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {

/// A run whose stored records can be read and forged. The server's clock stands at 15 January 2025.
class RecordTest : public RuntimeTest {
protected:
    RecordTest() { SetServerTime(2025, 1, 15); }

    static void SetServerTime(int year, int month, int day) {
        GlobalData::instance().serverTime = DateTime::From(year, month, day);
    }

    static std::string StoredHex(const std::string& label) {
        return EncodeHex(DecodeBase64(Preferences::GetString(label + ".body")).value());
    }

    /// Stores a body of 32-bit integers, with a good CRC.
    static void Forge(const std::string& label, std::string_view version, const std::vector<int>& numbers) {
        BinaryWriter body;
        for (const int number : numbers) body.WriteInt32(number);
        Preferences::SetString(label + ".version", version);
        Preferences::SetString(label + ".body", EncodeBase64(body.bytes()));
        Preferences::SetString(label + ".crc", std::to_string(Crc32(body.bytes())));
    }
};

}  // namespace luminar
