/*
 * Checks how lesson sheets and stored answers are parsed. A small sheet with deliberate mistakes
 * shows which lines parseLesson rejects. Then the 36 shipped lessons go through the same parser,
 * with checkAnswers run on each of their pages and the page kinds collected across all books. The
 * last test covers the text forms in which a sheet's entries are kept.
 */
#include "support/journey.h"

#include "lab/answers/entries.h"
#include "lab/lesson/names.h"
#include "platform/storage/files.h"

namespace varnel::lab {
namespace {

TEST(LabLesson, KeepsWhatItUnderstandsAndNamesTheOtherLines) {
    // Good and bad lines alternate, so each fault has to name its own line: 1 has no page, 4 no
    // answer, 5 an unknown kind, 6 falls under that rejected heading, 8 marks two options as right
    // and 12 lacks the model answer.
    const Lesson lesson = parseLesson("PL1", 3,
                                      "a stray line\n"
                                      "== change: Say it: again.\r\n"
                                      "They *live{liv}* here. | They don't.\n"
                                      "No answer.\n"
                                      "== riddles: Unknown.\n"
                                      "Lost | with its page\n"
                                      "== choose: Pick.\n"
                                      "Two right ___ | *a | *b\n"
                                      "# A comment\n"
                                      "One right ___ | a | *b\n"
                                      "== dialogue: Talk.\n"
                                      "You: No model answer.\n");
    QStringList lines;
    for (const QString& fault : lesson.faults)
        lines << fault.section(' ', 1, 1);
    EXPECT_THAT(lines, ElementsAre("1", "4", "5", "6", "8", "12"));
    ASSERT_THAT(lesson.pages, SizeIs(3));
    EXPECT_EQ(lesson.pages[0].instruction, "Say it: again.");
    EXPECT_EQ(lesson.pages[0].items.value(0).text, "They *live* here.");
    // The braces split what is seen from what is spoken: `*live{liv}*` shows as `*live*` and is
    // said as "liv".
    EXPECT_EQ(soundsOf(lesson).value("PL1-L3-A1-a1"), "They liv here.");
    EXPECT_THAT(lesson.pages[1].items.value(0).options, ElementsAre("a", "b"));
    EXPECT_THAT(lesson.pages[1].items.value(0).answers, ElementsAre("b"));
}

bool hasAny(const Lesson& lesson, std::initializer_list<PageKind> kinds) {
    return std::ranges::find_first_of(lesson.pages, kinds, {}, &Page::kind) != lesson.pages.end();
}

void checkAnswers(const Page& page) {
    QStringList answers;
    for (const Item& item : page.items) {
        QStringList options = item.options;
        // removeDuplicates returns how many it removed, so 0 means that the options were all
        // distinct.
        EXPECT_EQ(options.removeDuplicates(), 0) << item.text.toStdString();
        // The school's store and the key's line breaks give these a meaning.
        EXPECT_FALSE((options + item.answers).join("").contains(QRegularExpression("[=<*]")));
        answers << item.answers;
    }
    // In these two kinds an answer may not serve two items of the page; elsewhere a repeat is
    // accepted.
    if (page.kind == PageKind::Match || page.kind == PageKind::Gaps) {
        EXPECT_EQ(answers.removeDuplicates(), 0) << page.instruction.toStdString();
    }
}

TEST(LabLesson, EveryShippedLessonHasWordsSentencesADialogueAndAnExercise) {
    using enum PageKind;
    resources::mount();
    QSet<PageKind> kinds;
    for (const char* book : {"PL1", "PL2", "PL3"}) {
        for (int number = 1; number <= 12; ++number) {
            const QString file = "content/lab/" + layoutPath(book, number) + ".txt";
            SCOPED_TRACE(file.toStdString());
            // An unreadable file is parsed as empty text, and the checks below then fail under its
            // name.
            const Lesson lesson = parseLesson(book, number, resources::read(file).value_or(""));
            EXPECT_THAT(lesson.faults, IsEmpty());
            EXPECT_FALSE(lesson.topic.text.isEmpty());
            EXPECT_TRUE(hasAny(lesson, {Words}));
            EXPECT_TRUE(hasAny(lesson, {PictureQuestions, Change, Questions, OpenQuestions}));
            EXPECT_TRUE(hasAny(lesson, {Dialogue, RolePlay}));
            EXPECT_TRUE(hasAny(lesson, {Choose, Match, Gaps, TrueFalse}));
            for (const Page& page : lesson.pages) {
                EXPECT_GE(page.items.size(), 3);
                checkAnswers(page);
                kinds << page.kind;
            }
        }
    }
    EXPECT_EQ(kinds.size(), int(Poll) + 1);
}

TEST(LabEntries, OnlyWellFormedEntriesOfTheSheetItselfAreRestored) {
    // "=2" has no key and "b" no equals sign, so both are dropped. "c=x=y" keeps just "x", while
    // "d=" is a valid entry with an empty value.
    EXPECT_THAT(parseEntries("a=1|=2|b|c=x=y|d=|"),
                ElementsAre(Entry{"a", "1"}, Entry{"c", "x"}, Entry{"d", ""}));
    EXPECT_EQ(dropdownNumber("ex3", "ex", 3), 3);
    for (const char* key : {"ex4", "ex0", "ex", "other1", "ex1-Y"})
        EXPECT_EQ(dropdownNumber(key, "ex", 3), std::nullopt) << key;

    // The last letter of the item's name gives way to the number: "bc" with 12 becomes "b12-Y".
    // Reading it back requires the "-Y".
    EXPECT_EQ(trueFalseKey(KeyScheme::suffixed, "PL1-L2-A3-bc", 12), "PL1-L2-A3-b12-Y");
    EXPECT_EQ(trueFalseNumber(KeyScheme::suffixed, "PL1-L2-A3-b12-Y", "", 12), 12);
    EXPECT_EQ(trueFalseNumber(KeyScheme::suffixed, "PL1-L2-A3-b12", "", 12), std::nullopt);
    EXPECT_EQ(trueFalseKey(KeyScheme::suffixed, "PL1-L2", 1), std::nullopt);
}

} // namespace
} // namespace varnel::lab
