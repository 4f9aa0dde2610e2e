/*
 * Draws a month as a grid of day buttons and passes their clicks on. Start sets the names and
 * dates before the first drawing, which reads them; a change of month moves targetDate and draws
 * again. Each drawing destroys the old cells and ties the new ones to entries of the events map,
 * which outlive the cells. A click can go two ways: the button's handler hands the date to the
 * report, and CalendarButton leads to the calendar's notifications.
 */
#include "social/calendar/calendar.h"

#include "app/language.h"
#include "social/report/graficos_relatorios.h"

namespace varnel {
namespace {

constexpr int daysPerWeek = 7;

constexpr auto diasSemanaPOR = "DSTQQSS";
constexpr auto diasSemanaENG = "SMTWTFS";
constexpr auto diasSemanaESP = "DLMMJVS";

constexpr auto mesesPOR =
    "JANEIRO FEVEREIRO MARÇO ABRIL MAIO JUNHO JULHO AGOSTO SETEMBRO OUTUBRO NOVEMBRO DEZEMBRO";
constexpr auto mesesENG =
    "JANUARY FEBRUARY MARCH APRIL MAY JUNE JULY AUGUST SEPTEMBER OCTOBER NOVEMBER DECEMBER";
constexpr auto mesesESP =
    "ENERO FEBRERO MARZO ABRIL MAYO JUNIO JULIO AGOSTO SEPTIEMBRE OCTUBRE NOVIEMBRE DICIEMBRE";

} // namespace

SCENE_TYPE(Calendar)
SCENE_TYPE(CalendarButton)

void Calendar::onStart() {
    insereDiasDaSemana();
    targetDate = today = QDate::currentDate();
    UpdateCalandarDisplay();
}

void Calendar::insereDiasDaSemana() {
    mesesDoAno = Translated{mesesPOR, mesesENG, mesesESP}.text().split(' ');
    const QString letters = Translated{diasSemanaPOR, diasSemanaENG, diasSemanaESP}.text();
    for (int weekday = 0; weekday < daysPerWeek; ++weekday)
        diasDiasSemanaText.value(weekday).setText(letters[weekday]);
}

void Calendar::UpdateCalandarDisplay() {
    const auto monthName = [this](int monthsAhead) {
        // addMonths crosses the year's end: one month before January is December, index 11.
        return mesesDoAno.value(targetDate.addMonths(monthsAhead).month() - 1);
    };
    prevMonth.setText(monthName(-1));
    currentMonth.setText(monthName(0));
    nextMonth.setText(monthName(1));
    currentYear.setText(QString::number(targetDate.year()));
    GenerateDOM();
    if (!background.isEmpty())
        Image(node()).setSource(background);
    OnCalendarUpdated.raise();
}

void Calendar::GenerateDOM() {
    DOMContainer.destroyChildren();
    firstDOM = dateOf(1);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, and the remainder turns Sunday into 0. A
    // month that begins on a Wednesday gets three leading cells, for 3, 2 and 1 days before the
    // first.
    const int leadingDays = firstDOM.dayOfWeek() % daysPerWeek; // Weeks begin on Sunday.
    for (int cell = 1; cell <= leadingDays; ++cell)
        instantiate(DOM_locked, DOMContainer,
                    {{"objectName", QString("Prev_Day %1").arg(cell)},
                     {"text", firstDOM.addDays(cell - 1 - leadingDays).toString("d")}});
    for (int day = 1; day <= firstDOM.daysInMonth(); ++day)
        addDayCell(day);
}

void Calendar::addDayCell(int day) {
    const QString number = QString::number(day);
    const Button cell = instantiate(dateOf(day) == today ? DOM_selected : DOM_active, DOMContainer,
                                    {{"objectName", "Day " + number}, {"text", number}});
    cell.onClick(this, [=, this] { clickBotaoDia(number); });
    // ReloadDay draws on the entry's button, so the new cell must be stored before that call.
    entryOf(day).button = cell;
    if (auto* clicks = cell.component<CalendarButton>())
        clicks->SetCalendar(*this, entryOf(day));
    ReloadDay(day);
}

void Calendar::BtnChangeMonth(bool prev) {
    // The earlier date is kept for the notification, which comes after the drawing, so its
    // subscribers find the new month in place.
    const QDate before = std::exchange(targetDate, targetDate.addMonths(prev ? -1 : 1));
    UpdateCalandarDisplay();
    OnMonthChanged.raise(before, targetDate);
}

void Calendar::clickBotaoDia(const QString& dia) {
    if (_GraficosRelatorios)
        _GraficosRelatorios->FechaCalendario(dateOf(dia.toInt()).toString("dd/MM/yyyy"));
}

void Calendar::BtnDayViewEvents(const Button& cell) {
    const int day = cell.text().toInt();
    // The entry stays valid after a change of month, while the cell is destroyed.
    selected = {cell, dateOf(day), &entryOf(day)};
    OnSelectionChanged.raise(*selected.eventData);
}

void Calendar::SendClickEvents(PointerClick click, ButtonEventData& day) {
    if (click.button == Qt::LeftButton)
        (click.clickCount > 1 ? OnButtonDoubleClicked : OnButtonClicked).raise(day);
    else if (click.button == Qt::RightButton)
        OnButtonRightClicked.raise(day);
}

void CalendarButton::SetCalendar(Calendar& targetCalendar, ButtonEventData& eventData) {
    calendar = &targetCalendar;
    data = &eventData;
}

void CalendarButton::OnPointerClick(PointerClick eventData) {
    // SetCalendar sets both pointers together, so a calendar implies data.
    if (calendar)
        calendar->SendClickEvents(eventData, *data);
}

} // namespace varnel
