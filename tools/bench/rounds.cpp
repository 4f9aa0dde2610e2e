#include "bench/process_use.h"
#include "bench/tour.h"
#include "driver/local_school.h"

#include <unistd.h>

namespace varnel {
namespace {

constexpr int rounds = 100;
constexpr int warmUpRounds = 10;
constexpr double growthBudgetMebibytes = 5;
constexpr int book = 10;

/// Memory that the app keeps after going round the book menu, a stage of the Adventure, the
/// activities and the Lab again and again. It draws each screen once, as a window would.
void measureRounds() {
    const LocalSchool school;
    Driver app({.service = school.root(), .certificate = school.certificate()});
    bench::tour::Screens screens(app, false);
    bench::tour::Pupil pupil(app, screens);
    pupil.signIn();

    std::vector<double> resident;
    for (int round = 0; round < rounds; ++round) {
        for (const auto visit :
             {&bench::tour::Pupil::visitAdventure, &bench::tour::Pupil::visitActivities,
              &bench::tour::Pupil::visitLab}) {
            pupil.visitBook(book);
            (pupil.*visit)();
        }
        resident.push_back(bench::residentMebibytes(getpid()));
    }
    bench::Samples growth;
    growth.add(resident.back() - resident[warmUpRounds - 1]);
    growth.report(QString("MiB grown from round %1 to %2").arg(warmUpRounds).arg(rounds),
                  growthBudgetMebibytes);
}

const bench::Group group{"rounds", measureRounds};

} // namespace
} // namespace varnel
