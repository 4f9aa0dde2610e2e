#pragma once

#include "platform/platform.h"
#include "social/calendar/notification.h"

#include <QDateTime>

namespace varnel {

class GraficosRelatorios;

/// Something that happens on a day. Pictures are paths under art/.
struct ButtonEvent {
    ButtonEvent(QString eventName, QDateTime date, QString picture = {})
        : name(std::move(eventName)), time(std::move(date)), image(std::move(picture)) {}

    bool operator==(const ButtonEvent&) const = default;

    QString name;
    QDateTime time;
    QString image;
    bool useAsPreviewPicture = false;
};

/// One day of the calendar.
struct ButtonEventData {
    QString eventImage;
    QList<ButtonEvent> buttonEvents;
    Button button; ///< Missing while another month is shown.
};

struct SelectedButton {
    Button gameObject;
    QDate date;
    ButtonEventData* eventData = nullptr;
};

struct PointerClick {
    Qt::MouseButton button = Qt::LeftButton;
    int clickCount = 1;
};

/// The report's date picker. It can also keep events for each day, and tells of clicks and changes.
class Calendar : public Component {
    Q_OBJECT

public:
    using LeftClicked = Notification<ButtonEventData&>;
    using DoubleClicked = Notification<ButtonEventData&>;
    using RightClicked = Notification<ButtonEventData&>;
    using SelectionChanged = Notification<ButtonEventData&>;
    /// The earlier and the new targetDate.
    using MonthChanged = Notification<QDate, QDate>;
    using CalendarUpdated = Notification<>;
    using EventCreated = Notification<const ButtonEvent&>;
    /// The events that remain.
    using EventRemoved = Notification<const QList<ButtonEvent>&>;

    SCENE_LINK_AS(GraficosRelatorios, _GraficosRelatorios, graficosRelatorios)
    /// Sunday first.
    SCENE_NODES(Label, diasDiasSemanaText)
    SCENE_NODE(Button, prevMonth)
    SCENE_NODE(Button, nextMonth)
    SCENE_NODE(Label, currentMonth)
    SCENE_NODE(Label, currentYear)
    SCENE_NODE_AS(Node, DOMContainer, domContainer)
    // The templates of today, of the month's other days, and of the days that lead up to the first.
    SCENE_VALUE_AS(QString, DOM_selected, domSelected, {})
    SCENE_VALUE_AS(QString, DOM_active, domActive, {})
    SCENE_VALUE_AS(QString, DOM_locked, domLocked, {})
    /// A picture for the calendar's own node to show.
    SCENE_VALUE(QString, background, {})

    QDate today;
    QDate targetDate; ///< Only its year and month count.
    SelectedButton selected;

    LeftClicked OnButtonClicked;
    DoubleClicked OnButtonDoubleClicked;
    RightClicked OnButtonRightClicked;
    SelectionChanged OnSelectionChanged;
    MonthChanged OnMonthChanged;
    CalendarUpdated OnCalendarUpdated;
    EventCreated OnEventCreated;
    EventRemoved OnEventRemoved;

    Q_INVOKABLE void BtnChangeMonth(bool prev);
    /// Hands that day of the shown month to the report.
    Q_INVOKABLE void clickBotaoDia(const QString& dia);
    void BtnDayViewEvents(const Button& cell);
    void SendClickEvents(PointerClick click, ButtonEventData& day);

    // The events of a day of the shown month: calendar_events.cpp
    void ReloadDay(int day);
    QList<ButtonEvent> GetEvents(int day) { return entryOf(day).buttonEvents; }
    QString GetButtonThumbnail(int day) { return entryOf(day).eventImage; }
    /// The day's cell shows it from the next ReloadDay on.
    void SetEventThumbnail(int day, const QString& picture) { entryOf(day).eventImage = picture; }
    void AddEvent(int day, const QString& name, const QString& picture, bool useAsThumbnail);
    void AddEvent(int day, const ButtonEvent& event, bool useAsThumbnail);
    void AddEvent(int day, const QList<ButtonEvent>& added,
                  const std::optional<ButtonEvent>& buttonThumbnail);
    void RemoveEvent(int day, const ButtonEvent& event);
    void RemoveEvent(int day, const QList<ButtonEvent>& removed);
    void RemoveAllEvents(int day);

protected:
    void onStart() override;

private:
    void insereDiasDaSemana();
    void UpdateCalandarDisplay();
    void GenerateDOM();
    void addDayCell(int day);
    QDate dateOf(int day) const { return {targetDate.year(), targetDate.month(), day}; }
    ButtonEventData& entryOf(int day) { return events[dateOf(day)]; }

    /// It only grows, so references to its entries last as long as the calendar.
    std::map<QDate, ButtonEventData> events;
    QDate firstDOM;
    QStringList mesesDoAno;
};

/// Passes the clicks on a day's cell to its calendar.
class CalendarButton : public Component {
    Q_OBJECT

public:
    void SetCalendar(Calendar& targetCalendar, ButtonEventData& eventData);
    virtual void OnPointerClick(PointerClick eventData);
    Q_INVOKABLE void click(int button, int clickCount) {
        OnPointerClick({Qt::MouseButton(button), clickCount});
    }

private:
    Link<Calendar> calendar;
    ButtonEventData* data = nullptr;
};

} // namespace varnel
