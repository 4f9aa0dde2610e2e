/*
 * Turns a parsed lesson into the nested maps and lists that its layout is filled from. layoutOf
 * walks the pages in order and merges up to four maps for each: the page's own fields, its items,
 * the keys its answers are stored under and, for dialogues, the turns. Activity and item numbers
 * come from positions, counted from 1, and have to agree with those in soundsOf, or the layout
 * would ask for sounds under the wrong names.
 */
#include "lab/lesson/layout.h"

#include "lab/lesson/names.h"
#include "lab/pages/legend.h"

#include <QRegularExpression>

#include <cmath>

namespace varnel::lab {
namespace {

constexpr double secondsToBegin = 3;
constexpr double secondsPerWord = 0.7;
/// Every drop-down's first option, which a reset goes back to.
const QString noChoice = "Choose...";

bool hasDropdownSheet(const Page& page) {
    return page.kind == PageKind::Choose || page.kind == PageKind::Match ||
           page.kind == PageKind::Gaps;
}

// Escaping comes first, so that markup in the lesson's text shows as plain characters while the
// tags added here still work. In "I *like* tea" the word "like" is colored and loses its stars; a
// star without a partner stays.
QString withStarsInColor(const QString& text) {
    static const QRegularExpression starred(R"(\*([^*]+)\*)");
    return text.toHtmlEscaped().replace(starred, R"(<font color="#7B3FE4"><b>\1</b></font>)");
}

// Without the check, an empty picture would come back from pictureFile as the bare name ".png".
QString fileOf(const QString& picture) {
    return picture.isEmpty() ? QString() : pictureFile(picture);
}

int secondsFor(const Item& item) {
    int longest = item.answers.isEmpty() ? recordingSeconds(item.text) : 0;
    for (const QString& answer : item.answers)
        longest = std::max(longest, recordingSeconds(answer));
    return longest;
}

QVariantMap describe(const Item& item, const Activity& activity, int number) {
    // "I ___ tea" gives "I" before the gap and "tea" after it. A text without the mark lands whole
    // in beforeGap and leaves afterGap empty.
    const QString gap = gapMark.toString();
    return {
        {"name", soundName(activity, number)},
        {"recording", recordingName(activity, number)},
        {"seconds", secondsFor(item)},
        {"picture", fileOf(item.picture)},
        {"heading", item.heading},
        {"text", item.text},
        {"richText", withStarsInColor(item.text)},
        {"words", item.text.split(", ")},
        {"beforeGap", item.text.section(gap, 0, 0).trimmed()},
        {"afterGap", item.text.section(gap, 1).trimmed()},
        {"answer", item.answers.value(0)},
        {"answers", item.answers},
        {"options", QStringList{noChoice} + item.options},
    };
}

/// A dialogue as the Lab plays it, and as it is shown: a key may open under each pupil's turn.
QVariantMap describeDialogue(const Page& page, const Activity& activity) {
    QStringList turns;
    QVariantList script;
    for (const Item& item : page.items) {
        // Taken from the turns and not from the script, whose extra key rows would shift the
        // numbers. On page 2 of lesson 3 in PL1, a partner's line and then a pupil's give
        // "PL1-L3-A2-a1" and "PL1-L3-A2-A-a2*".
        const int number = turns.size() + 1;
        const QString audio = (item.isPupilsTurn ? recordingName : soundName)(activity, number);
        turns << (item.isPupilsTurn ? audio + turnMark : audio);
        script << QVariantMap{{"role", item.isPupilsTurn ? "pupil" : "partner"},
                              {"speaker", item.heading},
                              {"text", item.text},
                              {"audio", audio}};
        if (item.isPupilsTurn && page.kind == PageKind::RolePlay)
            script << QVariantMap{{"role", "key"}};
    }
    return {{"turns", turns}, {"script", script}};
}

/// The page's items, one by one and as the lists that sheets and groups take.
QVariantMap describeItems(const Page& page, const Activity& activity) {
    QVariantList items;
    QVariantList ownOptions;
    QStringList texts;
    QStringList answers;
    for (const Item& item : page.items) {
        const QVariantMap described = describe(item, activity, items.size() + 1);
        items << described;
        ownOptions << described["options"];
        texts << item.text;
        answers << item.answers;
    }
    // A sorted copy, because answers itself must stay in item order for the key. In that order the
    // shared options would also line up with the texts and give the matches away.
    QStringList sorted = answers;
    sorted.removeDuplicates();
    sorted.sort(Qt::CaseInsensitive);
    return {{"items", items},           {"texts", texts},
            {"answers", answers},       {"keyLines", answers.join('*')},
            {"ownOptions", ownOptions}, {"sharedOptions", QStringList{noChoice} + sorted}};
}

/// A true/false page that follows a drop-down sheet shares that sheet's property, and so needs the
/// suffixed keys: eleven characters with three "-". Its own keys are otherwise told by their "Y".
QVariantMap describeStore(const Page& page, const Activity& activity, const Page* previous) {
    const QString name = activityName(activity);
    if (page.kind != PageKind::TrueFalse)
        return {{"store", name}, {"exercise", name + "-d"}};
    if (!previous || !hasDropdownSheet(*previous))
        return {{"store", name}, {"exercise", name + "-Y"}, {"sharesStore", false}};
    // Lesson 3, page 2 of PL1 gives "PL1-L03-2-t". The padded lesson and the base 36 page number,
    // where 10 is "a", hold the length at eleven for a three-character book, lessons up to 99 and
    // pages up to 35.
    const QString stem = QString("%1-L%2-%3-t")
                             .arg(activity.book)
                             .arg(activity.lesson, 2, 10, QChar('0'))
                             .arg(activity.number, 1, 36);
    const Activity before{activity.book, activity.lesson, activity.number - 1};
    return {{"store", activityName(before)}, {"exercise", stem}, {"sharesStore", true}};
}

} // namespace

// Four words take 3 + 4 * 0.7 = 5.8 seconds, rounded up to 6. Repeated spaces add no words, and an
// empty text still gets 3 seconds.
int recordingSeconds(const QString& text) {
    const auto words = static_cast<double>(text.split(' ', Qt::SkipEmptyParts).size());
    return static_cast<int>(std::ceil(secondsToBegin + secondsPerWord * words));
}

QVariantList layoutOf(const Lesson& lesson) {
    QVariantList pages;
    const Page* previous = nullptr;
    for (const Page& page : lesson.pages) {
        const Activity activity{lesson.book, lesson.number, static_cast<int>(pages.size()) + 1};
        QVariantMap described{
            {"kind", kindName(page.kind)},   {"name", activityName(activity)},
            {"lesson", activity.lesson},     {"activity", activity.number},
            {"letter", activity.letter},     {"instruction", page.instruction},
            {"passage", page.passage.text},  {"passagePicture", fileOf(page.passage.picture)},
            {"legend", legendOf(page.kind)},
        };
        described.insert(describeItems(page, activity));
        described.insert(describeStore(page, activity, previous));
        if (page.kind == PageKind::Dialogue || page.kind == PageKind::RolePlay)
            described.insert(describeDialogue(page, activity));
        pages << described;
        // Points into the lesson's own list, which does not change during the loop, so it stays
        // valid for the next page.
        previous = &page;
    }
    return pages;
}

} // namespace varnel::lab
