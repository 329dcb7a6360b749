/*
 * Holds the announced events by id, refills them from server rows or from the save data, and
 * answers lookups. Both ways in pass their dates through Required, so an event without a readable
 * start and end is never stored. CheckLifeFreeEvent compares what is held with the server's clock.
 */
#include "records/data/EventDataMaser.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "core/save/MasterSource.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

// In OnWriteServerData the throw ends a row's callback before the event is stored; in OnRead it
// leaves the whole read.
DateTime Required(std::optional<DateTime> date) {
    if (!date) throw FormatError("an event has no date");
    return *date;
}

}  // namespace

EventDataMaser& EventDataMaser::instanse() {
    return Lazy<EventDataMaser>();
}

void EventDataMaser::OnWriteServerData(const MyJsonObject& array) {
    dicList.Clear();
    MasterSource::ForEachRow(array, [&](const MyJsonObject& row, int) {
        Data event{
            .eventId = row.GetFieldInt("event_id"),
            .type = row.GetFieldEnum<EVENT_TYPE>("type"),
            .start = Required(row.GetFieldDate("start")),
            .end = Required(row.GetFieldDate("end")),
            .title = row.GetFieldString("title"),
            .body = row.GetFieldString("body"),
        };
        // The server numbers the parameters from 1: param_1 goes to param[0] and param_5 to
        // param[4].
        for (int i = 0; i < Count(event.param); ++i) event.param[i] = row.GetFieldInt("param_" + std::to_string(i + 1));
        dicList.Set(event.eventId, event);
    });
    Save();
}

std::optional<EventDataMaser::Data> EventDataMaser::GetData(int eventId) const {
    const Data* event = dicList.Find(eventId);
    return event ? std::optional(*event) : std::nullopt;
}

bool EventDataMaser::CheckLifeFreeEvent() const {
    const DateTime now = GlobalData::instance().serverTime;
    for (const auto& [eventId, event] : dicList) {
        // Both bounds are exclusive: an event from 10:00 to 12:00 does not count at exactly 10:00
        // or 12:00.
        if (event.type == EVENT_TYPE::NO_LIFE_PLAY && event.start < now && now < event.end) return true;
    }
    return false;
}

void EventDataMaser::OnWrite(BinaryWriter& writer) const {
    writer.WriteCount(dicList.size());
    for (const auto& [eventId, event] : dicList) {
        writer.WriteInt32(eventId);
        writer.WriteEnum(event.type);
        // Dates are saved as text, so ToString without a format must give what DateTime::Parse
        // accepts in OnRead.
        writer.WriteString(event.start.ToString());
        writer.WriteString(event.end.ToString());
        // The values are written without a count, so resizing param changes the saved layout and
        // needs a new SAVE_DATA_VERSION.
        for (const int value : event.param) writer.WriteInt32(value);
        writer.WriteString(event.title);
        writer.WriteString(event.body);
    }
}

void EventDataMaser::OnRead(BinaryReader& reader, std::string_view readVersion) {
    OnSetDefault();
    if (readVersion != version) return;
    for (int left = reader.ReadCount(); left > 0; --left) {
        Data event;
        event.eventId = reader.ReadInt32();
        event.type = reader.ReadEnum<EVENT_TYPE>();
        event.start = Required(DateTime::Parse(reader.ReadString()));
        event.end = Required(DateTime::Parse(reader.ReadString()));
        for (int& value : event.param) value = reader.ReadInt32();
        event.title = reader.ReadString();
        event.body = reader.ReadString();
        dicList.Set(event.eventId, event);
    }
}

}  // namespace luminar
