// Checks the sentences and the questions that the app ships with.

#include "activities/challenge/questions.h"
#include "activities/dictation/answer_rules.h"
#include "activities/dictation/data_dictation.h"
#include "platform/storage/files.h"
#include "shared/books.h"
#include "support/journey.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace varnel {
namespace {

using Sentence = dataDictation::Sentence;

// Walks through the shipped sentence bank for the tests below. The fixture is built anew for each
// test, so the texts that `expectNew` remembers are compared within one test: sentences with
// sentences, questions with questions.
class CourseContent : public SceneTest {
protected:
    /// `check` gets each sentence and the path of its clip.
    void forEachSentence(const std::function<void(const Sentence&, const QString&)>& check) const {
        for (int book = 0; book < bank.livros.size(); ++book)
            for (int lesson = 0; lesson < bank.livros[book].respostas.size(); ++lesson)
                for (int place = 0; const Sentence& sentence : bank.lesson(book, lesson)) {
                    SCOPED_TRACE(sentence.value(0).toStdString());
                    // The clip is found by the sentence's place in its lesson, so `place` has to
                    // advance exactly once per sentence and start from 0 in each lesson.
                    check(sentence, books::at(book)->clipPath(lesson, place++));
                }
    }

    /// Case and punctuation do not make a text a new one.
    void expectNew(const QString& text) {
        static const QRegularExpression marks("[^a-z0-9_]+");
        const QString words = text.toLower().replace(marks, " ").trimmed();
        EXPECT_FALSE(seen_.contains(words)) << "Repeated: " << text.toStdString();
        seen_.insert(words);
    }

    const dataDictation bank;

private:
    QSet<QString> seen_;
};

TEST_F(CourseContent, TheBankHasEachBooksLessonsSentencesAndSpellings) {
    // The parentheses matter: `QList<int>(8, 10)` is eight tens, while braces would make a list of
    // the two numbers 8 and 10.
    const auto tens = [](int lessons) { return QList<int>(lessons, 10); };
    // Each row has the number of sentences in each lesson, then the spellings of the whole book.
    // The first book has 130 sentences in 12 lessons but 176 spellings, because a sentence may be
    // accepted in more than one form.
    const std::pair<QList<int>, int> expected[] = {
        {{13, 10, 12, 10, 11, 10, 12, 9, 11, 11, 10, 11}, 176},
        {{11, 10, 12, 10, 10, 10, 10, 11, 12, 12, 11, 10}, 138},
        {{12, 11, 12, 13, 11, 10, 12, 11, 12, 11, 11, 12}, 146},
        {{12, 11, 12, 9, 9, 11, 12, 12, 12, 9, 11, 11}, 131},
        {tens(8), 81},
        {tens(8), 83},
        {{10, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 122},
        {{9, 10, 10, 10, 10, 10, 10, 10, 10, 9, 10, 9}, 132},
        {tens(6), 60},
        {{10, 10, 10, 8, 9, 10}, 57},
        {{10, 11, 11, 10, 12, 11, 10, 10, 11, 12, 11, 11}, 147},
        {tens(12), 126},
    };
    // This has to stop the test on a difference, since `expected` is read by the book's index
    // below.
    ASSERT_THAT(bank.livros, SizeIs(std::size(expected)));
    for (int book = 0; book < bank.livros.size(); ++book) {
        QList<int> sentences;
        int spellings = 0;
        for (const dataDictation::Lesson& lesson : bank.livros[book].respostas) {
            sentences.append(int(lesson.size()));
            for (const Sentence& sentence : lesson)
                spellings += int(sentence.size());
        }
        EXPECT_EQ(std::pair(sentences, spellings), expected[book]) << "Book " << book;
    }
    // The counts would not notice sentences that changed places, so a few are compared by text,
    // with their spellings in order. Indexes start at 0: `lesson(0, 6).at(0)` opens the first
    // book's seventh lesson.
    EXPECT_THAT(bank.lesson(0, 0).at(1),
                ElementsAre("Are you nine years old?", "Are you 9 years old?"));
    EXPECT_THAT(bank.lesson(0, 0).at(2), ElementsAre("Yes, I am.", "Yes I am."));
    EXPECT_THAT(bank.lesson(0, 6).at(0), ElementsAre("She's in front of the kitchen door.",
                                                     "She is in front of the kitchen door."));
    EXPECT_THAT(bank.lesson(9, 2).at(8), ElementsAre("We saw mom's old photos."));
}

TEST_F(CourseContent, EverySentenceIsNewAndHasItsClip) {
    forEachSentence([&](const Sentence& sentence, const QString& clip) {
        expectNew(sentence.value(0));
        EXPECT_EQ(QStringList(sentence).removeDuplicates(), 0);
        // The size of a file that does not exist is 0, so this finds a missing clip as well as a
        // nearly empty one.
        EXPECT_GT(QFileInfo(resources::mediaFile(clip + ".mp3")).size(), 1000);
    });
}

TEST_F(CourseContent, EverySpokenFormBelongsToASentence) {
    // The media builder looks a spoken form up by the first spelling; any other key is never read.
    for (int book = 0; book < bank.livros.size(); ++book) {
        const QString path = "content/dictation/" + books::at(book)->clipFolder() + ".json";
        // A book without such a file, or without a "spoken" object in it, gives an empty object
        // here and has no keys to check.
        const QJsonObject spoken = QJsonDocument::fromJson(resources::read(path).value_or(""))
                                       .object()["spoken"]
                                       .toObject();
        QStringList firsts;
        for (const dataDictation::Lesson& lesson : bank.livros[book].respostas)
            for (const Sentence& sentence : lesson)
                firsts.append(sentence.value(0));
        for (const QString& written : spoken.keys())
            EXPECT_TRUE(firsts.contains(written))
                << path.toStdString() << ": " << written.toStdString();
    }
}

TEST_F(CourseContent, EverySpellingCanBeTypedOnTheScreensKeyboard) {
    prefs::setInt("idLivroSolvi", 0);
    app.load("Dictation");
    // What the keys really put into the field, in both cases.
    QString typeable = " ";
    // Shift is tapped after each pass, so the first pass reads the keys in one case and the second
    // in the other.
    for (int pass = 0; pass < 2; ++pass, app.tap("keyShift"))
        for (const Driver::Seen& key : app.nodes())
            if (key.name.isEmpty() && key.text.size() == 1 && key.text[0] < u'\x80') {
                // The filter drops some marks at the start of a text, as it does with the full
                // stop in ".Hi". With an "a" in front, such a key shows what it types; `mid(1)`
                // then takes the "a" off again.
                InputField(app.node("input")).setText("a");
                app.tapAt(key.area.center());
                typeable += app.text("input").mid(1);
                app.waitUntil([&] { return !app.sees("telaBloqueio"); });
            }

    forEachSentence([&](const Sentence& sentence, const QString&) {
        for (const QString& spelling : sentence) {
            EXPECT_TRUE(
                std::ranges::all_of(spelling, [&](QChar c) { return typeable.contains(c); }));
            // The filter must leave a right answer as it is, or the pupil could not enter it. The
            // text goes in trimmed but is compared with the untrimmed spelling, so a spelling with
            // a space at either end fails too.
            EXPECT_EQ(dictation::filtered({spelling.trimmed(), 0}).text, spelling);
            EXPECT_LE(spelling.size(), app.node("input").get("maximumLength").toInt());
        }
    });
}

TEST_F(CourseContent, EveryGroupHasTwentyNewQuestionsWithThreeDifferentAnswers) {
    const QList<Livro> all = readChallengeBooks();
    ASSERT_THAT(all, SizeIs(books::all().size()));
    for (int book = 0; book < all.size(); ++book) {
        EXPECT_EQ(all[book].nomeLivro, books::at(book)->title());
        EXPECT_THAT(all[book].ilhas, SizeIs(books::challengeGroupCount));
        for (const ilha& group : all[book].ilhas) {
            SCOPED_TRACE((all[book].nomeLivro + ", " + group.nomeIlha).toStdString());
            // A group is not playable when an entry is missing from a pack, so this has to hold
            // before the packs are read by index.
            ASSERT_TRUE(isPlayable(group, 20));
            for (const ListaDeLessons& phase : group.lessons)
                for (const auto& [tema, pack] : phase.exercicios) {
                    SCOPED_TRACE(pack.first().toStdString());
                    expectNew(pack[PackExercicios::question]);
                    EXPECT_FALSE(tema.isEmpty() || pack.contains(""));
                    // `count` also finds overlapping matches, so "____" would count as two: a
                    // question has one gap of exactly three underscores, or none.
                    EXPECT_LE(pack[PackExercicios::question].count("___"), 1);
                    EXPECT_FALSE(pack[PackExercicios::solved].contains('_'));
                    // Everything from `firstAnswer` to the end of the pack is an answer on offer,
                    // and two equal ones would leave the pupil no real choice between them.
                    EXPECT_EQ(pack.mid(PackExercicios::firstAnswer).removeDuplicates(), 0);
                }
        }
    }
}

} // namespace
} // namespace varnel
