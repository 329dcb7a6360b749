#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"

namespace luminar {

class BinaryReader;
class BinaryWriter;

/// A rule, and the index of the choice made for it.
struct RuleData {
    Rule rule;
    int value;
};

/// The rules under which a game is played. A rule it does not hold has its default.
class RuleSetData final {
public:
    static constexpr RuleData DEFAULT_RULE_VALUE[] = {{Rule::LIMIT_TIME, 2}};

    std::string ruleName;

    /// Without any rule.
    RuleSetData() = default;
    /// With the default rules.
    explicit RuleSetData(std::string_view name) { Init(name); }

    void Init(std::string_view name);
    void SetRuleName(std::string_view name) { ruleName = name; }

    int GetRuleValue(Rule rule) const;
    /// Ignores a value that is none of the rule's choices, so `GetRuleValue` is always a good index.
    void SetRuleValue(Rule rule, int value);
    /// Seconds a move, or `Constants::NO_TIME_LIMIT`.
    int TimeLimitSeconds() const;

    /// Lays this set's name and rules over another's.
    void Copy(RuleSetData& outRuleSetData) const;
    /// In how many of the rules two sets agree, in percent.
    int GetMatchingRate(const RuleSetData& other) const;

    /// The rules as a room's property, such as "0:2". Random matching compares these texts.
    std::string GetRoomRuleData() const;
    /// Lays a room's rules over this set's, skipping what is unreadable.
    void SetRoomRuleData(std::string_view data);

    void OnWrite(BinaryWriter& writer) const;
    void OnRead(BinaryReader& reader);

private:
    std::vector<RuleData> dicRuleData;
};

}  // namespace luminar
