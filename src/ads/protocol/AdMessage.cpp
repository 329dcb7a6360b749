/*
 * Unpacks MessagePack replies, reads typed values from them and prints messages for the log.
 * ReplyBuilder receives the decoder's calls in order and hangs each value into the innermost open
 * container. Numbers arrive as decimal texts, which IntegerAt parses. Bad input ends in an
 * exception, so callers need a handler.
 */
#include "ads/protocol/AdMessage.h"

#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "base/Result.h"
#include "base/Text.h"

namespace luminar {
namespace {

// Counts the outermost map too, so a ninth container inside eight open ones is refused.
constexpr std::size_t DEEPEST = 8;
constexpr std::string_view SECRET_KEYS[] = {"api_key", "mediation_id", "banner_ad_unit_id", "ad_unit_id", "game_id"};

/// Builds the reply as it is decoded, so that it is refused before its nesting can exhaust the stack.
class ReplyBuilder final : public AdMessage::json_sax_t {
public:
    explicit ReplyBuilder(AdMessage& root) : root(root) {}

    bool start_object(std::size_t) override { return Open(AdMessage::object()); }
    bool start_array(std::size_t) override { return Open(AdMessage::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override { return nextKey = name, true; }
    bool string(std::string& text) override { return Put(text), true; }
    // Becomes a text like the others, so TextAt can read it without a special case.
    bool null() override { return Put("null"), true; }

    // Refuse does not return, so these handlers need no return value.
    bool boolean(bool value) override { Refuse(value); }
    bool number_integer(std::int64_t value) override { Refuse(value); }
    bool number_unsigned(std::uint64_t value) override { Refuse(value); }
    bool number_float(double value, const std::string&) override { Refuse(value); }
    bool binary(AdMessage::binary_t&) override { Refuse("binary"); }
    // Throws instead of returning false, which is why the result of sax_parse can be ignored.
    bool parse_error(std::size_t, const std::string&, const AdMessage::exception& error) override {
        throw FormatError(error.what());
    }

private:
    [[noreturn]] static void Refuse(const auto& value) {
        throw FormatError(fmt::format("not support responce object={}", value));
    }

    AdMessage& Put(AdMessage value) {
        // With nothing open, the value is the reply itself.
        if (open.empty()) return root = std::move(value);
        AdMessage& container = *open.back();
        if (container.is_array()) return container.emplace_back(std::move(value));
        // The decoder gives a key before each value of a map, so nextKey is current here. A
        // repeated key replaces the earlier value.
        return container[nextKey] = std::move(value);
    }

    bool Open(AdMessage container) {
        if (open.size() == DEEPEST) throw FormatError("the reply is nested too deeply");
        // The pointer leads into the parent container. It stays valid because the parent gets no
        // further values until this one is closed and its pointer dropped.
        open.push_back(&Put(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    AdMessage& root;
    std::vector<AdMessage*> open;
    std::string nextKey;
};

}  // namespace

AdMessage ConvertMsgPackData(ByteView packed) {
    AdMessage reply;
    ReplyBuilder builder(reply);
    AdMessage::sax_parse(packed.begin(), packed.end(), &builder, AdMessage::input_format_t::msgpack);
    // A lone text or a list decodes without error and is turned away here.
    if (!reply.is_object()) throw FormatError("the reply is not a map");
    return reply;
}

std::string TextAt(const AdMessage& map, const char* key) {
    // A missing key or a value of another type makes the JSON library throw its own exception.
    return map.at(key).get<std::string>();
}

int IntegerAt(const AdMessage& map, const char* key) {
    if (const auto number = ParseInt(TextAt(map, key))) return *number;
    throw FormatError(fmt::format("{} is not an integer", key));
}

const AdMessage& ListAt(const AdMessage& map, const char* key) {
    if (!map.at(key).is_array()) throw FormatError(fmt::format("{} is not a list", key));
    // The result refers into the map, so the map must outlive it.
    return map.at(key);
}

// Calls itself for nested containers, one space deeper each time. A map with a = 1 gives
// "dic[1]{", then " a=1,", then "}".
std::string DumpAdMessage(const AdMessage& message, int indent) {
    if (message.is_string()) return message.get<std::string>();
    if (!message.is_structured()) return message.dump();

    const std::string margin(indent, ' ');
    std::string dump = fmt::format("{}[{}]{{\n", message.is_array() ? "list" : "dic", message.size());
    for (const auto& item : message.items()) {
        // The key is tested before going deeper, so whatever lies under a masked key stays out of
        // the log. List items have their index as key and are never masked themselves.
        const std::string value = Holds(SECRET_KEYS, item.key()) ? "***" : DumpAdMessage(item.value(), indent + 1);
        dump += fmt::format("{} {}{},\n", margin, message.is_array() ? "" : item.key() + "=", value);
    }
    return dump + margin + "}";
}

}  // namespace luminar
