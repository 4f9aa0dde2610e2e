/*
 * Opens the report's calendar from a date field, turns it to chosen months and checks its cells,
 * the dates it writes back and what its subscribers hear. SetUp leaves it open for DataInicial,
 * and a tapped day goes into the field that opened it last. Months are turned with the calendar's
 * own buttons, each tap followed by a frame before the cells are used.
 */
#include "social/calendar/calendar.h"
#include "support/journey.h"

namespace varnel {
namespace {

class Calendars : public SceneTest {
protected:
    void SetUp() override {
        app.loadText("Scene {}");
        instantiate("Relatorio");
        app.frame();
        open("DataInicial");
        calendar = Component::find<Calendar>();
    }

    void open(const QString& field) {
        app.tap(field);
        app.frame();
    }

    void turnTo(int year, int month) {
        // Starts one month early, so that the tap lands on the wanted month: January 2025 is
        // reached from December 2024.
        calendar->targetDate = QDate(year, month, 1).addMonths(-1);
        app.tap("nextMonth");
        app.frame();
    }

    QStringList cells(const QString& namePrefix) const {
        QStringList texts;
        for (const Node& cell : app.node("DOMContainer").children())
            if (cell.name().startsWith(namePrefix))
                texts.append(Label(cell).text());
        return texts;
    }

    Calendar* calendar = nullptr;
};

TEST_F(Calendars, LaysOutMonthsFromSunday) {
    const struct {
        int year, month, days;
        QStringList leading;
    } months[] = {{2024, 9, 30, {}},
                  {2024, 3, 31, {"25", "26", "27", "28", "29"}},
                  {2024, 2, 29, {"28", "29", "30", "31"}},
                  {2100, 2, 28, {"31"}},
                  {2025, 1, 31, {"29", "30", "31"}}};
    for (const auto& [year, month, days, leading] : months) {
        turnTo(year, month);
        EXPECT_EQ(cells("Prev_Day"), leading);
        EXPECT_THAT(cells("Day"), SizeIs(days));
    }
    // Relies on January 2025 being the last month of the table.
    EXPECT_EQ(app.text("prevMonth") + app.text("currentMonth") + app.text("currentYear"),
              "DEZEMBROJANEIRO2025");
    EXPECT_THROW(app.tap("Prev_Day 1"), DriverError);
}

TEST_F(Calendars, WritesTheDayIntoTheFieldThatOpenedIt) {
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    turnTo(2025, 3);
    app.tap("Day 5");
    EXPECT_EQ(app.text("DataInicial") + ' ' + app.text("DataFinal"), "05/03/2025 " + today);

    open("DataFinal");
    app.tap("btnFecharCalendario");
    EXPECT_EQ(app.text("DataFinal"), today);

    open("DataFinal"); // Still on March.
    app.tap("prevMonth");
    app.frame();
    app.tap("Day 12");
    // The final date may lie before the initial one: 12/02 is accepted beside 05/03.
    EXPECT_EQ(app.text("DataInicial") + ' ' + app.text("DataFinal"), "05/03/2025 12/02/2025");
    EXPECT_FALSE(app.sees("calendario"));
}

TEST_F(Calendars, KeepsADaysEventsAcrossMonthsAndTellsItsSubscribers) {
    QStringList heard;
    calendar->OnEventCreated.subscribe([&](const ButtonEvent& event) { heard << event.name; });
    calendar->OnEventRemoved.subscribe(
        [&](const auto& left) { heard << QString::number(left.size()); });
    calendar->OnButtonClicked.subscribe([&](auto& day) { heard << "click " + day.button.name(); });
    calendar->OnSelectionChanged.subscribe([&](auto& day) { heard << day.eventImage; });
    const auto watching = calendar->OnMonthChanged.subscribe(
        [&](QDate from, QDate to) { heard << from.toString("M>") + to.toString("M"); });

    turnTo(2025, 3);
    calendar->OnMonthChanged.unsubscribe(watching);
    const ButtonEvent quiz("quiz", {}), party("party", {});
    calendar->AddEvent(7, "test", "social/medal_1", true);
    calendar->AddEvent(7, {quiz, party}, std::nullopt);
    turnTo(2025, 4);
    // Events belong to a full date, so the 7th of April does not show those of 7 March.
    EXPECT_THAT(calendar->GetEvents(7), IsEmpty());

    turnTo(2025, 3);
    EXPECT_EQ(Image(app.node("Day 7").child("picture")).source(), "social/medal_1");
    calendar->BtnDayViewEvents(app.node("Day 7"));
    EXPECT_EQ(calendar->selected.date, QDate(2025, 3, 7));
    calendar->RemoveEvent(7, quiz);
    calendar->RemoveAllEvents(7);
    calendar->SendClickEvents({Qt::LeftButton, 2}, *calendar->selected.eventData);
    app.tap("Day 7");
    // The list of two events is announced once, by its first name, so party is missing. Removing
    // quiz leaves test and party, hence 2. Later month turns are not heard because that
    // subscription has ended.
    EXPECT_THAT(heard,
                ElementsAre("2>3", "test", "quiz", "social/medal_1", "2", "0", "click Day 7"));
}

} // namespace
} // namespace varnel
