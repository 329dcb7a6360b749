#pragma once

#include "ads/AdConfig.h"
#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Files.h"
#include "platform/scene/Component.h"

namespace luminar {

/// What the adverts did. The records are kept in a file until the ad server has taken them, which happens after each
/// one or at start-up, as the server chooses.
class AdResult final : public Component {
public:
    template <class Type, class Id>
    struct Record {
        Type resultType;
        Id adNetworkId;
    };
    using Result = Record<AdConfig::ResultType, BannerNetworkId>;
    using ResultMovie = Record<AdConfig::ResultTypeMovie, MovieNetworkId>;
    using ResultInterstitial = Record<AdConfig::ResultType, InterstitialNetworkId>;

    static AdResult& instance();
    static Path path();

    void OnFinishReloadBanner(BannerNetworkId id, bool result);
    void OnClickBanner(BannerNetworkId id);
    void OnShowMovie(MovieNetworkId id);
    void OnFinishMovie(MovieNetworkId id, bool success);
    void OnFinishShowInterstitial(InterstitialNetworkId id, bool result);
    void OnClickInterstitial(InterstitialNetworkId id);

    /// Uploads the records, unless there are none or an upload is under way.
    void SendResult();

    AdConfig::ResultSendMode resultSendMode = AdConfig::ResultSendMode::EveryTime;
    bool enableEngineAnalytics = false;
    /// Oldest first.
    std::vector<Result> results;
    std::vector<ResultMovie> resultsMovie;
    std::vector<ResultInterstitial> resultsInterstitial;

private:
    void OnWake() override;
    void OnPause(bool paused) override;
    void SendIfInBoot();
    Routine _SendResult();

    void AddResult(AdConfig::ResultType resultType, BannerNetworkId adNetworkId);
    void AddResult(AdConfig::ResultTypeMovie resultType, MovieNetworkId movieId);
    void AddResultInterstitial(AdConfig::ResultType resultType, InterstitialNetworkId adNetworkId);
    template <class Kind>
    void Append(std::vector<Kind>& list, Kind record, std::string_view eventPrefix, std::string_view networkKey);

    void Init();
    void Load();
    void Save() const;
    void Read(BinaryReader& reader);
    void Write(BinaryWriter& writer) const;

    RoutineHandle sending;
};

}  // namespace luminar
