#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collection/data/CollectionDataMaster.h"
#include "core/save/BundleFolder.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

class CollectionData;
class Texture;

/// The images of the puzzle pictures. Each is a bundle that is downloaded when the master names a version that the
/// device lacks, and loaded when a screen wants it. A failure is logged, and leaves the picture without a texture.
class CollectionAssetBundleManager final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "CollectionAssetBundleSaveData";
    static constexpr char SAVE_DATA_VERSION[] = "4";

    struct FileNameData {
        std::string fileName;
        std::string version;
    };

    /// The state of the latest `DownloadStart`: it has ended, and how many files have come.
    bool loadEndFlg = false;
    int dlIndex = 0;

    static CollectionAssetBundleManager& instance();
    CollectionAssetBundleManager() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    const Path& GetAssetResourceSavePath() const { return folder.path(); }

    /// The files of the player's pictures of that type that are missing or out of date.
    std::vector<FileNameData> GetCollectionDownloadList(CollectionType type) const;
    bool CheckFileVersionList(const std::string& fileName, const std::string& fileVersion) const;

    Routine DownloadStart(std::vector<FileNameData> dlList);
    Routine CollectionDownload(CollectionType type);
    /// Whether it is held already or not.
    Routine CollectionDownload(int collectionId);

    /// These load one bundle a frame.
    Routine LoadCollectionTexture(CollectionType type);
    Routine LoadCollectionTexture(int collectionId);
    bool IsLaodAssetBundle(const CollectionData& picture) const;

    /// Null when its bundle is not loaded or lacks it.
    std::shared_ptr<const Texture> GetCollectionTexture(int collectionId);

private:
    void OnSetDefault() override { checkFileVersionList.Clear(); }
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    void AssetBundleLoadFile(const std::string& fileName);
    /// Has the next download list name the file again.
    void Disown(const std::string& fileName);

    BundleFolder folder{"pyx/assets"};
    /// The version of each file held.
    OrderedMap<std::string, std::string> checkFileVersionList;
    OrderedMap<std::string, std::shared_ptr<Bundle>> bundles;
};

}  // namespace luminar
