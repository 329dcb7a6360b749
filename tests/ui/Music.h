#pragma once

#include <filesystem>

#include "base/Files.h"
#include "core/save/AssetBundleSaveData.h"
#include "core/util/Util.h"

namespace luminar {

/// Stands for an earlier run that downloaded every bundle.
class DownloadedBundles final : public SaveBaseData {
public:
    DownloadedBundles() : SaveBaseData(AssetBundleSaveData::SAVE_DATA_LABEL, AssetBundleSaveData::SAVE_DATA_VERSION) {}

    std::vector<std::string> files;

private:
    void OnWrite(BinaryWriter& writer) const override { Util::WriteList(writer, files, &BinaryWriter::WriteString); }
};

/// Puts the server's music where an earlier run would have downloaded it. The routine loads it.
inline Routine InstallMusic() {
    AssetBundleSaveData& bundles = AssetBundleSaveData::instance();
    std::filesystem::create_directories(bundles.GetAssetBundleSavePath());
    DownloadedBundles record;
    for (const auto& file : std::filesystem::directory_iterator(ShareFolder() / "host/resource")) {
        std::filesystem::copy(file, bundles.GetAssetBundleSavePath());
        record.files.push_back(file.path().filename());
    }
    record.Save();
    bundles.Load();
    return bundles.LoadAsetBundle();
}

}  // namespace luminar
