#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "core/save/BundleFolder.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

class Atlas;
class MyJsonObject;
class Sound;

/// The resources that are downloaded rather than built in: the music and the mission thumbnails. It remembers which
/// bundles the device holds, fetches them all again when the server has a newer version, and hands out their assets.
class AssetBundleSaveData final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "ASSET_BUNDLE_SAVE_DATA";
    static constexpr char SAVE_DATA_VERSION[] = "1";

    /// The state of the latest `Download`: it has ended, some file has failed, and how many have been tried.
    bool flgEndDL = false;
    bool flgErrorDL = false;
    int indexDL = 0;

    static AssetBundleSaveData& instance();
    AssetBundleSaveData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    const Path& GetAssetBundleSavePath() const { return folder.path(); }

    /// Takes an answer's "resource" block.
    void ReadResponce(const MyJsonObject& block);
    bool CheckDownlod() const;
    int GetNumDL() const { return static_cast<int>(dlFilePathList.size()); }
    /// Tries every file. The new version is recorded only when all have come.
    Routine Download();
    /// Opens the bundles held, one a frame.
    Routine LoadAsetBundle();

    /// The `Sound` or `Atlas` of that name from the bundle of that name; null when there is none.
    template <class Asset>
    std::shared_ptr<const Asset> GetResource(std::string_view fileName) const;

private:
    void OnSetDefault() override { saveKeys.clear(); }
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    void LoadBundle(const std::string& fileName);
    void SaveWithVersion(int resourceVersion) const;

    BundleFolder folder{"kdzv/assets"};
    /// The names of the files held.
    std::vector<std::string> saveKeys;
    OrderedMap<std::string, std::shared_ptr<Bundle>> bundles;

    std::string baseUrl;
    int serverResVersion = 0;
    std::vector<std::string> dlFilePathList;
};

}  // namespace luminar
