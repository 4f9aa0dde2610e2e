/*
 * Checks that progress refused by storage is kept in memory, announced by a notice, tried again
 * and written once storage gives way. The test locks the preferences file, finishes a dictation,
 * and compares what the app remembers with what the file holds, before and after the lock is
 * lifted.
 */
#include "progress/keys.h"
#include "progress/store.h"
#include "support/activity_play.h"
#include "support/menu_journey.h"
#include "support/preferences_file.h"

namespace varnel {
namespace {

using progress::Property;

constexpr auto notice = "storageNotice";
constexpr auto noticeTitle = "text:Seu progresso ainda não foi salvo";
/// Of the app's time, in which it tries again what storage refused.
constexpr double retrySeconds = 5;
/// A retry may fall a frame after the period, and the notice goes in the frame after it.
constexpr double retryMarginSeconds = 1;

using RefusedStorage = MenuJourney;

TEST_F(RefusedStorage, AFinishedDictationWaitsInMemoryAndIsStoredWhenStorageTakesIt) {
    openActivityList(10, "novato");
    app.tap("text:Lesson 2");
    app.wait(0.5);
    const QString best = progress::bookAndPupilKey("DICTATION_Comp2");
    const QString passed = progress::nameOf(Property::dicsCompletosSemAdv);
    {
        PreferencesFile storage(app.dataFolder());
        storage.lock();
        pupil::playDictation(app, 4);
        EXPECT_EQ(app.text("goMensagem"),
                  "Congratulations, you have completed this phase with 80 points!");
        EXPECT_TRUE(app.sees(notice) && app.sees(noticeTitle));
        app.tap("btFechaMensagem");
        // A whole period passes under the lock, so the notice must outlast a failed retry as well.
        app.wait(retrySeconds);
        EXPECT_TRUE(app.sees("checkDic2") && app.sees(notice));
        EXPECT_EQ(prefs::getInt(best), 80);
        EXPECT_FALSE(storage.stored(best).isValid());
        EXPECT_FALSE(progress::isDone(storage.stored(passed).toString(), 1));

        storage.letGo();
        // Waits at most 5 + 1 = 6 seconds.
        app.waitUntil([&] { return !app.sees(notice); }, retrySeconds + retryMarginSeconds);
        EXPECT_EQ(storage.stored(best).toInt(), 80);
        EXPECT_EQ(storage.stored(passed).toString(), prefs::getString(passed));
    }
    // The restart drops what was in memory, so the values below must come from storage.
    app.restart();
    EXPECT_EQ(prefs::getInt(best), 80);
    EXPECT_TRUE(progress::isDone(prefs::getString(passed), 1));
}

} // namespace
} // namespace varnel
