/*
 * Two maps keyed by resource file name drive this code: the recorded version of a downloaded
 * bundle, which is saved, and the bundles opened in this run, which are not. A download records
 * versions, a load opens the file from the folder, and a texture is then read out of the open
 * bundle, so the steps have to come in that order. When opening or reading fails, the file leaves
 * both maps, and the next download list names it again.
 */
#include "collection/data/CollectionAssetBundleManager.h"

#include "base/Log.h"
#include "collection/data/CollectionDataManager.h"
#include "core/GlobalData.h"
#include "core/util/Util.h"
#include "platform/Singleton.h"
#include "platform/storage/Bundle.h"

namespace luminar {

CollectionAssetBundleManager& CollectionAssetBundleManager::instance() {
    return Lazy<CollectionAssetBundleManager>();
}

void CollectionAssetBundleManager::OnWrite(BinaryWriter& writer) const {
    Util::WriteDictionary(writer, checkFileVersionList, &BinaryWriter::WriteString, &BinaryWriter::WriteString);
}

// A record of another version is dropped whole, so the files count as missing and are downloaded
// again.
void CollectionAssetBundleManager::OnRead(BinaryReader& reader, std::string_view readVersion) {
    if (readVersion != version) return OnSetDefault();
    Util::ReadDictionary(reader, checkFileVersionList, &BinaryReader::ReadString, &BinaryReader::ReadString);
}

std::vector<CollectionAssetBundleManager::FileNameData> CollectionAssetBundleManager::GetCollectionDownloadList(
    CollectionType type) const {
    std::vector<FileNameData> files;
    for (const auto& picture : CollectionDataManager::instanse().GetCollectionDataTypeList(type, false)) {
        const CollectionDataMaster::Data& row = *picture->mst;
        // Versions are compared for equality, not for order: a file held as "3" is listed again
        // when the master names "2".
        if (!CheckFileVersionList(row.resFileName, row.resFileVer)) files.push_back({row.resFileName, row.resFileVer});
    }
    return files;
}

bool CollectionAssetBundleManager::CheckFileVersionList(const std::string& fileName,
                                                        const std::string& fileVersion) const {
    const std::string* held = checkFileVersionList.Find(fileName);
    return held && *held == fileVersion;
}

// The list is taken by value because the coroutine suspends: its own copy lives on after a
// caller's temporary is gone. A failed file is logged and passed over, so of three files with one
// failure dlIndex ends at 2 while loadEndFlg still turns true.
Routine CollectionAssetBundleManager::DownloadStart(std::vector<FileNameData> dlList) {
    loadEndFlg = false;
    dlIndex = 0;
    for (const FileNameData& file : dlList) {
        const std::string bundleName = file.fileName + BundleFolder::BUNDLE_SUFFIX;
        const std::string url =
            GlobalData::instance().serverConstantsData.download_url + "/collection/android/" + bundleName;
        Status outcome;
        co_await folder.Download(url, bundleName, &outcome);
        if (outcome) {
            checkFileVersionList.Set(file.fileName, file.version);
            ++dlIndex;
        } else {
            Log::Warning("DownloadStart error www url:{} message:{}", url, outcome.error());
        }
    }
    Save();
    loadEndFlg = true;
}

Routine CollectionAssetBundleManager::CollectionDownload(CollectionType type) {
    const std::vector<FileNameData> files = GetCollectionDownloadList(type);
    // Without files DownloadStart does not run, and loadEndFlg and dlIndex keep what the previous
    // run left.
    if (!files.empty()) co_await DownloadStart(files);
}

Routine CollectionAssetBundleManager::CollectionDownload(int collectionId) {
    const auto* row = CollectionDataMaster::instance().GetData(collectionId);
    if (row) co_await DownloadStart({{row->resFileName, row->resFileVer}});
}

Routine CollectionAssetBundleManager::LoadCollectionTexture(CollectionType type) {
    // The list is a copy of shared pointers, so the record may change during the waits without
    // disturbing the loop. Bundles already open cost no frame.
    for (const auto& picture : CollectionDataManager::instanse().GetCollectionDataTypeList(type, false)) {
        co_await LoadCollectionTexture(picture->collectionId);
    }
}

Routine CollectionAssetBundleManager::LoadCollectionTexture(int collectionId) {
    const auto* row = CollectionDataMaster::instance().GetData(collectionId);
    if (!row || bundles.Contains(row->resFileName)) co_return;
    AssetBundleLoadFile(row->resFileName);
    co_await NextFrame();
}

void CollectionAssetBundleManager::AssetBundleLoadFile(const std::string& fileName) {
    const auto bundle = folder.Open(fileName + BundleFolder::BUNDLE_SUFFIX);
    if (bundle) return bundles.Set(fileName, *bundle);
    Log::Warning("AssetBundleLoadFile error path:{} message:{}", fileName, bundle.error());
    Disown(fileName);
}

void CollectionAssetBundleManager::Disown(const std::string& fileName) {
    bundles.Remove(fileName);
    // Saves only when a version was on record, so repeated failures of one file do not write the
    // record again and again.
    if (checkFileVersionList.Remove(fileName)) Save();
}

// False for a file that is downloaded but not opened yet.
bool CollectionAssetBundleManager::IsLaodAssetBundle(const CollectionData& picture) const {
    return bundles.Contains(picture.mst->resFileName);
}

std::shared_ptr<const Texture> CollectionAssetBundleManager::GetCollectionTexture(int collectionId) {
    const auto* row = CollectionDataMaster::instance().GetData(collectionId);
    if (!row || !bundles.Contains(row->resFileName)) return nullptr;
    auto texture = bundles.At(row->resFileName)->LoadTexture(row->resFileName);
    if (!texture) {
        Log::Warning("AssetBundleManager GetResourceFromFileName not found filePath:{}", row->resFileName);
        Disown(row->resFileName);
    }
    return texture;
}

}  // namespace luminar
