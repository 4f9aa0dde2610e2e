/*
 * Serves a list view from two lists: all the rows, and the sorted positions of those not hidden. A
 * view row indexes the second list, whose entry indexes the first, and the Message role hands that
 * position back to the caller. Bulk edits rebuild the positions inside a model reset, while hiding
 * one message removes just its own view row.
 */
#include "social/messages/inbox_rows.h"

#include <algorithm>

namespace varnel {

void InboxRows::fill(QList<InboxRow> rows) {
    reset([&] { rows_ = std::move(rows); });
}

void InboxRows::change(const std::function<void(QList<InboxRow>&)>& edit) {
    reset([&] { edit(rows_); });
}

void InboxRows::hide(int message) {
    if (message < 0 || message >= rows_.size() || rows_[message].hidden)
        return;
    rows_[message].hidden = true;
    // Positions are in ascending order, so a binary search finds the view row: with 0, 2 and 5
    // shown, hiding message 2 removes row 1.
    const auto at = std::ranges::lower_bound(shown_, message);
    if (at == shown_.end() || *at != message)
        return;
    const bool wasLast = shown_.size() == 1;
    const int row = int(at - shown_.begin());
    beginRemoveRows({}, row, row);
    shown_.erase(at);
    endRemoveRows();
    if (wasLast)
        emit allHiddenChanged();
}

void InboxRows::reset(const std::function<void()>& edit) {
    // Read before the edit, which overwrites the state that the comparison below needs. An empty
    // list does not count as all hidden.
    const bool wasAllHidden = allHidden();
    beginResetModel();
    edit();
    findShown();
    endResetModel();
    if (allHidden() != wasAllHidden)
        emit allHiddenChanged();
}

void InboxRows::findShown() {
    shown_.clear();
    for (int message = 0; message < rows_.size(); ++message)
        if (!rows_[message].hidden)
            shown_.append(message);
}

int InboxRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant InboxRows::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int message = shown_[index.row()];
    const InboxRow& row = rows_[message];
    switch (role) {
    case Message: return message;
    case Label: return row.label;
    case Recipient: return row.recipient;
    case Picture: return row.picture;
    case Color: return row.color;
    case PressedColor: return row.pressedColor;
    default: return {};
    }
}

QHash<int, QByteArray> InboxRows::roleNames() const {
    return {{Message, "message"}, {Label, "label"}, {Recipient, "recipient"},
            {Picture, "picture"}, {Color, "color"}, {PressedColor, "pressedColor"}};
}

} // namespace varnel
