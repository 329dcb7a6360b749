/*
 * Keeps a code and a count from the server in a local save, and raises updataFlg when the code is
 * set to, or read back as, the default.
 */
#include "title/data/CustomerCodeData.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "core/MyJsonObject.h"
#include "platform/Singleton.h"

namespace luminar {

CustomerCodeData& CustomerCodeData::instance() {
    return Lazy<CustomerCodeData>();
}

void CustomerCodeData::OnWriteServerData(const MyJsonObject& data) {
    customeCode = data.GetFieldString("code");
    inheritCount = data.GetFieldInt("count");
    Save();
}

void CustomerCodeData::OnSetDefault() {
    customeCode = DEFAULT_CODE;
    inheritCount = 0;
    updataFlg = true;
}

void CustomerCodeData::OnWrite(BinaryWriter& writer) const {
    writer.WriteString(customeCode);
    writer.WriteInt32(inheritCount);
}

void CustomerCodeData::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // Fields carry no names and are read in the order of OnWrite, so data of another version is
    // replaced by the defaults unread.
    if (readVersion != version) return OnSetDefault();
    customeCode = reader.ReadString();
    inheritCount = reader.ReadInt32();
    updataFlg = customeCode == DEFAULT_CODE;
}

}  // namespace luminar
