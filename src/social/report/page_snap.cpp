/*
 * Keeps the current page and the scroller's offset in step, with the offset counted in pages, not
 * pixels. Whatever moves the pages ends the running slide first, or it would go on pulling the
 * offset to its old target.
 */
#include "social/report/page_snap.h"

namespace varnel {
namespace {

constexpr double slideSeconds = 0.25;
/// A swipe over this share of a page's width turns it.
constexpr double turningSwipe = 0.1;

} // namespace

SCENE_TYPE(PageSnap)

void PageSnap::setPages(int count, std::function<QVariantList(int page)> rowsOf) {
    slide_.kill();
    count_ = count;
    rowsOf_ = std::move(rowsOf);
    current_ = 0;
    scroller.set("offset", 0);
    emit changed();
}

QVariantList PageSnap::rowsOf(int page) const {
    return rowsOf_ && page >= 0 && page < count_ ? rowsOf_(page) : QVariantList{};
}

void PageSnap::turnTo(int page) {
    if (count_ == 0)
        return;
    page = std::clamp(page, 0, count_ - 1);
    const bool isFar = std::abs(page - current_) > 1; // Sliding past them would make every page.
    current_ = page;

    slide_.kill();
    if (isFar)
        scroller.set("offset", current_);
    else
        slide_ = tween::property(scroller, "offset", current_, slideSeconds);
    emit changed();
}

void PageSnap::beginSwipe() {
    slide_.kill();
}

// With pages 800 wide and page 2 current, a contentX of 1700 is offset 2.125, which turns to page
// 3; 1660 is 2.075 and slides back. A swipe turns one page at most.
void PageSnap::endSwipe() {
    const double offset = scroller.get("contentX").toDouble() / scroller.size().width();
    const double swiped = offset - current_;
    scroller.set("offset", offset);
    turnTo(current_ + (swiped > turningSwipe) - (swiped < -turningSwipe));
}

} // namespace varnel
