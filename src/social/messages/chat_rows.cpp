/*
 * Keeps the pieces as a flat list that grows at its end or is emptied whole, and tells the views
 * before and after each change.
 */
#include "social/messages/chat_rows.h"

namespace varnel {

void ChatRows::clear() {
    beginResetModel();
    pieces_.clear();
    endResetModel();
}

void ChatRows::append(const QList<ShownPiece>& pieces) {
    // Adding nothing would announce a last row before the first.
    if (pieces.isEmpty())
        return;
    // The last row is inclusive: two pieces added to three are rows 3 to 4.
    beginInsertRows({}, int(pieces_.size()), int(pieces_.size() + pieces.size() - 1));
    pieces_.append(pieces);
    endInsertRows();
}

int ChatRows::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(pieces_.size());
}

QVariant ChatRows::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ShownPiece& piece = pieces_[index.row()];
    switch (role) {
    case Name: return piece.name;
    case Text: return piece.text;
    case Own: return piece.isOwn;
    case Opens: return piece.opensPart;
    case Closes: return piece.closesPart;
    default: return {};
    }
}

QHash<int, QByteArray> ChatRows::roleNames() const {
    return {{Name, "name"}, {Text, "text"}, {Own, "own"}, {Opens, "opens"}, {Closes, "closes"}};
}

} // namespace varnel
