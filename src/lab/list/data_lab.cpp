/*
 * Holds the lesson titles of the books, which Lab shows as its heading, and the word for a lesson
 * that its report uses. The table is filled when the component is created and must be ready before
 * a title is looked up.
 */
#include "lab/list/data_lab.h"

#include "platform/platform.h"
#include "shared/books.h"

namespace varnel {
namespace {

void addBook(const QString& book, const QStringList& subjects) {
    QStringList titles;
    // The size before the append gives the number, so the first subject becomes "LESSON 1". The
    // order of the subjects is therefore the order of the lessons.
    for (const QString& subject : subjects)
        titles << QString("LESSON %1 - %2").arg(titles.size() + 1).arg(subject);
    DataLab::TituloLessonLab.insert(book, titles);
}

} // namespace

SCENE_TYPE(DataLab)

QString DataLab::lessonWord(int book) {
    return books::find(book) ? books::lessonWord(book) : "Lesson";
}

void DataLab::onCreate() {
    // The key has to equal the book's title in the book list, since Lab looks the lessons up by
    // that title and shows an empty heading when none match.
    addBook("Pallomar 1",
            {"SCHOOL SUPPLIES & PEOPLE AT SCHOOL", "HEALTHY FOOD X JUNK FOOD", "PLACES AT SCHOOL",
             "BIRTHDAYS, HOLIDAYS & CELEBRATIONS", "ROUTINE ACTIONS", "THINGS WE FIND IN A BEDROOM",
             "PARTS OF THE HOUSE & FAST FOOD", "COUNTRIES, NATIONALITIES & TIME",
             "THE SEASONS, THE WEATHER & THE TEMPERATURE", "CAMP ACTIVITIES & FARM ANIMALS",
             "PARTS OF THE BODY & FEELINGS", "WORLD CONTINENTS & ENDANGERED SPECIES"});
    addBook("Pallomar 2",
            {"MY ROOM", "ON A TYPICAL DAY", "A MOUSE POTATO", "AT THE MALL", "GOING TO A PARTY",
             "AT THE BOWLING ALLEY", "ON THE SCHOOL BUS", "THE FIELD TRIP", "SKATING IS FUN",
             "OUT TO EAT", "SLEEPING OVER", "SUMMER VACATION"});
    addBook("Pallomar 3", {"SCHOOL SUBJECTS & PEOPLE AT SCHOOL", "LAST WEEKEND",
                           "WHAT WE DID YESTERDAY", "A FAMILY TRIP", "COMPARING ANIMALS",
                           "HEALTH PROBLEMS & ADVICE", "AROUND TOWN", "IN THE KITCHEN", "JOBS",
                           "HOBBIES & FREE TIME", "CHORES AT HOME", "PLANS & CELEBRATIONS"});
}

} // namespace varnel
