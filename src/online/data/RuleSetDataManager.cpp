/*
 * Keeps a fixed array of rule sets and the index of the shown page, and saves both. Callers edit a
 * set through the reference they get, and nothing is written until `Save`.
 */
#include "online/data/RuleSetDataManager.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

constexpr char DEFAULT_RULE_NAME_FORMAT[] = "ルールセット{0}";

RuleSetData DefaultPage(int index) {
    // Pages count from 0 but their names from 1, so page 0 ends in 1.
    return RuleSetData(Format(DEFAULT_RULE_NAME_FORMAT, index + 1));
}

}  // namespace

RuleSetDataManager& RuleSetDataManager::instance() {
    return Lazy<RuleSetDataManager>();
}

RuleSetData& RuleSetDataManager::GetRuleSetData(int index) {
    return ruleSetList[std::clamp(index, 0, PAGES - 1)];
}

void RuleSetDataManager::SetRuleInit() {
    GetRuleSetData() = DefaultPage(viewIndex);
}

void RuleSetDataManager::SetRuleName(int index, std::string_view ruleName) {
    // Unlike `GetRuleSetData`, which takes the nearest page, a wrong index here changes and saves
    // nothing.
    if (!HasIndex(ruleSetList, index)) return;
    ruleSetList[index].SetRuleName(ruleName);
    Save();
}

void RuleSetDataManager::OnSetDefault() {
    viewIndex = 0;
    for (int page = 0; page < PAGES; ++page) ruleSetList[page] = DefaultPage(page);
}

void RuleSetDataManager::OnWrite(BinaryWriter& writer) const {
    writer.WriteInt32(viewIndex);
    writer.WriteCount(ruleSetList.size());
    for (const RuleSetData& ruleSet : ruleSetList) ruleSet.OnWrite(writer);
}

void RuleSetDataManager::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // Defaults come first, so a save of another version, or one with fewer pages, leaves the rest
    // usable.
    OnSetDefault();
    if (readVersion != version) return;
    viewIndex = std::clamp(reader.ReadInt32(), 0, PAGES - 1);
    // Surplus stored pages are left unread, which keeps the index within the array.
    const int storedPages = std::min(reader.ReadInt32(), PAGES);
    for (int page = 0; page < storedPages; ++page) ruleSetList[page].OnRead(reader);
}

}  // namespace luminar
