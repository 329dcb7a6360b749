/*
 * Answers the game's MessagePack posts with a reply built as JSON and packed at the end. The path
 * is checked first, then the body is scanned for `ad_type`, which matters only when lists are
 * asked for: it picks either the house ads or the outside networks. Result uploads pass the same
 * scan and get just the two members common to all replies.
 */
#include "server/ads/AdServer.h"

#include "base/Numbers.h"
#include "server/Content.h"

namespace luminar::server {
namespace {

constexpr std::string_view NETWORK_LISTS = "get_adnetwork";
constexpr std::string_view RESULT_UPLOADS[] = {"exec_ad_result", "exec_ad_result_movie", "exec_ad_result_interstitial"};
constexpr const char* HOUSE_AD_TYPE = "velmora";
constexpr const char* RELOAD_SECONDS = "30";
constexpr const char* SEND_RESULTS_AT_START = "1";
/// The networks want an account's key; ours is the same for all.
constexpr const char* ACCOUNT = "lounge";

/// Finds the one member that we need. It builds no tree and stops at deep nesting, which would exhaust the stack.
class RequestScanner final : public Json::json_sax_t {
public:
    std::string adType;

    // Returning false makes `sax_parse` fail, and the request is answered with 400. Four levels
    // may be open at once; opening a fifth brings `depth` to 5 and stops the scan.
    bool start_object(std::size_t) override { return ++depth <= DEEPEST; }
    // An array cannot be the outermost value, so whenever `depth` is above 0 the body began with a
    // map.
    bool start_array(std::size_t) override { return depth > 0 && ++depth <= DEEPEST; }
    bool end_object() override { return depth-- > 0; }
    bool end_array() override { return depth-- > 0; }

    bool key(std::string& name) override {
        // Set anew at each key, so neither an `ad_type` in a nested map, where `depth` is 2 or
        // more, nor the string after another key is taken.
        atAdType = depth == 1 && name == "ad_type";
        return true;
    }
    bool string(std::string& value) override {
        if (atAdType) adType = value;
        return IsInsideMap();
    }

    bool null() override { return IsInsideMap(); }
    bool boolean(bool) override { return IsInsideMap(); }
    bool number_integer(std::int64_t) override { return IsInsideMap(); }
    bool number_unsigned(std::uint64_t) override { return IsInsideMap(); }
    bool number_float(double, const std::string&) override { return IsInsideMap(); }
    bool binary(Json::binary_t&) override { return IsInsideMap(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    static constexpr int DEEPEST = 4;

    // False for a body that is a lone scalar, which arrives at depth 0 and is thereby refused.
    bool IsInsideMap() const { return depth > 0; }

    int depth = 0;
    bool atAdType = false;
};

void AddOutsideNetworks(Json& reply) {
    // Each inner list holds only name and value pairs and so becomes a map; the outer list becomes
    // an array of them.
    reply["adnetwork"] = {
        {{"ad_code", "admob"}, {"priority", "60"}, {"banner_ad_unit_id", ACCOUNT}},
        {{"ad_code", "nend"}, {"priority", "40"}, {"api_key", ACCOUNT}, {"spot_id", "1"}},
    };
    reply["interstitial"] = {
        {{"ad_code", "admob"}, {"priority", "60"}, {"ad_unit_id", ACCOUNT}},
        {{"ad_code", "nend"}, {"priority", "40"}, {"api_key", ACCOUNT}, {"spot_id", "2"}},
    };
    reply["movie"] = {
        {{"movie_code", "unity_ads"}, {"priority", "60"}, {"game_id", ACCOUNT}},
        {{"movie_code", "nend"}, {"priority", "40"}, {"api_key", ACCOUNT}, {"spot_id", "3"}},
    };
}

void AddHouseAds(Json& reply, const Content& content, const std::string& origin) {
    // Made an array at once, so that with no bundles the game gets an empty list and not a null.
    Json ads = Json::array();
    for (const std::string& bundle : content.houseAdBundles) {
        // A bundle `spring.bin` gives an image address ending in `/assets/ads/spring.bin` and the
        // scheme `spring`.
        ads.push_back({{"image_url", origin + "/assets/ads/" + bundle},
                       {"click_url", origin + "/sp/products.html"},
                       {"url_scheme", Path(bundle).stem().string()},
                       {"priority", "10"}});
    }
    reply["adnetwork"].push_back({{"ad_code", HOUSE_AD_TYPE}, {"priority", "100"}, {"velmora_ads", std::move(ads)}});
}

}  // namespace

Response AnswerAdRequest(const Request& request, const Content& content) {
    const bool wantsLists = request.subPath == NETWORK_LISTS;
    if (!wantsLists && !Holds(RESULT_UPLOADS, request.subPath))
        return Response::Refusal(404, "There is no such request.");
    RequestScanner scanner;
    // The method is tested first, so only a POST is parsed. An empty body, or bytes left over
    // after the map, fail the parse too.
    if (request.method != "POST" || !Json::sax_parse(request.body, &scanner, Json::input_format_t::msgpack)) {
        return Response::Refusal(400, "Post a MessagePack map.");
    }

    // Nobody is billed by the results, so they are acknowledged and not kept.
    Json reply{{"result_send_mode", SEND_RESULTS_AT_START}, {"enable_unity_analytics", "0"}};
    if (wantsLists) {
        reply["reload_time"] = RELOAD_SECONDS;
        if (scanner.adType == HOUSE_AD_TYPE) {
            AddHouseAds(reply, content, OriginOf(request));
        } else {
            AddOutsideNetworks(reply);
        }
    }
    return Response::Ok("application/msgpack", std::string(AsText(Json::to_msgpack(reply))));
}

}  // namespace luminar::server
