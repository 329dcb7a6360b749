/*
 * Takes resource bundles from the server's list to usable assets. `ReadResponce` notes the
 * address, version and paths, `CheckDownlod` decides whether to fetch, `Download` stores the files
 * and lists their names in `saveKeys`, and `LoadAsetBundle` opens those into `bundles`, where
 * `GetResource` looks. The version held is kept in `VersionDataMaster`, apart from the list of
 * names, so `SaveWithVersion` saves both.
 */
#include "core/save/AssetBundleSaveData.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/MyJsonObject.h"
#include "core/save/VersionDataMaster.h"
#include "core/util/Util.h"
#include "platform/Singleton.h"
#include "platform/storage/Bundle.h"

namespace luminar {

AssetBundleSaveData& AssetBundleSaveData::instance() {
    return Lazy<AssetBundleSaveData>();
}

void AssetBundleSaveData::OnWrite(BinaryWriter& writer) const {
    Util::WriteList(writer, saveKeys, &BinaryWriter::WriteString);
}

void AssetBundleSaveData::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // A record in another format is not parsed; the emptied list then makes `CheckDownlod` ask for
    // the files once the server has named some.
    if (readVersion != version) return OnSetDefault();
    Util::ReadList(reader, saveKeys, &BinaryReader::ReadString);
}

void AssetBundleSaveData::ReadResponce(const MyJsonObject& block) {
    baseUrl = block.GetFieldUrl("baseurl");
    serverResVersion = block.GetFieldInt("resver");
    dlFilePathList.clear();
    for (const MyJsonObject& element : block.GetFieldList("list")) {
        if (element.type == MyJsonObject::Type::STRING) dlFilePathList.push_back(element.AsUrl());
    }
}

bool AssetBundleSaveData::CheckDownlod() const {
    const int heldVersion = VersionDataMaster::instance().GetParam(VersionDataMaster::SaveType::RES_DATA_VER);
    Log::Debug("appResVer:{} serverResVersion:{}", heldVersion, serverResVersion);
    // With its record lost the device holds nothing, whatever version it once had.
    return !dlFilePathList.empty() && (heldVersion < serverResVersion || saveKeys.empty());
}

Routine AssetBundleSaveData::Download() {
    if (dlFilePathList.empty()) co_return;
    indexDL = 0;
    flgEndDL = flgErrorDL = false;

    // Loops over a copy, as `ReadResponce` may replace the list while this routine is suspended.
    for (const std::string& path : std::vector(dlFilePathList)) {
        const std::string url = baseUrl + "/" + path;
        // Only the last part of the path names the file: "a/b" is stored as "b". The last parts
        // must therefore differ within a list, or one file takes the other's place.
        const std::string fileName = Split(path, '/').back();
        Status outcome;
        co_await folder.Download(url, fileName, &outcome);
        if (outcome) {
            // Drops the bundle opened from the former file, as `LoadAsetBundle` skips names that
            // are already open.
            bundles.Remove(fileName);
            if (!Holds(saveKeys, fileName)) saveKeys.push_back(fileName);
        } else {
            flgErrorDL = true;
            Log::Warning("Download error url:{} msg:{}", url, outcome.error());
        }
        ++indexDL;
    }

    // After any failure neither the recorded version nor the list of paths is touched, so another
    // `Download` goes through all the files again.
    if (!flgErrorDL) {
        SaveWithVersion(serverResVersion);
        dlFilePathList.clear();
    }
    flgEndDL = true;
}

Routine AssetBundleSaveData::LoadAsetBundle() {
    // Loops over a copy because `LoadBundle` erases a name from `saveKeys` when its file does not
    // open.
    for (const std::string& fileName : std::vector(saveKeys)) {
        if (bundles.Contains(fileName)) continue;
        LoadBundle(fileName);
        co_await NextFrame();
    }
}

void AssetBundleSaveData::LoadBundle(const std::string& fileName) {
    const auto bundle = folder.Open(fileName);
    if (bundle) return bundles.Set(fileName, *bundle);

    Log::Warning("LoadAsetBundle error savePath:{} message:{}", (folder.path() / fileName).string(), bundle.error());
    std::erase(saveKeys, fileName);
    SaveWithVersion(0);  // so that the next start fetches it again
}

void AssetBundleSaveData::SaveWithVersion(int resourceVersion) const {
    Save();
    VersionDataMaster::instance().SetParam(VersionDataMaster::SaveType::RES_DATA_VER, resourceVersion);
    VersionDataMaster::instance().Save();
}

template <class Asset>
std::shared_ptr<const Asset> AssetBundleSaveData::GetResource(std::string_view fileName) const {
    // Bundles are keyed by file name with its suffix, while callers give the bare asset name, so
    // the suffix is added here.
    const auto bundle = bundles.ValueOr(std::string(fileName) + BundleFolder::BUNDLE_SUFFIX);
    if (!bundle) return nullptr;
    if constexpr (std::is_same_v<Asset, Sound>) {
        return bundle->LoadSound(fileName);
    } else {
        return bundle->LoadAtlas(fileName);
    }
}

// The template's body is visible only in this source file, so each asset type used elsewhere must
// be instantiated here, or linking fails. A new type also needs its own branch above, since
// whatever is not `Sound` is loaded as an atlas.
template std::shared_ptr<const Sound> AssetBundleSaveData::GetResource(std::string_view) const;
template std::shared_ptr<const Atlas> AssetBundleSaveData::GetResource(std::string_view) const;

}  // namespace luminar
