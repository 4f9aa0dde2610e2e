#pragma once

#include "platform/platform.h"

namespace varnel {

/// Turns the pages of a horizontal scroller: by their buttons, by arrows, or by a swipe that snaps
/// to a page. The scroller and the row of buttons make only the pages and buttons in sight, and a
/// page asks for its rows when it is made, so a long report opens as quickly as a short one.
class PageSnap : public Component {
    Q_OBJECT
    Q_PROPERTY(int current MEMBER current_ NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    SCENE_NODE(Node, scroller)

    /// `rowsOf` gives a page's rows, each a map of its "cells" and whether it is "shaded".
    void setPages(int count, std::function<QVariantList(int page)> rowsOf);
    void clear() { setPages(0, {}); }
    int count() const { return count_; }

    Q_INVOKABLE QVariantList rowsOf(int page) const;

    Q_INVOKABLE void turnTo(int page);
    Q_INVOKABLE void beginSwipe();
    Q_INVOKABLE void endSwipe();

signals:
    void changed();

private:
    int count_ = 0;
    std::function<QVariantList(int page)> rowsOf_;
    int current_ = 0;
    Tween slide_;
};

} // namespace varnel
