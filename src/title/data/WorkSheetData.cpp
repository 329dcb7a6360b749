/*
 * Keeps a display time for the survey and one for the review, and compares them with the server's
 * time to tell whether each is due. Both times are saved, while the flags that silence a question
 * after its answer are not.
 */
#include "title/data/WorkSheetData.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "core/GlobalData.h"
#include "platform/Singleton.h"
#include "title/data/TriggerData.h"

namespace luminar {

namespace {

// The one reviewOffFlg silences both questions. The comparison is strict, so a question is not yet
// due at the very moment of its display time, and the default of DateTime::Max() keeps it from
// coming due until a countdown is set.
bool IsDue(TriggerData::TRIGGER_TYPE trigger, DateTime displayTime) {
    const GlobalData& global = GlobalData::instance();
    return !global.serverConstantsData.reviewOffFlg && TriggerData::instance().GetData(trigger) == 1 &&
           displayTime < global.serverTime;
}

// Counted from the server's time, as IsDue compares with that.
DateTime InMinutes(int minutes) {
    return GlobalData::instance().serverTime + TimeSpan::FromMinutes(minutes);
}

}  // namespace

WorkSheetData& WorkSheetData::instance() {
    return Lazy<WorkSheetData>();
}

bool WorkSheetData::CheckWorkSheet() const {
    return workSheetOnFlag && IsDue(TriggerData::TRIGGER_TYPE::WORK_SHEET_FLAG, workSheetDisplayTime);
}

bool WorkSheetData::CheckReview() const {
    return reviewOnFlag && IsDue(TriggerData::TRIGGER_TYPE::REVIEW_FLAG, reviewDisplayTime);
}

void WorkSheetData::SetCountdown() {
    workSheetDisplayTime = InMinutes(GlobalData::instance().serverConstantsData.prereview_interval);
}

void WorkSheetData::UpdataReviewTime() {
    reviewDisplayTime = InMinutes(GlobalData::instance().serverConstantsData.review_interval);
    Save();
}

void WorkSheetData::OnWrite(BinaryWriter& writer) const {
    writer.WriteDateTime(workSheetDisplayTime);
    writer.WriteDateTime(reviewDisplayTime);
}

void WorkSheetData::OnRead(BinaryReader& reader, std::string_view readVersion) {
    if (readVersion != version) return OnSetDefault();
    // Read in the order in which OnWrite puts them.
    workSheetDisplayTime = reader.ReadDateTime();
    reviewDisplayTime = reader.ReadDateTime();
}

}  // namespace luminar
