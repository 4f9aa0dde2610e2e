/*
 * Tests the recovery of table rows straight from the pages of an SQLite file. smallTable() has
 * SQLite write a real file and keeps the rows that went in; the tests then damage bytes of a copy,
 * scan it with scanTableLeaves and compare by rowid. The helpers find pages by their type byte, so
 * no test depends on a fixed layout beyond the root on page 2.
 */
#include "support/journey.h"

#include "platform/storage/leaf_pages.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>

namespace varnel {
namespace {

constexpr int pageBytes = 512; // The smallest the format allows: few rows take several pages.
// The first byte of a b-tree page tells its type. Page 1 is the exception, as it begins with the
// file header, so the searches below start at page 2.
constexpr quint8 tableLeaf = 0x0D;
constexpr quint8 tableInterior = 0x05;
constexpr quint8 indexLeaf = 0x0A;
constexpr quint8 indexInterior = 0x02;

using Rows = QMap<qint64, QVariantList>;

/// Ten short rows and one that takes four overflow pages, in a file that SQLite wrote.
struct Table {
    QByteArray file;
    Rows rows;
};

/// `afterwards` runs once the rows are in.
Table smallTable(const QString& afterwards = {}) {
    const QTemporaryDir folder;
    Table table;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "leaf pages");
        database.setDatabaseName(folder.filePath("table.sqlite"));
        EXPECT_TRUE(database.open());
        QSqlQuery query(database);
        // The page size must be set before the first table is created; afterwards the file already
        // has its layout.
        query.exec(QString("PRAGMA page_size = %1").arg(pageBytes));
        query.exec("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
        query.prepare("INSERT INTO preferences VALUES (?, ?)");
        for (int index = 0; index < 11; ++index) {
            const QString key = QString("key%1").arg(index);
            // Index 5 gets the long text, other odd ones a negative number (3 gives -300000) and
            // even ones 150 equal letters. An overflow page holds 508 bytes after its four-byte
            // link, so the long row needs four.
            const QVariant value = index == 5  ? QVariant(QString(2000, 'L'))
                                   : index % 2 ? QVariant(qlonglong(-index * 100'000))
                                               : QVariant(QString(150, QChar('a' + index)));
            query.addBindValue(key);
            query.addBindValue(value);
            EXPECT_TRUE(query.exec());
            // SQLite numbers the rows of a new table from 1, so index 5 has rowid 6.
            table.rows.insert(index + 1, {key, value});
        }
        // Deleted rows must stay in the freed pages, as the freelist test brings them back.
        query.exec("PRAGMA secure_delete = OFF");
        if (!afterwards.isEmpty()) {
            EXPECT_TRUE(query.exec(afterwards));
        }
    }
    // The connection may be removed only once the database and query objects of the block above
    // are gone. The file is read after that, when it is closed.
    QSqlDatabase::removeDatabase("leaf pages");
    QFile file(folder.filePath("table.sqlite"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    table.file = file.readAll();
    return table;
}

Rows rowsOf(const LeafScan& scan) {
    Rows rows;
    for (const PageRow& row : scan.rows)
        rows.insert(row.rowid, row.columns);
    return rows;
}

quint8 pageType(const QByteArray& file, int page) {
    // SQLite counts pages from 1, so page 2 starts at byte 512.
    return quint8(file[(page - 1) * pageBytes]);
}

QList<int> pagesOf(const QByteArray& file, const QList<quint8>& types) {
    QList<int> pages;
    for (int page = 2; page <= file.size() / pageBytes; ++page)
        if (types.contains(pageType(file, page)))
            pages.append(page);
    return pages;
}

/// The pages that are not part of a tree, as the freshly written file has no freelist.
QList<int> overflowPages(const QByteArray& file) {
    // An overflow page starts with the big-endian number of the next page. In so small a file its
    // first byte is 0, which is no tree type.
    const QList<int> trees = pagesOf(file, {tableLeaf, tableInterior, indexLeaf, indexInterior});
    QList<int> pages;
    for (int page = 2; page <= file.size() / pageBytes; ++page)
        if (!trees.contains(page))
            pages.append(page);
    return pages;
}

// `at` counts from the start of the page, and the file format is big-endian.
void put16(QByteArray& file, int page, qsizetype at, quint16 number) {
    qToBigEndian(number, file.data() + (page - 1) * pageBytes + at);
}

TEST(LeafPages, EveryRowIsReadWithoutTheTreeAboveTheLeaves) {
    Table table = smallTable();
    // Page 2 is the table's root. It must be an interior page here, or overwriting it would
    // destroy rows as well.
    ASSERT_EQ(pageType(table.file, 2), tableInterior);
    table.file.replace(pageBytes, pageBytes, QByteArray(pageBytes, '\xA5'));
    EXPECT_EQ(rowsOf(scanTableLeaves(table.file, pageBytes)), table.rows);
}

// `leaf` is a page number counted from 1. The edits work in place and keep the file's size.
struct Lie {
    const char* name;
    void (*apply)(QByteArray& file, int leaf);
};

// A leaf's header has the cell count at byte 3, and its two-byte cell pointers start at byte 8.
const std::array lies{
    Lie{"A cell count past the page",
        [](QByteArray& file, int leaf) { put16(file, leaf, 3, 0xFFFF); }},
    Lie{"A cell pointer outside the page",
        [](QByteArray& file, int leaf) { put16(file, leaf, 8, 0xFFFF); }},
    Lie{"Varints that run off the end of the page",
        [](QByteArray& file, int leaf) {
            // The first cell now starts three bytes before the page's end, and 0xFF in each of
            // them says that the varint goes on.
            put16(file, leaf, 8, pageBytes - 3);
            file.replace(leaf * pageBytes - 3, 3, "\xFF\xFF\xFF");
        }},
    Lie{"A payload larger than the file",
        [](QByteArray& file, int leaf) {
            const auto at = qFromBigEndian<quint16>(file.constData() + (leaf - 1) * pageBytes + 8);
            // Nine bytes of 0xFF are the longest varint there is, put where the first cell states
            // its payload size.
            file.replace((leaf - 1) * pageBytes + at, 9, QByteArray(9, '\xFF'));
        }},
    Lie{"Overlapping cells",
        [](QByteArray& file, int leaf) {
            const auto at = qFromBigEndian<quint16>(file.constData() + (leaf - 1) * pageBytes + 8);
            // Cells 1 to 3 get the pointer of cell 0, so four entries share the same bytes.
            for (int cell = 1; cell < 4; ++cell)
                put16(file, leaf, 8 + 2 * cell, at);
        }},
    Lie{"Overflow pages that lead back to themselves",
        [](QByteArray& file, int) {
            for (const int page : overflowPages(file))
                qToBigEndian(quint32(page), file.data() + (page - 1) * pageBytes);
        }},
    Lie{"A freelist that starts past the file",
        [](QByteArray& file, int) { qToBigEndian(quint32(0xFFFFFFFF), file.data() + 32); }},
    Lie{"A freelist that runs in a circle",
        [](QByteArray& file, int leaf) {
            // The leaf becomes a freelist page that names itself as the next one and lists no free
            // pages, so following the links would not end.
            qToBigEndian(quint32(leaf), file.data() + 32);
            qToBigEndian(quint32(leaf), file.data() + (leaf - 1) * pageBytes);
            qToBigEndian(quint32(0), file.data() + (leaf - 1) * pageBytes + 4);
        }},
};

TEST(LeafPages, APageThatLiesCostsItsOwnRowsAndNothingElse) {
    const Table table = smallTable();
    const QList<int> leaves = pagesOf(table.file, {tableLeaf});
    ASSERT_GE(leaves.size(), 3);
    const int damaged = leaves[1];
    // The undamaged scan also tells which page each row is on, which decides below what a lie may
    // cost.
    const LeafScan sound = scanTableLeaves(table.file, pageBytes);
    ASSERT_EQ(rowsOf(sound), table.rows);
    for (const Lie& lie : lies) {
        SCOPED_TRACE(lie.name);
        QByteArray file = table.file;
        lie.apply(file, damaged);
        const LeafScan scan = scanTableLeaves(file, pageBytes);
        const Rows found = rowsOf(scan);
        // Whatever is still found must be right: a rowid that was never stored is compared with an
        // empty list and fails.
        for (auto row = found.cbegin(); row != found.cend(); ++row)
            EXPECT_EQ(row.value(), table.rows.value(row.key())) << row.key();
        // Rows on other leaves must survive. "key5" is exempt, as one lie breaks its overflow
        // pages wherever its leaf is.
        for (const PageRow& row : sound.rows)
            if (row.page != quint32(damaged) && row.columns[0] != "key5") {
                EXPECT_TRUE(found.contains(row.rowid)) << row.rowid;
            }
    }
}

TEST(LeafPages, ARowWhoseOverflowChainIsBrokenIsNamed) {
    Table table = smallTable();
    const QList<int> overflow = overflowPages(table.file);
    ASSERT_EQ(overflow.size(), 4);
    // A link of 0 marks the end of a chain, so the zeroed page cuts the long text short.
    table.file.replace((overflow.front() - 1) * pageBytes, pageBytes, QByteArray(pageBytes, '\0'));
    const LeafScan scan = scanTableLeaves(table.file, pageBytes);
    Rows expected = table.rows;
    expected.remove(6);
    EXPECT_EQ(rowsOf(scan), expected);
    ASSERT_THAT(scan.brokenCells, SizeIs(1));
    EXPECT_EQ(scan.brokenCells[0].rowid, 6);
    // The key can still be named because the start of the row lies in the leaf itself.
    EXPECT_EQ(scan.brokenCells[0].firstColumn, "key5");
}

TEST(LeafPages, PagesOnTheFreelistAreNotRead) {
    // Eight of the eleven rows go, enough to empty whole leaves, which SQLite then puts on the
    // freelist.
    const Table table = smallTable("DELETE FROM preferences WHERE rowid <= 8");
    Rows kept = table.rows;
    kept.removeIf([](auto row) { return row.key() <= 8; });
    EXPECT_EQ(rowsOf(scanTableLeaves(table.file, pageBytes)), kept);

    // The freed pages still hold the rows, which a file without its freelist brings back.
    QByteArray withoutFreelist = table.file;
    qToBigEndian(quint32(0), withoutFreelist.data() + 32);
    EXPECT_GT(rowsOf(scanTableLeaves(withoutFreelist, pageBytes)).size(), kept.size());
}

} // namespace
} // namespace varnel
