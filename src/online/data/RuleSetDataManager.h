#pragma once

#include <array>

#include "core/Constants.h"
#include "core/save/SaveBaseData.h"
#include "online/data/RuleSetData.h"

namespace luminar {

/// The player's own rules for online games: pages of rule sets, of which there is one so far.
class RuleSetDataManager final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "RuleDataManager";
    static constexpr char SAVE_DATA_VERSION[] = "2";

    /// The page that is shown and used.
    int viewIndex = 0;

    static RuleSetDataManager& instance();
    RuleSetDataManager() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// Change a set in place, then `Save`. An index beyond the pages gives the nearest.
    RuleSetData& GetRuleSetData() { return GetRuleSetData(viewIndex); }
    RuleSetData& GetRuleSetData(int index);
    /// Gives the shown page its default name and rules. Does not save.
    void SetRuleInit();
    /// Saves.
    void SetRuleName(int index, std::string_view ruleName);

    void NextViewIndex() { viewIndex = (viewIndex + 1) % PAGES; }
    void PrevViewIndex() { viewIndex = (viewIndex + PAGES - 1) % PAGES; }

private:
    static constexpr int PAGES = Constants::RULE_SET_PAGE_MAX;

    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    std::array<RuleSetData, PAGES> ruleSetList;
};

}  // namespace luminar
