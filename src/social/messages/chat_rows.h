#pragma once

#include "social/messages/conversation.h"

#include <QAbstractListModel>

namespace varnel {

/// The pieces of the open conversation as its view lists them. The view asks only for the rows in
/// sight.
class ChatRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { Name = Qt::UserRole, Text, Own, Opens, Closes };

    using QAbstractListModel::QAbstractListModel;

    void clear();
    void append(const QList<ShownPiece>& pieces);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ShownPiece> pieces_;
};

} // namespace varnel
