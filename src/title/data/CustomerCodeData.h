#pragma once

#include <string>

#include "core/save/SaveBaseData.h"

namespace luminar {

class MyJsonObject;

/// The code with which the player can move his account to another device.
class CustomerCodeData final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "CUSTOMER_CODE_DATA";
    static constexpr char SAVE_DATA_VERSION[] = "1";
    static constexpr char DEFAULT_CODE[] = "NON";

    /// A secret: never log it.
    std::string customeCode;
    /// How often the account has moved. Every request says it, which locks the earlier devices out.
    int inheritCount = 0;
    /// Boot has to fetch the code.
    bool updataFlg = false;

    static CustomerCodeData& instance();
    CustomerCodeData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// Takes an answer's "transcode" block, and saves.
    void OnWriteServerData(const MyJsonObject& data);

private:
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;
};

}  // namespace luminar
