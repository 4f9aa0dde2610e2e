/*
 * Changes the events of a day in the shown month. The shorter overloads wrap their arguments for
 * the list versions, which alter the entry, reload the cell and raise the notification last, so
 * that subscribers find the new state.
 */
#include "social/calendar/calendar.h"

namespace varnel {

void Calendar::ReloadDay(int day) {
    if (const ButtonEventData& entry = entryOf(day); !entry.eventImage.isEmpty())
        Image(entry.button.child("picture")).setSource(entry.eventImage);
}

void Calendar::AddEvent(int day, const QString& name, const QString& picture, bool useAsThumbnail) {
    AddEvent(day, ButtonEvent(name, dateOf(day).startOfDay(), picture), useAsThumbnail);
}

void Calendar::AddEvent(int day, const ButtonEvent& event, bool useAsThumbnail) {
    AddEvent(day, QList{event}, useAsThumbnail ? std::optional(event) : std::nullopt);
}

void Calendar::AddEvent(int day, const QList<ButtonEvent>& added,
                        const std::optional<ButtonEvent>& buttonThumbnail) {
    entryOf(day).buttonEvents.append(added);
    if (buttonThumbnail)
        SetEventThumbnail(day, buttonThumbnail->image);
    ReloadDay(day);
    // first() needs an item; of several added events only the first is announced.
    if (!added.isEmpty())
        OnEventCreated.raise(added.first());
}

void Calendar::RemoveEvent(int day, const ButtonEvent& event) {
    RemoveEvent(day, QList{event});
}

void Calendar::RemoveEvent(int day, const QList<ButtonEvent>& removed) {
    // Each listed event takes out one equal copy at most.
    for (const ButtonEvent& event : removed)
        entryOf(day).buttonEvents.removeOne(event);
    ReloadDay(day);
    OnEventRemoved.raise(GetEvents(day));
}

void Calendar::RemoveAllEvents(int day) {
    // GetEvents returns a copy, so the removals do not change the list being walked.
    RemoveEvent(day, GetEvents(day));
}

} // namespace varnel
