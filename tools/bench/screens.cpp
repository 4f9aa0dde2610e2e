#include "bench/tour.h"
#include "driver/local_school.h"

namespace varnel {
namespace {

constexpr int rounds = 3;

/// Every screen, opened as a pupil opens it: how late it is ready, and how long its frames take,
/// logic and software drawing, at 1280 x 720.
void measureScreens() {
    const LocalSchool school;
    Driver app({.service = school.root(), .certificate = school.certificate()});
    bench::tour::Screens screens(app, true);
    bench::tour::Pupil pupil(app, screens);
    pupil.signIn();
    app.wait(2);
    for (int round = 0; round < rounds; ++round) {
        pupil.visitSideMenu();
        for (const auto visit :
             {&bench::tour::Pupil::visitLab, &bench::tour::Pupil::visitActivities,
              &bench::tour::Pupil::visitVideos, &bench::tour::Pupil::visitAudio,
              &bench::tour::Pupil::visitAdventure}) {
            pupil.visitBook(10);
            (pupil.*visit)();
        }
    }
    screens.report();
}

const bench::Group group{"screens", measureScreens};

} // namespace
} // namespace varnel
