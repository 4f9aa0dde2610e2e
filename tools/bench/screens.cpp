#include "bench/tour.h"

namespace varnel {
namespace {

constexpr int rounds = 3;

/// Every screen, opened as a pupil opens it: how late it is ready, and how long its frames take,
/// logic and software drawing, at 1280 x 720.
void measureScreens() {
    using bench::tour::Pupil;
    bench::tour::SignedIn tour(true);
    tour.app.wait(2);
    for (int round = 0; round < rounds; ++round) {
        tour.pupil.visitSideMenu();
        tour.pupil.visitInBook(10, {&Pupil::visitLab, &Pupil::visitActivities, &Pupil::visitVideos,
                                    &Pupil::visitAudio, &Pupil::visitAdventure});
    }
    tour.screens.report();
}

const bench::Group group{"screens", measureScreens};

} // namespace
} // namespace varnel
