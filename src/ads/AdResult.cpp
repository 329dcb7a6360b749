/*
 * Collects the outcomes of banners, movies and interstitials in three lists and rewrites the whole
 * log file after each new record. Every report ends in Append, which saves first and then decides
 * by the send mode whether to upload. SendResult runs one upload routine at a time, and that
 * routine sends the lists in turn and removes the sent records at its end. Load brings the log
 * back when the component wakes; in InBoot mode an upload is tried shortly after that and on each
 * return from a pause.
 */
#include "ads/AdResult.h"

#include "ads/protocol/ConnectorExecAdResult.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/device/Device.h"

namespace luminar {
namespace {

using SendMode = AdConfig::ResultSendMode;
using ResultType = AdConfig::ResultType;
using ResultTypeMovie = AdConfig::ResultTypeMovie;

constexpr std::string_view FILE_NAME = "Zc604vCYd5";
// One byte for the type and one for the network, as WriteRecords lays them down.
constexpr std::size_t RECORD_SIZE = 2;
/// So many records of one kind are sent without waiting for the next start.
constexpr std::size_t EARLY_SEND_COUNT = 100;

// The number is checked after the cast, because a byte can hold values that the enum does not
// name. BannerNetworkId, for example, runs from 0 to 6, so a 7 throws.
template <class Enum>
Enum ReadEnumerator(BinaryReader& reader) {
    const auto value = static_cast<Enum>(reader.ReadByte());
    if (!IsEnumerator(value)) throw FormatError("unknown value " + EnumName(value));
    return value;
}

template <class Type, class Id>
void ReadRecords(BinaryReader& reader, std::vector<AdResult::Record<Type, Id>>& list) {
    for (int left = reader.ReadCount(RECORD_SIZE); left > 0; --left) {
        list.push_back({ReadEnumerator<Type>(reader), ReadEnumerator<Id>(reader)});
    }
}

void WriteRecords(BinaryWriter& writer, const auto& list) {
    writer.WriteCount(list.size());
    for (const auto& record : list) {
        writer.WriteByte(ToInt(record.resultType));
        writer.WriteByte(ToInt(record.adNetworkId));
    }
}

// New records are appended at the back, so the first `count` are the ones that were there when the
// count was taken. `count` must not exceed the list's size.
void DropOldest(auto& list, int count) {
    list.erase(list.begin(), list.begin() + count);
}

// The line is built for the debug log alone and reads like "banner_click,{ad_network=nend,}". The
// analytics get the name and the map themselves.
void EngineAnalyticsCustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::string line = name + ",{";
    for (const auto& [key, value] : parameters) line += key + "=" + value + ",";
    Log::Debug("{}}}", line);
    Device::AnalyticsCustomEvent(name, parameters);
}

}  // namespace

AdResult& AdResult::instance() {
    return LazyComponent<AdResult>("AdResult");
}

Path AdResult::path() {
    return Application::DataFolder() / FILE_NAME;
}

void AdResult::OnWake() {
    Load();
    // A frame later, the reply that made the log has also set its mode.
    RunAfter(0, Bind(this, &AdResult::SendIfInBoot));
}

void AdResult::OnPause(bool paused) {
    if (!paused) SendIfInBoot();
}

void AdResult::SendIfInBoot() {
    if (resultSendMode == SendMode::InBoot) SendResult();
}

void AdResult::OnFinishReloadBanner(BannerNetworkId id, bool result) {
    AddResult(result ? ResultType::Success : ResultType::Failed, id);
}

void AdResult::OnClickBanner(BannerNetworkId id) {
    AddResult(ResultType::Click, id);
}

void AdResult::OnShowMovie(MovieNetworkId id) {
    AddResult(ResultTypeMovie::Show, id);
}

void AdResult::OnFinishMovie(MovieNetworkId id, bool success) {
    AddResult(success ? ResultTypeMovie::Success : ResultTypeMovie::Failed, id);
}

void AdResult::OnFinishShowInterstitial(InterstitialNetworkId id, bool result) {
    AddResultInterstitial(result ? ResultType::Success : ResultType::Failed, id);
}

void AdResult::OnClickInterstitial(InterstitialNetworkId id) {
    AddResultInterstitial(ResultType::Click, id);
}

void AdResult::AddResult(ResultType resultType, BannerNetworkId adNetworkId) {
    Append(results, {resultType, adNetworkId}, "banner_", "ad_network");
}

void AdResult::AddResult(ResultTypeMovie resultType, MovieNetworkId movieId) {
    Append(resultsMovie, {resultType, movieId}, "movie_", "movie_network");
}

void AdResult::AddResultInterstitial(ResultType resultType, InterstitialNetworkId adNetworkId) {
    Append(resultsInterstitial, {resultType, adNetworkId}, "interstitial_", "ad_network");
}

template <class Kind>
void AdResult::Append(std::vector<Kind>& list, Kind record, std::string_view eventPrefix, std::string_view networkKey) {
    // Stop drops the report altogether: no analytics event, no record, no save.
    if (resultSendMode == SendMode::Stop) return;
    if (enableEngineAnalytics) {
        EngineAnalyticsCustomEvent(std::string(eventPrefix) + ToLower(EnumName(record.resultType)),
                                   {{std::string(networkKey), ToLower(EnumName(record.adNetworkId))}});
    }
    list.push_back(record);
    // Saved before any upload starts, so that a record is not lost if the app ends while sending.
    Save();
    // In InBoot mode a list of 99 records waits and the hundredth starts an upload. The lists are
    // counted separately, but an upload takes all three.
    if (resultSendMode != SendMode::InBoot || list.size() >= EARLY_SEND_COUNT) SendResult();
}

void AdResult::SendResult() {
    // Two uploads at once would send the same records twice, and the second would then drop
    // records that had never been sent. A record added during an upload waits for a later call.
    if (sending.IsRunning() || (results.empty() && resultsMovie.empty() && resultsInterstitial.empty())) return;
    sending = Run(_SendResult());
}

Routine AdResult::_SendResult() {
    // Each count is taken right before its list is sent, since reports may arrive during the
    // awaits. With 3 records at that moment and 2 added meanwhile, DropOldest removes the first 3
    // and the 2 stay.
    const int banners = Count(results);
    if (banners > 0) {
        ConnectorExecAdResult connector;
        co_await connector.Connect(results);
        // Leaving here skips the drops below, so the records stay for another attempt.
        if (!connector.success) co_return;
    }
    const int movies = Count(resultsMovie);
    if (movies > 0) {
        ConnectorExecAdResultMovie connector;
        co_await connector.Connect(resultsMovie);
        if (!connector.success) co_return;
    }
    const int interstitials = Count(resultsInterstitial);
    if (interstitials > 0) {
        ConnectorExecAdResultInterstitial connector;
        co_await connector.Connect(resultsInterstitial);
        if (!connector.success) co_return;
    }
    DropOldest(results, banners);
    DropOldest(resultsMovie, movies);
    DropOldest(resultsInterstitial, interstitials);
    Save();
}

// Returns every stored field to its initial value. Load needs this after a failed read, because
// Read fills the fields as it goes and may have stopped halfway.
void AdResult::Init() {
    results.clear();
    resultsMovie.clear();
    resultsInterstitial.clear();
    resultSendMode = SendMode::EveryTime;
    enableEngineAnalytics = false;
}

void AdResult::Load() {
    std::error_code ignored;
    if (!std::filesystem::exists(path(), ignored)) return;
    try {
        const Bytes stored = *ReadFile(path());
        BinaryReader reader(stored);
        Read(reader);
    } catch (const std::runtime_error& error) {
        Log::Warning("the advert log is damaged: {}", error.what());
        std::filesystem::remove(path(), ignored);
        Init();
    }
}

// A failed write is merely logged. The records are still in memory, and the next Save writes the
// complete log again.
void AdResult::Save() const {
    BinaryWriter writer;
    Write(writer);
    if (const Status saved = WriteFileAtomically(path(), writer.bytes()); !saved) Log::Warning("{}", saved.error());
}

// The format has no field names, so the order here must match Write exactly, with the
// interstitials after the mode and the analytics flag.
void AdResult::Read(BinaryReader& reader) {
    ReadRecords(reader, results);
    ReadRecords(reader, resultsMovie);
    resultSendMode = ReadEnumerator<SendMode>(reader);
    enableEngineAnalytics = reader.ReadBool();
    ReadRecords(reader, resultsInterstitial);
}

void AdResult::Write(BinaryWriter& writer) const {
    WriteRecords(writer, results);
    WriteRecords(writer, resultsMovie);
    writer.WriteByte(ToInt(resultSendMode));
    writer.WriteBool(enableEngineAnalytics);
    WriteRecords(writer, resultsInterstitial);
}

}  // namespace luminar
