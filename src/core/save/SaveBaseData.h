#pragma once

#include <string>
#include <string_view>

namespace luminar {

class BinaryReader;
class BinaryWriter;

/// A record that is kept between runs, under three preference keys: its version, its body in Base64 and the body's
/// CRC-32. One that is missing or damaged in any way takes its defaults and is saved afresh.
///
/// A record is a `Lazy` singleton, loaded when it is first used. After that, whoever changes it calls `Save`.
class SaveBaseData {
public:
    static constexpr char SAVE_KEY_VERSION[] = ".version";
    static constexpr char SAVE_KEY_BODY[] = ".body";
    static constexpr char SAVE_KEY_CRC[] = ".crc";

    SaveBaseData(const SaveBaseData&) = delete;
    SaveBaseData& operator=(const SaveBaseData&) = delete;
    virtual ~SaveBaseData() = default;

    /// The second half of construction, which `Lazy` calls once the overrides can be reached: `OnInit`, then `Load`.
    virtual void OnCreated();

    void Load();
    /// Also flushes the preferences.
    void Save() const;
    /// Removes the stored copy only, and does not flush.
    void Delete() const;

protected:
    SaveBaseData(std::string label, std::string version) : label(std::move(label)), version(std::move(version)) {}

    /// Before the first `Load`: lays down what a stored body may leave out.
    virtual void OnInit() {}
    virtual void OnSetDefault() {}
    virtual void OnWrite(BinaryWriter& /*writer*/) const {}
    /// May throw to refuse the body. One of another version is saved again afterwards.
    virtual void OnRead(BinaryReader& /*reader*/, std::string_view /*readVersion*/) {}

    const std::string label;
    const std::string version;

private:
    /// False when there is no sound body.
    bool ReadStoredBody(const std::string& storedVersion);
};

}  // namespace luminar
