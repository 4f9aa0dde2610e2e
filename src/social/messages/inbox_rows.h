#pragma once

#include <QAbstractListModel>
#include <QColor>

namespace varnel {

/// A message's button on the list: what it says and how it looks.
struct InboxRow {
    QString label;     ///< The date, an empty line and the sender.
    QString recipient; ///< Empty in the inbox.
    QString picture;
    QColor color;
    QColor pressedColor;
    bool hidden = false;
};

/// The messages of the open list as its view lists them, in the order of the list, less the hidden
/// ones. The view asks only for the rows in sight, so a list of any length costs a frame no more
/// than a screenful does.
class InboxRows : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool allHidden READ allHidden NOTIFY allHiddenChanged)

public:
    enum Role { Message = Qt::UserRole, Label, Recipient, Picture, Color, PressedColor };

    using QAbstractListModel::QAbstractListModel;

    void fill(QList<InboxRow> rows);
    void clear() { fill({}); }
    /// Changes any number of rows at once; the view is told once, and starts again at the top.
    void change(const std::function<void(QList<InboxRow>&)>& edit);
    /// Takes one message off the view, which stays where it is.
    void hide(int message);

    /// Messages that the list holds, shown or not.
    qsizetype size() const { return rows_.size(); }
    bool allHidden() const { return !rows_.isEmpty() && shown_.isEmpty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void allHiddenChanged();

private:
    void reset(const std::function<void()>& edit);
    void findShown();

    QList<InboxRow> rows_;
    QList<int> shown_; ///< Positions in rows_, in order.
};

} // namespace varnel
