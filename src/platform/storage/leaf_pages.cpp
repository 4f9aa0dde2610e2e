#include "platform/storage/leaf_pages.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

namespace varnel {
namespace {

// Where SQLite's file format puts what the scan reads. Numbers are in bytes unless they say
// otherwise, and every number in the file is big-endian.
constexpr qsizetype firstFreelistTrunkAt = 32; // in the file's header, on page 1
constexpr int smallestPageBytes = 512;
constexpr quint8 tableLeafPage = 0x0D;
constexpr qsizetype cellCountAt = 3;
constexpr qsizetype leafHeaderBytes = 8;
constexpr qsizetype cellPointerBytes = 2;
constexpr qsizetype pageNumberBytes = 4;
/// A freelist trunk page: the next trunk, the number of freed pages it lists, and their numbers.
constexpr qsizetype trunkLeafCountAt = 4;
constexpr qsizetype trunkLeavesAt = 8;
/// An overflow page starts with the number of the next one, 0 at the end of the chain.
constexpr qsizetype overflowContentAt = pageNumberBytes;
/// The longest varint: eight bytes of seven bits, and a ninth of eight.
constexpr int longestVarint = 9;
constexpr quint8 varintGoesOn = 0x80;
constexpr quint8 varintBits = 0x7F;

// The serial types of a record's columns.
constexpr quint64 nullColumn = 0;
constexpr quint64 lastIntegerColumn = 6;
constexpr quint64 realColumn = 7;
constexpr quint64 zeroColumn = 8;
constexpr quint64 oneColumn = 9;
constexpr quint64 firstSizedColumn = 12; // and up: a blob when even, a text when odd
/// The bytes of the integers of serial types 1 to 6.
constexpr std::array<qsizetype, lastIntegerColumn + 1> integerBytes{0, 1, 2, 3, 4, 6, 8};
constexpr qsizetype realBytes = 8;

/// Reads forward through bytes that may end anywhere: a read that would pass the end fails, and
/// the reader stays where it was.
class Reader {
public:
    explicit Reader(QByteArrayView bytes, qsizetype at = 0) : bytes_(bytes), at_(at) {}

    qsizetype at() const { return at_; }

    std::optional<QByteArrayView> take(quint64 count) {
        if (at_ > bytes_.size() || count > quint64(bytes_.size() - at_))
            return std::nullopt;
        const QByteArrayView taken = bytes_.sliced(at_, qsizetype(count));
        at_ += qsizetype(count);
        return taken;
    }

    std::optional<quint64> number(qsizetype bytes) {
        const std::optional<QByteArrayView> taken = take(quint64(bytes));
        if (!taken)
            return std::nullopt;
        quint64 value = 0;
        for (const char byte : *taken)
            value = (value << 8) | quint8(byte);
        return value;
    }

    std::optional<quint64> varint() {
        const qsizetype start = at_;
        quint64 value = 0;
        for (int index = 0; index < longestVarint; ++index) {
            const std::optional<quint64> byte = number(1);
            if (!byte)
                break;
            if (index == longestVarint - 1)
                return (value << 8) | *byte;
            value = (value << 7) | (*byte & varintBits);
            if (!(*byte & varintGoesOn))
                return value;
        }
        at_ = start;
        return std::nullopt;
    }

private:
    QByteArrayView bytes_;
    qsizetype at_;
};

/// The file cut into pages. A cut file's last page is as long as what is left of it.
class Pages {
public:
    Pages(QByteArrayView file, int pageBytes) : file_(file), pageBytes_(pageBytes) {}

    quint32 count() const {
        const qsizetype pages = (file_.size() + pageBytes_ - 1) / pageBytes_;
        return quint32(std::min<qsizetype>(pages, std::numeric_limits<quint32>::max()));
    }

    std::optional<QByteArrayView> page(quint64 number) const {
        if (number < 1 || number > count())
            return std::nullopt;
        const qsizetype start = qsizetype(number - 1) * pageBytes_;
        return file_.sliced(start, std::min<qsizetype>(pageBytes_, file_.size() - start));
    }

    qsizetype pageBytes() const { return pageBytes_; }

private:
    QByteArrayView file_;
    qsizetype pageBytes_;
};

/// The pages that the freelist names, trunks and leaves. A list that points outside the file, or
/// back into itself, is not the freelist the file was written with, and is trusted for nothing.
QSet<quint32> freedPages(const Pages& pages) {
    QSet<quint32> freed;
    std::optional<quint64> trunk =
        Reader(pages.page(1).value_or(QByteArrayView()), firstFreelistTrunkAt)
            .number(pageNumberBytes);
    const auto isPage = [&](std::optional<quint64> number) {
        return number && *number >= 1 && *number <= pages.count() &&
               !freed.contains(quint32(*number));
    };
    while (trunk && *trunk != 0) {
        if (!isPage(trunk))
            return {};
        freed.insert(quint32(*trunk));
        Reader reader(*pages.page(*trunk));
        const std::optional<quint64> next = reader.number(pageNumberBytes);
        const std::optional<quint64> leaves = reader.number(pageNumberBytes);
        if (!next || !leaves)
            return {};
        for (quint64 index = 0; index < *leaves; ++index) {
            const std::optional<quint64> leaf = reader.number(pageNumberBytes);
            if (!isPage(leaf))
                return {};
            freed.insert(quint32(*leaf));
        }
        trunk = next;
    }
    return freed;
}

qint64 signedNumber(QByteArrayView bytes) {
    quint64 value = !bytes.isEmpty() && (quint8(bytes.front()) & 0x80) ? ~quint64(0) : 0;
    for (const char byte : bytes)
        value = (value << 8) | quint8(byte);
    return qint64(value);
}

std::optional<QVariant> columnOf(quint64 type, Reader& body) {
    if (type == nullColumn)
        return QVariant();
    if (type <= lastIntegerColumn) {
        const std::optional<QByteArrayView> bytes = body.take(quint64(integerBytes[type]));
        return bytes ? std::optional(QVariant(qlonglong(signedNumber(*bytes)))) : std::nullopt;
    }
    if (type == realColumn) {
        const std::optional<quint64> bits = body.number(realBytes);
        return bits ? std::optional(QVariant(std::bit_cast<double>(*bits))) : std::nullopt;
    }
    if (type == zeroColumn || type == oneColumn)
        return QVariant(qlonglong(type - zeroColumn));
    if (type < firstSizedColumn)
        return std::nullopt; // Kept for the format's own use, never in a table.
    const std::optional<QByteArrayView> bytes = body.take((type - firstSizedColumn) / 2);
    if (!bytes)
        return std::nullopt;
    const bool isText = type % 2 == 1;
    return isText ? QVariant(QString::fromUtf8(*bytes)) : QVariant(bytes->toByteArray());
}

/// The first `mostColumns` columns of a record: a header of its size and the column's serial
/// types, then the columns.
std::optional<QVariantList> recordOf(QByteArrayView payload, qsizetype mostColumns) {
    Reader sizeReader(payload);
    const std::optional<quint64> headerBytes = sizeReader.varint();
    if (!headerBytes || *headerBytes < quint64(sizeReader.at()) ||
        *headerBytes > quint64(payload.size()))
        return std::nullopt;
    Reader header(payload.first(qsizetype(*headerBytes)), sizeReader.at());
    Reader body(payload, qsizetype(*headerBytes));
    QVariantList columns;
    while (header.at() < qsizetype(*headerBytes) && columns.size() < mostColumns) {
        const std::optional<quint64> type = header.varint();
        const std::optional<QVariant> column = type ? columnOf(*type, body) : std::nullopt;
        if (!column)
            return std::nullopt;
        columns.append(*column);
    }
    return columns;
}

/// How much of a payload of `payloadBytes` a table's leaf page holds itself, the rest going to
/// overflow pages, as the format computes it for pages of `usableBytes`.
quint64 localBytes(quint64 payloadBytes, quint64 usableBytes) {
    const quint64 mostLocal = usableBytes - 35;
    if (payloadBytes <= mostLocal)
        return payloadBytes;
    const quint64 leastLocal = (usableBytes - 12) * 32 / 255 - 23;
    const quint64 local = leastLocal + (payloadBytes - leastLocal) % (usableBytes - 4);
    return local <= mostLocal ? local : leastLocal;
}

struct Cell {
    qint64 rowid = 0;
    quint64 payloadBytes = 0;
    QByteArrayView local;
    std::optional<quint64> firstOverflow; ///< When the payload goes on past the page.
};

/// A table leaf's cell: the payload's size, the rowid, what the page holds of the payload and the
/// first overflow page. What the page holds may be cut short where the page ends.
std::optional<Cell> cellAt(QByteArrayView page, qsizetype at, qsizetype usableBytes) {
    Reader reader(page, at);
    const std::optional<quint64> payloadBytes = reader.varint();
    const std::optional<quint64> rowid = reader.varint();
    if (!payloadBytes || !rowid)
        return std::nullopt;
    const quint64 local = localBytes(*payloadBytes, quint64(usableBytes));
    Cell cell{qint64(*rowid), *payloadBytes, {}, {}};
    if (const std::optional<QByteArrayView> bytes = reader.take(local)) {
        cell.local = *bytes;
        if (local < *payloadBytes)
            cell.firstOverflow = reader.number(pageNumberBytes).value_or(0);
    } else {
        cell.local = page.sliced(reader.at());
    }
    return cell;
}

/// The overflow chains of the file. No two rows of a sound file share an overflow page, so each
/// page is read for one chain only: a chain that runs into another is broken, and a file whose
/// cells all point into one long chain costs no more than reading it once.
class OverflowChains {
public:
    OverflowChains(const Pages& pages, const QSet<quint32>& freed) : pages_(pages), freed_(freed) {}

    /// The `bytes` that the chain from page `first` holds, or nothing when it leaves the file,
    /// runs through a freed page or another chain, or ends too soon or too late.
    std::optional<QByteArray> read(quint64 first, quint64 bytes) {
        const auto known = read_.constFind(first);
        if (known != read_.cend())
            return known->first == bytes ? known->second : std::nullopt;
        std::optional<QByteArray> content = walk(first, bytes);
        read_.insert(first, {bytes, content});
        return content;
    }

private:
    std::optional<QByteArray> walk(quint64 first, quint64 bytes) {
        const quint64 contentBytes = quint64(pages_.pageBytes() - overflowContentAt);
        if (bytes > quint64(pages_.count()) * contentBytes)
            return std::nullopt; // More than the whole file holds.
        QByteArray content;
        quint64 next = first;
        while (quint64(content.size()) < bytes) {
            const std::optional<QByteArrayView> page = pages_.page(next);
            if (!page || freed_.contains(quint32(next)) || claimed_.contains(next))
                return std::nullopt;
            claimed_.insert(next);
            Reader reader(*page);
            const std::optional<quint64> following = reader.number(pageNumberBytes);
            const std::optional<QByteArrayView> part =
                reader.take(std::min(bytes - quint64(content.size()), contentBytes));
            if (!following || !part)
                return std::nullopt;
            content.append(*part);
            next = *following;
        }
        // The last page ends the chain. One that points on is damaged, and so may be what it holds.
        if (next != 0)
            return std::nullopt;
        return content;
    }

    const Pages& pages_;
    const QSet<quint32>& freed_;
    QSet<quint64> claimed_; ///< The pages that some chain runs through.
    /// What each chain read so far held, by its first page: how many bytes were asked and what.
    QHash<quint64, std::pair<quint64, std::optional<QByteArray>>> read_;
};

/// The number of cells that a page says it holds, as far as its cell pointers fit in it.
qsizetype cellCountOf(QByteArrayView page) {
    const quint64 claimed = Reader(page, cellCountAt).number(2).value_or(0);
    const qsizetype fitting =
        std::max<qsizetype>(0, (page.size() - leafHeaderBytes)) / cellPointerBytes;
    return std::min(qsizetype(claimed), fitting);
}

/// The row that a cell holds, when its record can be read whole.
std::optional<QVariantList> columnsOf(const Cell& cell, OverflowChains& chains) {
    if (quint64(cell.local.size()) == cell.payloadBytes)
        return recordOf(cell.local, std::numeric_limits<qsizetype>::max());
    if (!cell.firstOverflow)
        return std::nullopt; // The page is cut short.
    const quint64 overflowBytes = cell.payloadBytes - quint64(cell.local.size());
    const std::optional<QByteArray> rest = chains.read(*cell.firstOverflow, overflowBytes);
    if (!rest)
        return std::nullopt;
    return recordOf(cell.local.toByteArray() + *rest, std::numeric_limits<qsizetype>::max());
}

void scanLeaf(QByteArrayView page, quint32 number, OverflowChains& chains, qsizetype usableBytes,
              LeafScan& scan) {
    if (page.isEmpty() || quint8(page.front()) != tableLeafPage)
        return;
    const qsizetype cells = cellCountOf(page);
    const qsizetype contentStart = leafHeaderBytes + cells * cellPointerBytes;
    // The cells of a sound page do not overlap: once they hold more than the page, it lies.
    qsizetype cellBytes = 0;
    Reader pointers(page, leafHeaderBytes);
    for (qsizetype index = 0; index < cells; ++index) {
        const auto at = qsizetype(pointers.number(cellPointerBytes).value_or(0));
        if (at < contentStart || at >= page.size())
            continue; // A pointer into the page's header or outside the page.
        const std::optional<Cell> cell = cellAt(page, at, usableBytes);
        if (!cell)
            continue;
        cellBytes += cell->local.size();
        if (cellBytes > page.size() - contentStart)
            return;
        if (const std::optional<QVariantList> columns = columnsOf(*cell, chains)) {
            scan.rows.append({cell->rowid, *columns, number});
            continue;
        }
        const std::optional<QVariantList> first = recordOf(cell->local, 1);
        const bool isNamed = first && !first->isEmpty();
        scan.brokenCells.append({cell->rowid, isNamed ? first->front() : QVariant()});
    }
}

} // namespace

LeafScan scanTableLeaves(QByteArrayView file, int pageBytes) {
    LeafScan scan;
    if (pageBytes < smallestPageBytes)
        return scan;
    const Pages pages(file, pageBytes);
    const QSet<quint32> freed = freedPages(pages);
    OverflowChains chains(pages, freed);
    for (quint64 number = 2; number <= pages.count(); ++number)
        if (!freed.contains(quint32(number)))
            scanLeaf(*pages.page(number), quint32(number), chains, pageBytes, scan);
    return scan;
}

} // namespace varnel
