/*
 * Feeds fuzz input to the game's readers of stored and received data: save records, server answers
 * and icon answers. Each target builds a NewGame before it touches any of them, and the readers
 * then work through the game's own singletons. GameTargets pairs each reader with a function that
 * makes its seeds. The save seeds come from a game that has first read the answers of RealAnswers,
 * which ServerTargets.cpp defines.
 */
#include "base/Numbers.h"
#include "client/ServerAnswer.h"
#include "client/icons/IconAnswer.h"
#include "client/icons/UserIconCache.h"
#include "collection/data/CollectionAssetBundleManager.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "core/save/AssetBundleSaveData.h"
#include "core/save/VersionDataMaster.h"
#include "core/user/UserData.h"
#include "friends/data/FriendSaveData.h"
#include "match/data/BreakPlayData.h"
#include "modes/data/ArcadeData.h"
#include "modes/data/DailyDataManager.h"
#include "online/data/GameBattleSaveData.h"
#include "online/data/RuleSetDataManager.h"
#include "platform/Runtime.h"
#include "platform/render/Image.h"
#include "platform/storage/Preferences.h"
#include "records/data/EventDataConst.h"
#include "records/data/EventDataMaser.h"
#include "records/data/GameHistoryData.h"
#include "tests/fuzz/targets/FuzzTarget.h"
#include "title/data/CustomerCodeData.h"
#include "title/data/OptionData.h"
#include "title/data/WorkSheetData.h"

namespace luminar {
namespace {

/// A game that has never been started.
struct NewGame {
    // Declared before the runtime, which needs its path, and so destroyed after it: the folder
    // outlives whatever uses it.
    TemporaryFolder profile;
    Runtime runtime{{.profileFolder = profile.path(), .seed = 1, .startTime = DateTime::From(2026, 6, 15)}};
};

struct Record {
    // T is deduced from the accessor's return type, so both spellings of the accessor fit. The
    // accessor is only stored here, because RECORDS is built before main, when no Runtime exists
    // yet; it is first called in loadAndSave.
    template <class T>
    static Record Of(T& (*instance)()) {
        return {T::SAVE_DATA_LABEL, T::SAVE_DATA_VERSION, [instance] { instance().Save(); }};
    }

    std::string label;
    std::string version;
    std::function<void()> loadAndSave;
};

// The order is part of the input format. With these 19 records a first byte of 21 picks 21 % 19 =
// 2, BreakPlayData, so moving an entry gives existing inputs another meaning.
const std::vector<Record> RECORDS = {
    Record::Of(ArcadeData::instance),
    Record::Of(AssetBundleSaveData::instance),
    Record::Of(BreakPlayData::instanse),
    Record::Of(CollectionAssetBundleManager::instance),
    Record::Of(CollectionDataManager::instanse),
    Record::Of(CustomerCodeData::instance),
    Record::Of(DailyDataManager::instance),
    Record::Of(EventDataConst::instanse),
    Record::Of(EventDataMaser::instanse),
    Record::Of(FriendSaveData::instance),
    Record::Of(GameBattleSaveData::instance),
    Record::Of(GameHistoryData::instance),
    Record::Of(MissionDataManager::instance),
    Record::Of(OptionData::instance),
    Record::Of(RuleSetDataManager::instance),
    Record::Of(UserData::instance),
    Record::Of(UserIconCache::instance),
    Record::Of(VersionDataMaster::instance),
    Record::Of(WorkSheetData::instance),
};

/// The first byte picks the record; the rest is its body, stored under a checksum that holds.
void TakeSaveRecord(ByteView input) {
    // Without a first byte there is no record to pick, and subspan(1) below needs at least one
    // byte. A single byte is enough and gives an empty body.
    if (input.empty()) return;
    const Record& record = RECORDS[input[0] % RECORDS.size()];
    const NewGame game;
    Preferences::SetString(record.label + SaveBaseData::SAVE_KEY_VERSION, record.version);
    // The body is stored as Base64, but the checksum below is taken over the raw bytes.
    Preferences::SetString(record.label + SaveBaseData::SAVE_KEY_BODY, EncodeBase64(input.subspan(1)));
    Preferences::SetString(record.label + SaveBaseData::SAVE_KEY_CRC, std::to_string(Crc32(input.subspan(1))));
    record.loadAndSave();
}

std::vector<Bytes> SaveRecordSeeds() {
    const NewGame game;
    // Comes before any saving, so that whatever the answers change in the game is in the seeds.
    for (const Bytes& answer : RealAnswers()) ServerAnswer::Read(AsText(answer));
    Board board;
    board.SetRecordData("F5D6");
    BreakPlayData::instanse().SetDataArcade(GameMode::ARCADE, "1", 0, board, 0, TechniqueObject(), 0, 1, 0);

    std::vector<Bytes> seeds;
    for (const Record& record : RECORDS) {
        record.loadAndSave();
        Bytes seed = *DecodeBase64(Preferences::GetString(record.label + SaveBaseData::SAVE_KEY_BODY));
        // The count of seeds so far is this record's index: the third record gets 2, which
        // TakeSaveRecord maps back to it.
        seed.insert(seed.begin(), static_cast<std::uint8_t>(seeds.size()));
        seeds.push_back(seed);
    }
    return seeds;
}

void TakeAnswer(ByteView input) {
    const NewGame game;
    ServerAnswer::Read(AsText(input));
}

void TakeIconAnswer(ByteView input) {
    const NewGame game;
    static_cast<void>(Image::Decode(IconAnswer::Read(input).image, 1024));
}

std::vector<Bytes> IconSeeds() {
    const Bytes image = Image{1, 1, {1, 2, 3, 4}}.EncodePng();
    const auto size = static_cast<std::uint8_t>(image.size());
    // Both lengths derive from the image: size is its own, and size + 6 also counts the six bytes
    // from the 10 onward. An image of 70 bytes gives 70 and 76. Each must fit in one byte, so the
    // image may have at most 249.
    Bytes answer{200, 0, 1, static_cast<std::uint8_t>(size + 6), 0, 0, 0, 10, 3, size, 0, 0, 0};
    answer.insert(answer.end(), image.begin(), image.end());
    return {answer};
}

}  // namespace

std::vector<FuzzTarget> GameTargets() {
    return {
        {"save", TakeSaveRecord, SaveRecordSeeds},
        {"answer", TakeAnswer, RealAnswers},
        {"icon", TakeIconAnswer, IconSeeds},
    };
}

}  // namespace luminar
