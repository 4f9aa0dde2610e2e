/*
 * Walks the books' activities, words and rewards and checks the content itself: that clips exist,
 * that answers within an activity differ, that one picture keeps one name, and that scenery has
 * drawings. The checks are EXPECTs, so one run goes on past a gap and names later ones too.
 */
#include "support/journey.h"

#include "platform/storage/files.h"
#include "platform/ui/artwork.h"
#include "worlds/map/library.h"

#include <QFile>

namespace varnel {
namespace {

using namespace children;
using ChildrensContent = SceneTest;

bool isBuilt(const QString& clip) {
    return QFile::exists(resources::mediaFile(clip + ".mp3"));
}

void expectPlayable(const Activity& activity, Kind kind) {
    QSet<QString> texts, pictures;
    for (const Word& word : activity.words) {
        texts << word.text;
        pictures << word.picture;
        EXPECT_TRUE(isBuilt(clipOf(word.text))) << word.text.toStdString();
        if (kind == Kind::dictation) {
            // The pattern must match the whole word: "sun" passes, while "Sun", "ice cream" or a
            // single letter fails.
            EXPECT_THAT(word.text.toStdString(), testing::MatchesRegex("[a-z]{2,8}"));
        }
    }
    // A set drops repeats, so cat, dog, cat would give 2 against 3 words.
    EXPECT_EQ(texts.size(), activity.words.size());
    EXPECT_EQ(pictures.size(), activity.words.size());
    EXPECT_FALSE(pictures.contains("") || activity.picture.isEmpty());
    EXPECT_GE(activity.words.size(), fewestWords);
    EXPECT_THAT(activity.title, Not(Contains("")));
}

TEST_F(ChildrensContent, EveryActivityHasItsOwnTopicAndWordsThatCanBeHeardAndToldApart) {
    QSet<QString> topics;
    for (const int id : bookIds) {
        for (const Kind kind : kinds) {
            EXPECT_THAT(book(id).activities(kind), SizeIs(activitiesPerKind));
            for (const Activity& activity : book(id).activities(kind)) {
                SCOPED_TRACE(activity.title[1].toStdString());
                expectPlayable(activity, kind);
                topics << activity.title[1];
            }
        }
    }
    EXPECT_EQ(topics.size(), 72);
}

TEST_F(ChildrensContent, APictureNamesOneThingInAllThreeBooks) {
    // A child who learned a picture as one word must not be asked it as another; "sun" and
    // "sunny" or "swim" and "swimming" are forms of one word.
    QHash<QString, QString> named;
    const auto expectOneName = [&](const QString& picture, const QString& word) {
        // A picture not met before yields the word itself, which passes. The first word stays
        // stored, so later ones are compared with it: after "sun", "sunny" passes and "moon"
        // fails.
        const QString first = named.value(picture, word);
        EXPECT_TRUE(word.startsWith(first) || first.startsWith(word))
            << picture.toStdString() << " is " << first.toStdString() << " and "
            << word.toStdString();
        named.insert(picture, first);
    };
    for (const int id : bookIds) {
        for (const Kind kind : kinds)
            for (const Activity& activity : book(id).activities(kind))
                for (const Word& word : activity.words)
                    expectOneName(word.picture, word.text);
        // Rewards share the table with the words of this book and of those before it, so a reward
        // cannot rename a picture either.
        for (const Reward& reward : book(id).rewards)
            expectOneName(reward.picture, reward.name);
    }
}

TEST_F(ChildrensContent, EveryRewardHasBothItsClipsAndAllSceneryIsDrawn) {
    for (const AlbumNames& album : albums) {
        EXPECT_THAT(book(album.book).rewards, SizeIs(rewardCount));
        for (int reward = 1; reward <= rewardCount; ++reward)
            EXPECT_TRUE(isBuilt(album.clip(reward, 0)) && isBuilt(album.clip(reward, 1)))
                << album.clip(reward, 0).toStdString();
    }
    const QString scenery = resources::read("content/map/scenery.tsv").value();
    // Only rows with a tab count, which skips the blank piece after a final newline. The first
    // column names the drawing.
    for (const QString& row : scenery.split('\n').filter("\t"))
        EXPECT_TRUE(artwork::naturalSize("map/" + row.section('\t', 0, 0)).isValid())
            << row.toStdString();
}

} // namespace
} // namespace varnel
