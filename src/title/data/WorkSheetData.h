#pragma once

#include "base/DateTime.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

/// Decides when the title asks its survey question, and when it asks for a review.
class WorkSheetData final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "WorkSheetData";
    static constexpr char SAVE_DATA_VERSION[] = "3";

    static WorkSheetData& instance();
    WorkSheetData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// Whether each is due.
    bool CheckWorkSheet() const;
    bool CheckReview() const;

    /// Starts the wait for the survey. Does not save.
    void SetCountdown();
    /// Puts the review off, and saves.
    void UpdataReviewTime();

    /// Each has been answered: not again in this run.
    void DeleteWorkSheet() { workSheetOnFlag = false; }
    void DeleteRevew() { reviewOnFlag = false; }

private:
    void OnSetDefault() override { workSheetDisplayTime = reviewDisplayTime = DateTime::Max(); }
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    DateTime workSheetDisplayTime;
    DateTime reviewDisplayTime;
    bool workSheetOnFlag = true;
    bool reviewOnFlag = true;
};

}  // namespace luminar
