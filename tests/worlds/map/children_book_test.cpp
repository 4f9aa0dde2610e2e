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
            EXPECT_THAT(word.text.toStdString(), testing::MatchesRegex("[a-z]{2,8}"));
        }
    }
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

TEST_F(ChildrensContent, EveryRewardHasBothItsClipsAndAllSceneryIsDrawn) {
    for (const AlbumNames& album : albums) {
        EXPECT_THAT(book(album.book).rewards, SizeIs(rewardCount));
        for (int reward = 1; reward <= rewardCount; ++reward)
            EXPECT_TRUE(isBuilt(album.clip(reward, 0)) && isBuilt(album.clip(reward, 1)))
                << album.clip(reward, 0).toStdString();
    }
    const QString scenery = resources::read("content/map/scenery.tsv").value();
    for (const QString& row : scenery.split('\n').filter("\t"))
        EXPECT_TRUE(artwork::naturalSize("map/" + row.section('\t', 0, 0)).isValid())
            << row.toStdString();
}

} // namespace
} // namespace varnel
