#pragma once

#include <QByteArrayView>
#include <QList>
#include <QVariant>

namespace varnel {

/// A row as a table's leaf page holds it: its rowid and its columns, each a null, an integer, a
/// real number, a text or a blob.
struct PageRow {
    qint64 rowid = 0;
    QVariantList columns;
    /// The page that holds the start of the row, counting from 1 as the file does.
    quint32 page = 0;
};

/// A cell whose record cannot be read to its end, as when its overflow chain is broken. The first
/// column is kept when the page itself holds it, so that the row can be named as lost.
struct BrokenCell {
    qint64 rowid = 0;
    QVariant firstColumn;
};

struct LeafScan {
    QList<PageRow> rows;
    QList<BrokenCell> brokenCells;
};

/// Every row on every page of an SQLite database file that reads as a table's leaf page, found
/// without the tree above the leaves: for a file whose interior pages are damaged. Page 1, which
/// holds the schema, and the pages that the freelist names are passed over. The pages are
/// `pageBytes` long, none of them reserves bytes at its end, and the file is not trusted: a page
/// that lies about itself costs its own rows and nothing else.
LeafScan scanTableLeaves(QByteArrayView file, int pageBytes);

} // namespace varnel
