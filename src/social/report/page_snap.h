#pragma once

#include "platform/platform.h"

namespace varnel {

/// Turns the pages of a horizontal scroller: by their buttons, by arrows, or by a swipe that snaps
/// to a page. A page gets its rows only when it is about to be seen, so a long report opens as
/// quickly as a short one.
class PageSnap : public Component {
    Q_OBJECT
    Q_PROPERTY(int current MEMBER current_ NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    SCENE_NODE(Node, scroller)

    /// `fill` runs once, before the page first shows.
    void addPage(const Button& button, std::function<void()> fill);
    void clear();
    int count() const { return int(pages_.size()); }

    Q_INVOKABLE void turnTo(int page);
    Q_INVOKABLE void beginSwipe();
    Q_INVOKABLE void endSwipe();

signals:
    void changed();

private:
    struct Page {
        Button button;
        std::function<void()> fill;
    };

    void fill(int page);

    QList<Page> pages_;
    int current_ = 0;
    Tween slide_;
};

} // namespace varnel
