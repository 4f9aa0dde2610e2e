/*
 * Checks how preferences, secrets and files are kept on disk, and what is left of them after
 * locks, read-only storage and damage. Many tests start a Driver on a temporary folder, close it,
 * change the files behind its back and start another, which has to cope with what it finds.
 * Helpers write 70 known entries and count those that read back, find and spoil single SQLite
 * pages, and read or set file modes.
 */
#include "support/journey.h"
#include "support/preferences_file.h"

#include "platform/storage/damaged_preferences.h"
#include "platform/storage/files.h"
#include "platform/storage/secrets.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

namespace varnel {
namespace {

using Storage = SceneTest;

TEST_F(Storage, PreferencesKeepTheirTypeAndCaseAcrossARestart) {
    prefs::setString("key", "007");
    prefs::setInt("Key", 7);
    prefs::setString("empty", {});
    app.restart();
    // "key" and "Key" are two entries. The first holds text, so asking it for a number gives the
    // default and not 7.
    EXPECT_EQ(prefs::getString("key"), "007");
    EXPECT_EQ(prefs::getInt("key", -1), -1);
    EXPECT_EQ(prefs::getInt("Key"), 7);
    // A stored empty string is not the same as a missing entry.
    EXPECT_EQ(prefs::getString("empty", "absent"), "");
}

TEST_F(Storage, ChangesThatStorageRefusesAreReadAsMadeAndWrittenWithTheNextOne) {
    prefs::setString("removed", "kept until now");
    PreferencesFile storage(app.dataFolder());
    storage.lock();
    prefs::setInt("score", 80);
    prefs::remove("removed");
    // The refused changes wait in memory: reads already show them, while the file still has the
    // old state.
    EXPECT_TRUE(prefs::cannotSave());
    EXPECT_EQ(prefs::getInt("score"), 80);
    EXPECT_FALSE(prefs::has("removed"));
    EXPECT_FALSE(storage.stored("score").isValid());

    storage.letGo();
    // One successful write takes the waiting ones along, the removal as well as the new score.
    prefs::setString("next", "x");
    EXPECT_FALSE(prefs::cannotSave());
    EXPECT_EQ(storage.stored("score").toInt(), 80);
    EXPECT_FALSE(storage.stored("removed").isValid());
    EXPECT_EQ(storage.stored("next").toString(), "x");
}

/// Files and folders that refuse every change, to root as well, for as long as this lives: a
/// read-only disk. Not every file system can do it.
class Frozen {
public:
    // Lists a path only once its flag is set, so the destructor clears no flag that was not set
    // here.
    bool freeze(const QString& path) {
        if (!setImmutable(path, true))
            return false;
        paths_.append(path);
        return true;
    }

    ~Frozen() {
        for (const QString& path : paths_)
            setImmutable(path, false);
    }

private:
    static bool setImmutable(const QString& path, bool isImmutable) {
        const int opened = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        int flags = 0;
        // The present flags are read first, so that setting or clearing this one leaves the others
        // as they were. If the file cannot be opened or read, nothing is written.
        bool isSet = opened >= 0 && ioctl(opened, FS_IOC_GETFLAGS, &flags) == 0;
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isSet = isSet && ioctl(opened, FS_IOC_SETFLAGS, &flags) == 0;
        if (opened >= 0)
            ::close(opened);
        return isSet;
    }

    QStringList paths_;
};

TEST(ReadOnlyStorage, WhatTheFileHoldsIsReadAndChangesWaitInMemory) {
    const QTemporaryDir data;
    {
        const Driver app({.data = data.path()});
        prefs::setString("loginSalvo", "sim");
        prefs::setInt("score", 80);
    }
    // Declared after the folder, so it is destroyed first, also when the test is skipped: a frozen
    // folder could not be removed.
    auto frozen = std::make_unique<Frozen>();
    // The folder is frozen as well as the file, since otherwise SQLite could still create its
    // journal files beside it.
    for (const QString& path : {data.path(), data.filePath("preferences.sqlite")})
        if (!frozen->freeze(path))
            GTEST_SKIP() << "This file system cannot make a file read-only to root";

    Driver app({.data = data.path()});
    EXPECT_EQ(prefs::getString("loginSalvo"), "sim");
    EXPECT_EQ(prefs::getInt("score"), 80);
    prefs::setInt("score", 90);
    EXPECT_TRUE(prefs::cannotSave());

    frozen.reset();
    // Nothing is set after the thaw, so the app has to write the waiting change by itself.
    app.waitUntil([] { return !prefs::cannotSave(); }, 6);
    app.restart();
    EXPECT_EQ(prefs::getString("loginSalvo"), "sim");
    EXPECT_EQ(prefs::getInt("score"), 90);
}

// Must not go above 100: keys have two digits, and the test that looks for them in the report
// matches exactly two.
constexpr int entryCount = 70;
/// Its value is longer than a page holds.
constexpr int longEntry = 7;

// Padded to two digits, as in "entry07", so that no key is the beginning of another.
QString entryKey(int index) {
    return QString("entry%1").arg(index, 2, 10, QChar('0'));
}

/// Long enough that the entries take several pages of the file.
QString entryValue(int index) {
    // Entry 27, for example, is 500 times the letter b. A value read back under the wrong key or
    // cut short therefore differs in most cases.
    return QString(index == longEntry ? 3 * preferencePageBytes : 500, QChar('a' + index % 26));
}

void writeEntries() {
    for (int index = 0; index < entryCount; ++index)
        prefs::setString(entryKey(index), entryValue(index));
}

/// The entries that read as they were written.
int entriesKept() {
    int kept = 0;
    // A missing entry is just not counted, but one that is there with another value fails the
    // test.
    for (int index = 0; index < entryCount; ++index)
        if (prefs::has(entryKey(index))) {
            EXPECT_EQ(prefs::getString(entryKey(index)), entryValue(index));
            ++kept;
        }
    return kept;
}

// Gives nothing for a missing file or a folder, which lets the damage test compare those cases
// like the others.
QByteArray contentOf(const QString& file) {
    QFile opened(file);
    return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
}

// Leaves the other bytes as they are; at the file's size it appends.
void overwrite(const QString& file, qint64 at, const QByteArray& bytes) {
    QFile opened(file);
    ASSERT_TRUE(opened.open(QIODevice::ReadWrite) && opened.seek(at));
    opened.write(bytes);
}

void rewrite(const QString& file, const QByteArray& bytes) {
    QFile opened(file);
    ASSERT_TRUE(opened.open(QIODevice::WriteOnly | QIODevice::Truncate));
    opened.write(bytes);
}

struct Damage {
    const char* name;
    void (*apply)(const QString& file);
    // The bounds on how many of the entries survive.
    int keptAtLeast;
    int keptAtMost;
    /// SQLite takes an empty file for an empty database.
    bool isSetAside;
    /// Whether the file's index of keys survives to name what was lost.
    bool namesTheLost;
};

void cutInHalf(const QString& file) {
    QFile::resize(file, QFileInfo(file).size() / 2);
}

/// The page at which SQLite keeps the root of a table or an index.
int rootPageOf(const QString& file, const QString& name) {
    int page = 0;
    {
        // The block ends the query and the connection before the connection's name is removed, as
        // Qt requires.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "root page");
        database.setDatabaseName(file);
        QSqlQuery query(database);
        if (database.open() &&
            query.exec("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'") &&
            query.next())
            page = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("root page");
    return page;
}

void spoilPage(const QString& file, int page);

/// With the index of keys gone too, nothing names the keys that the table really holds, and the
/// SQL read of a file cut inside a key fills the rest of the key with zeros.
void cutInsideAKeyWithoutTheIndex(const QString& file) {
    constexpr int entry = 40;
    // The index page is looked up while the file is still whole, because SQL has to read the
    // schema for it.
    spoilPage(file, rootPageOf(file, "sqlite_autoindex_preferences_1"));
    // A table row holds the key directly followed by the value. The index has the key without the
    // value, so this search finds the row.
    const QByteArray cell = entryKey(entry).toUtf8() + entryValue(entry).toUtf8();
    const qsizetype at = contentOf(file).indexOf(cell);
    ASSERT_GE(at, 0);
    // Leaves just "ent" of "entry40" at the end of the file.
    QFile::resize(file, at + 3);
}

void spoilHeader(const QString& file) {
    // An SQLite file begins with a header of 100 bytes.
    overwrite(file, 0, QByteArray(100, '\xA5'));
}

void spoilPage(const QString& file, int page) {
    // SQLite counts pages from 1, so page 2 starts one page length into the file.
    overwrite(file, (page - 1) * preferencePageBytes, QByteArray(preferencePageBytes, '\xA5'));
}

/// The table's first page, from which SQL reaches its rows.
constexpr int rootPage = 2;

void putAFolderInItsPlace(const QString& file) {
    QFile::remove(file);
    QDir().mkdir(file);
}

// Equal bounds stand where the outcome is certain: with the header or the root page spoiled, the
// leaves still hold all 70 entries, and garbage holds none. Where rows themselves are lost, the
// bounds leave room for how SQLite spreads them over pages.
const std::array damages{
    Damage{"An empty file", [](const QString& file) { rewrite(file, {}); }, 0, 0, false, false},
    Damage{"A file cut in half", cutInHalf, 12, 40, true, true},
    Damage{"A file cut inside a key, its index gone", cutInsideAKeyWithoutTheIndex, 1, 69, true,
           false},
    Damage{"A bad header", spoilHeader, 70, 70, true, true},
    Damage{"One bad leaf page", [](const QString& file) { spoilPage(file, 10); }, 60, 69, true,
           true},
    Damage{"The table's root page", [](const QString& file) { spoilPage(file, rootPage); }, 70, 70,
           true, true},
    Damage{"Nothing but garbage", [](const QString& file) { rewrite(file, QByteArray(5000, 'x')); },
           0, 0, true, false},
    Damage{"A folder in its place", putAFolderInItsPlace, 0, 0, true, false},
};

TEST(DamagedPreferences, KeepEveryEntryThatCanStillBeReadAndNameTheRest) {
    static const QRegularExpression entryName("\\bentry\\d\\d\\b");
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const QTemporaryDir data;
        const QString file = data.filePath("preferences.sqlite");
        {
            const Driver app({.data = data.path()});
            writeEntries();
        }
        damage.apply(file);
        // Taken before the app starts again, since that start moves the damaged file away.
        const QByteArray damaged = contentOf(file);

        Driver app({.data = data.path()});
        const int kept = entriesKept();
        EXPECT_GE(kept, damage.keptAtLeast);
        EXPECT_LE(kept, damage.keptAtMost);
        const QStringList warnings = app.log().filter("damaged");
        EXPECT_THAT(warnings, SizeIs(damage.isSetAside ? 1 : 0));
        EXPECT_EQ(QFileInfo::exists(file + ".damaged-1"), damage.isSetAside);
        // The copy must hold the same bytes. For the empty file, which is not set aside, and for
        // the folder, both sides are empty.
        EXPECT_EQ(contentOf(file + ".damaged-1"), damaged);
        if (damage.namesTheLost) {
            const QString report = warnings.value(0);
            // Each entry is either read or named in the warning, once: with 65 kept, 5 must be
            // named.
            EXPECT_EQ(kept + report.count(entryName), entryCount) << report.toStdString();
        }

        prefs::setString("new", "x");
        app.restart();
        // The second start must find the repaired file whole, with no further loss.
        EXPECT_EQ(entriesKept(), kept);
        EXPECT_EQ(prefs::getString("new"), "x");
        // Nothing that damage made up came along.
        EXPECT_THAT(PreferencesFile(data.path()).keys(), SizeIs(kept + 1));
    }
}

void changeOutsideTheApp(const QString& file, const QStringList& statements) {
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "outside the app");
        database.setDatabaseName(file);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const QString& statement : statements)
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase("outside the app");
}

/// The page whose cells hold an entry, as it stands.
QByteArray pageHolding(const QByteArray& file, int entry) {
    // The division drops the remainder, which gives the start of the page: a match 100 bytes into
    // the third page leads to two page lengths. Given a single page, as the test below does, it
    // returns that page or nothing.
    const qsizetype at = file.indexOf(entryKey(entry).toUtf8() + entryValue(entry).toUtf8());
    return at < 0
               ? QByteArray()
               : file.sliced(at / preferencePageBytes * preferencePageBytes, preferencePageBytes);
}

TEST(DamagedPreferences, ALeafLeftOverFromBeforeAChangeBringsNothingBack) {
    constexpr int changed = 20;
    const QString newValue = "new";
    const QTemporaryDir data;
    const QString file = data.filePath("preferences.sqlite");
    {
        const Driver app({.data = data.path()});
        writeEntries();
    }
    // Kept from before the change, so it still has the old value and the entry that is about to be
    // removed.
    const QByteArray oldLeaf = pageHolding(contentOf(file), changed);
    int removed = 0; // Another entry of that page
    // Finds the first other entry on the same page. The long entry cannot be picked, as its value
    // does not fit into one page.
    while (removed == changed || pageHolding(oldLeaf, removed).isEmpty())
        ASSERT_LT(++removed, entryCount);
    changeOutsideTheApp(
        file, {QString("INSERT OR REPLACE INTO preferences VALUES ('%1', '%2')")
                   .arg(entryKey(changed), newValue),
               QString("DELETE FROM preferences WHERE key = '%1'").arg(entryKey(removed))});
    // A page that the tree no longer reaches, as a freed one is where the freelist is damaged.
    overwrite(file, QFileInfo(file).size(), oldLeaf);
    // With the root gone, the rows have to be gathered from the leaves, where the old and the new
    // page now both claim the same keys.
    spoilPage(file, rootPage);

    const Driver app({.data = data.path()});
    EXPECT_EQ(prefs::getString(entryKey(changed)), newValue);
    EXPECT_FALSE(prefs::has(entryKey(removed)));
    for (int index = 0; index < entryCount; ++index)
        if (index != changed && index != removed) {
            EXPECT_EQ(prefs::getString(entryKey(index)), entryValue(index)) << index;
        }
}

TEST(DamagedPreferences, OnlyTheLastFewCopiesSetAsideAreKept) {
    const QTemporaryDir data;
    const QString file = data.filePath("preferences.sqlite");
    // A different letter for each round, so that the copies can be told apart.
    const auto garbage = [](int round) { return QByteArray(5000, char('a' + round)); };
    const int rounds = keptDamagedCopies + 2;
    for (int round = 1; round <= rounds; ++round) {
        rewrite(file, garbage(round));
        const Driver app({.data = data.path()});
    }
    QStringList expected;
    // Two rounds more than are kept, so copies 1 and 2 are gone and the list starts at 3: the
    // numbers go on and are not used again. The folder is listed by name, so this order needs
    // round numbers of one digit.
    for (int round = rounds - keptDamagedCopies + 1; round <= rounds; ++round)
        expected.append("preferences.sqlite.damaged-" + QString::number(round));
    EXPECT_EQ(QDir(data.path()).entryList({"*.damaged*"}), expected);
    EXPECT_EQ(contentOf(file + ".damaged-" + QString::number(rounds)), garbage(rounds));
}

/// As `ls -l` shows them.
int modeOf(const QString& path) {
    struct stat status {};
    // Looks at a link itself and not at its target. A missing path gives -1, which equals no mode,
    // so the checks also prove that the files exist.
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

TEST(PrivateData, TheDataFolderAndItsFilesAreTheUsersAloneWhateverTheUmask) {
    const QTemporaryDir root;
    const QString data = root.filePath("data");
    const QStringList folders{"", "/Tracks", "/Tracks/Book 10"};
    const QStringList files{"/preferences.sqlite", "/preferences.sqlite-wal",
                            "/preferences.sqlite-shm", "/device.key", "/Tracks/Book 10/1.mp3"};
    const QString elsewhere = root.filePath("elsewhere");
    const auto expectPrivate = [&] {
        for (const QString& folder : folders)
            EXPECT_EQ(modeOf(data + folder), 0700) << folder.toStdString();
        for (const QString& file : files)
            EXPECT_EQ(modeOf(data + file), 0600) << file.toStdString();
    };

    // With nothing masked, the private modes must come from the app itself.
    const mode_t umaskBefore = umask(0);
    {
        const Driver app({.data = data});
        prefs::setString("senhaTrilo", secrets::encrypt("password"));
        files::write("Tracks/Book 10/1.mp3", "sound");
        // Checked while the app is open, because the two SQLite logs go when it closes.
        expectPrivate();
    }
    // The umask belongs to the whole process, so later tests would inherit the 0.
    umask(umaskBefore);

    // As an earlier version left them, with a link that leads out of the folder.
    for (const QString& folder : folders)
        setMode(data + folder, 0755);
    for (const QString& file : files)
        if (QFileInfo::exists(data + file)) // The logs go when the app closes.
            setMode(data + file, 0644);
    rewrite(elsewhere, "not the app's");
    setMode(elsewhere, 0644);
    ASSERT_TRUE(QFile::link(elsewhere, data + "/link"));

    const Driver app({.data = data});
    // Starting the app must tighten the old modes, and the logs must be there again.
    expectPrivate();
    // The link must not be followed: the file it leads to keeps its mode.
    EXPECT_EQ(modeOf(elsewhere), 0644);
}

TEST_F(Storage, SecretsNeedTheDeviceKeyAndHashesAreSalted) {
    const QString sealed = secrets::encrypt("pässword");
    app.restart();
    EXPECT_EQ(secrets::decrypt(sealed), "pässword");
    // A text that was changed gives no value at all, not a garbled one.
    EXPECT_EQ(secrets::decrypt("AAAA" + sealed), std::nullopt);
    EXPECT_EQ(secrets::decrypt(""), std::nullopt);

    const QString hash = secrets::hash("1234");
    // The salt makes two hashes of the same text differ, so they can be compared through
    // matchesHash but not with each other.
    EXPECT_NE(hash, secrets::hash("1234"));
    EXPECT_TRUE(secrets::matchesHash("1234", hash));
    EXPECT_FALSE(secrets::matchesHash("1235", hash));
    // An empty hash matches nothing, not even an empty text.
    EXPECT_FALSE(secrets::matchesHash("", ""));
}

TEST_F(Storage, FilesStayInsideTheDataFolderAndListInNaturalOrder) {
    // The path climbs two levels from "book" and so ends outside the data folder.
    EXPECT_FALSE(files::write("book/../../outside", "x"));
    // The repeated name shows that writing over a file succeeds and lists it once.
    for (const char* name : {"book/Lesson 10", "book/Lesson 2", "book/Lesson 2"})
        EXPECT_TRUE(files::write(name, "x"));
    // Compared letter by letter, "Lesson 10" would come first.
    EXPECT_THAT(files::filesIn("book"), ElementsAre("Lesson 2", "Lesson 10"));
}

} // namespace
} // namespace varnel
