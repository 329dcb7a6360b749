#pragma once

#include "core/save/ParamTable.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

/// The versions of the master data and of the resource bundles that this device holds. Every request reports them.
class VersionDataMaster final : public SaveBaseData, public ParamTable {
public:
    static constexpr char SAVE_DATA_LABEL[] = "DataMasterVersion";
    static constexpr char SAVE_DATA_VERSION[] = "1";

    struct SaveType {
        static constexpr ParamKey<int> MST_DATA_VER{0};
        static constexpr ParamKey<int> RES_DATA_VER{1};
    };

    static VersionDataMaster& instance();
    VersionDataMaster() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

private:
    void OnInit() override { OnSetDefault(); }
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;
};

}  // namespace luminar
