#include "support/journey.h"

#include "platform/storage/files.h"
#include "platform/storage/secrets.h"

#include <QFile>

namespace varnel {
namespace {

using Storage = SceneTest;

TEST_F(Storage, PreferencesKeepTheirTypeAndCaseAcrossARestart) {
    prefs::setString("key", "007");
    prefs::setInt("Key", 7);
    prefs::setString("empty", {});
    app.restart();
    EXPECT_EQ(prefs::getString("key"), "007");
    EXPECT_EQ(prefs::getInt("key", -1), -1);
    EXPECT_EQ(prefs::getInt("Key"), 7);
    EXPECT_EQ(prefs::getString("empty", "absent"), "");
}

TEST(DamagedPreferences, AreSetAsideAndTheAppStarts) {
    const QTemporaryDir data;
    QFile file(data.filePath("preferences.sqlite"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QByteArray(5000, 'x'));
    file.close();

    Driver app({.data = data.path()});
    prefs::setInt("kept", 1);
    app.restart();
    EXPECT_EQ(prefs::getInt("kept"), 1);
    EXPECT_EQ(files::read("preferences.sqlite.damaged"), QByteArray(5000, 'x'));
}

TEST_F(Storage, SecretsNeedTheDeviceKeyAndHashesAreSalted) {
    const QString sealed = secrets::encrypt("pässword");
    app.restart();
    EXPECT_EQ(secrets::decrypt(sealed), "pässword");
    EXPECT_EQ(secrets::decrypt("AAAA" + sealed), std::nullopt);
    EXPECT_EQ(secrets::decrypt(""), std::nullopt);
    EXPECT_FALSE(QFile::permissions(files::absolutePath("device.key")) & QFile::ReadOther);

    const QString hash = secrets::hash("1234");
    EXPECT_NE(hash, secrets::hash("1234"));
    EXPECT_TRUE(secrets::matchesHash("1234", hash));
    EXPECT_FALSE(secrets::matchesHash("1235", hash));
    EXPECT_FALSE(secrets::matchesHash("", ""));
}

TEST_F(Storage, FilesStayInsideTheDataFolderAndListInNaturalOrder) {
    EXPECT_FALSE(files::write("book/../../outside", "x"));
    for (const char* name : {"book/Lesson 10", "book/Lesson 2", "book/Lesson 2"})
        EXPECT_TRUE(files::write(name, "x"));
    EXPECT_THAT(files::filesIn("book"), ElementsAre("Lesson 2", "Lesson 10"));
}

} // namespace
} // namespace varnel
