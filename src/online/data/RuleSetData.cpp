/*
 * Holds the choices made for the rules as indices and carries them between the save data, a room's
 * property and the rule screens. `Init` writes the defaults straight into the list; saved rules,
 * room texts and copies go through `SetRuleValue`, which checks them and keeps one entry for a
 * rule.
 */
#include "online/data/RuleSetData.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Constants.h"

namespace luminar {

namespace {

/// Null when the rule is not among them.
auto* Find(auto& rules, Rule rule) {
    // The result points into the container itself: writing through it changes the set, and adding
    // a rule to the vector can make it invalid.
    const auto found = std::ranges::find(rules, rule, &RuleData::rule);
    return found == std::end(rules) ? nullptr : &*found;
}

}  // namespace

void RuleSetData::Init(std::string_view name) {
    ruleName = name;
    dicRuleData.assign(std::begin(DEFAULT_RULE_VALUE), std::end(DEFAULT_RULE_VALUE));
}

int RuleSetData::GetRuleValue(Rule rule) const {
    const RuleData* data = Find(dicRuleData, rule);
    // A set without rules still answers 2 for the time limit, from the defaults. A rule that has
    // no default either gives 0, the first choice.
    if (!data) data = Find(DEFAULT_RULE_VALUE, rule);
    return data ? data->value : 0;
}

void RuleSetData::SetRuleValue(Rule rule, int value) {
    // A refused value leaves the earlier choice, or the default, in force.
    if (Holds(Constants::ALL_RULES, rule) && !HasIndex(Constants::RULE_ARROW_LIST(rule), value)) return;
    if (RuleData* data = Find(dicRuleData, rule)) {
        data->value = value;
    } else {
        dicRuleData.push_back({rule, value});
    }
}

int RuleSetData::TimeLimitSeconds() const {
    return Constants::RULE_TIME_LIMIT_VALUE[GetRuleValue(Rule::LIMIT_TIME)];
}

void RuleSetData::Copy(RuleSetData& outRuleSetData) const {
    outRuleSetData.ruleName = ruleName;
    // Rules that this set does not hold keep the target's choice.
    for (const auto [rule, value] : dicRuleData) outRuleSetData.SetRuleValue(rule, value);
}

int RuleSetData::GetMatchingRate(const RuleSetData& other) const {
    int matches = 0;
    // Comparing through `GetRuleValue` lets a missing rule agree with one set to its default. The
    // percentage is cut to a whole number: two of three would give 66.
    for (const Rule rule : Constants::ALL_RULES) matches += GetRuleValue(rule) == other.GetRuleValue(rule);
    return matches * 100 / Count(Constants::ALL_RULES);
}

std::string RuleSetData::GetRoomRuleData() const {
    std::vector<std::string> pairs;
    // Walking the fixed list, not the stored order, gives the same text however the rules were
    // set. A rule that is not held is left out, so its default is not written.
    for (const Rule rule : Constants::ALL_RULES) {
        if (const RuleData* data = Find(dicRuleData, rule))
            pairs.push_back(fmt::format("{}:{}", ToInt(rule), data->value));
    }
    return Join(pairs, ",");
}

void RuleSetData::SetRoomRuleData(std::string_view data) {
    for (const std::string& pair : Split(data, ',')) {
        const std::vector<std::string> parts = Split(pair, ':');
        const auto rule = ParseInt(parts.front());
        const auto value = ParseInt(parts.back());
        // For "7" front and back are the same part and both parse; only the count of parts turns
        // it away.
        if (parts.size() == 2 && rule && value) SetRuleValue(static_cast<Rule>(*rule), *value);
    }
}

void RuleSetData::OnWrite(BinaryWriter& writer) const {
    writer.WriteString(ruleName);
    writer.WriteCount(dicRuleData.size());
    for (const auto [rule, value] : dicRuleData) {
        writer.WriteEnum(rule);
        writer.WriteInt32(value);
    }
}

void RuleSetData::OnRead(BinaryReader& reader) {
    ruleName = reader.ReadString();
    dicRuleData.clear();
    for (int left = reader.ReadInt32(); left > 0; --left) {
        const Rule rule = reader.ReadEnum<Rule>();
        // The rule is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated. A refused value has still been read, so the next pair starts at
        // the right place.
        SetRuleValue(rule, reader.ReadInt32());
    }
}

}  // namespace luminar
