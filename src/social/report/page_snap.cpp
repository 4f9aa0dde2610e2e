#include "social/report/page_snap.h"

namespace varnel {
namespace {

constexpr double slideSeconds = 0.25;
/// A swipe over this share of a page's width turns it.
constexpr double turningSwipe = 0.1;

} // namespace

SCENE_TYPE(PageSnap)

void PageSnap::addPage(const Button& button, std::function<void()> fill) {
    button.onClick(this, [this, page = count()] { turnTo(page); });
    pages_.append({button, std::move(fill)});
}

void PageSnap::clear() {
    slide_.kill();
    pages_.clear();
    current_ = 0;
    scroller.set("offset", 0);
    emit changed();
}

void PageSnap::turnTo(int page) {
    if (pages_.isEmpty())
        return;
    page = std::clamp(page, 0, count() - 1);
    const bool isFar = std::abs(page - current_) > 1; // The pages on the way may have no rows yet.
    pages_[current_].button.set("current", false);
    current_ = page;
    pages_[current_].button.set("current", true);
    fill(current_);

    slide_.kill();
    if (isFar)
        scroller.set("offset", current_);
    else
        slide_ = tween::property(scroller, "offset", current_, slideSeconds);
    emit changed();
}

void PageSnap::beginSwipe() {
    slide_.kill();
    fill(current_ - 1);
    fill(current_ + 1);
}

void PageSnap::endSwipe() {
    const double offset = scroller.get("contentX").toDouble() / scroller.size().width();
    const double swiped = offset - current_;
    scroller.set("offset", offset);
    turnTo(current_ + (swiped > turningSwipe) - (swiped < -turningSwipe));
}

void PageSnap::fill(int page) {
    if (page >= 0 && page < count() && pages_[page].fill)
        std::exchange(pages_[page].fill, nullptr)();
}

} // namespace varnel
