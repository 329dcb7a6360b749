#include "core/save/VersionDataMaster.h"

#include "core/user/UserInfoData.h"
#include "platform/Singleton.h"

namespace luminar {

VersionDataMaster& VersionDataMaster::instance() {
    return Lazy<VersionDataMaster>();
}

void VersionDataMaster::OnSetDefault() {
    SetParam(SaveType::MST_DATA_VER, 0);
    SetParam(SaveType::RES_DATA_VER, 0);
}

// The body opens with a blank profile, as the user record's does with the player's. Nothing uses it.

void VersionDataMaster::OnWrite(BinaryWriter& writer) const {
    UserInfoData().WriteIdentity(writer);
    WriteParams(writer);
}

void VersionDataMaster::OnRead(BinaryReader& reader, std::string_view readVersion) {
    if (readVersion != version) return OnSetDefault();
    UserInfoData::ReadIdentity(reader);
    ReadParams(reader);
}

}  // namespace luminar
