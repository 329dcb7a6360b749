/*
 * Posts a list of advert results, with the server path chosen at compile time by the type of the
 * record.
 */
#include "ads/protocol/ConnectorExecAdResult.h"

#include <nlohmann/json.hpp>

#include "base/Numbers.h"

namespace luminar {
namespace {

// Serves plain results; the specialisations below replace it for movies and interstitials.
template <class Record>
constexpr std::string_view PATH = "/index.php/exec_ad_result";
template <>
constexpr std::string_view PATH<AdResult::ResultMovie> = "/index.php/exec_ad_result_movie";
template <>
constexpr std::string_view PATH<AdResult::ResultInterstitial> = "/index.php/exec_ad_result_interstitial";

}  // namespace

template <class Record>
Routine ConnectorResults<Record>::Connect(const std::vector<Record>& results) {
    AdMessage fields;
    for (const auto& [resultType, id] : results) {
        // The first record turns the null value into a list. With no records there is no "result"
        // key at all.
        fields["result"].push_back({{"result_type", ToInt(resultType)}, {"ad_code", AdConfig::Id2Code(id)}});
    }
    // The records are copied into the message before the routine is made, so the caller's list
    // need not outlive this call.
    return _Connect(PATH<Record>, std::move(fields));
}

// The template's body is in this source file, so each type of record used elsewhere has to be
// instantiated here.
template class ConnectorResults<AdResult::Result>;
template class ConnectorResults<AdResult::ResultMovie>;
template class ConnectorResults<AdResult::ResultInterstitial>;

}  // namespace luminar
