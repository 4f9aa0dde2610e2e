#include "bench/process_use.h"
#include "bench/tour.h"

#include <algorithm>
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
    using bench::tour::Pupil;
    bench::tour::SignedIn tour(false);
    std::vector<double> resident;
    for (int round = 0; round < rounds; ++round) {
        tour.pupil.visitInBook(book,
                               {&Pupil::visitAdventure, &Pupil::visitActivities, &Pupil::visitLab});
        resident.push_back(bench::residentMebibytes(getpid()));
    }
    // Ten rounds on each side, as the allocator keeps some freed memory for a while.
    const auto median = [&](int from) {
        std::vector<double> ten(resident.begin() + from, resident.begin() + from + warmUpRounds);
        std::ranges::nth_element(ten, ten.begin() + warmUpRounds / 2);
        return ten[warmUpRounds / 2];
    };
    bench::Samples growth;
    growth.add(median(rounds - warmUpRounds) - median(warmUpRounds));
    growth.report(QString("MiB grown after round %1, up to %2").arg(warmUpRounds).arg(rounds),
                  growthBudgetMebibytes);
}

const bench::Group group{"rounds", measureRounds};

} // namespace
} // namespace varnel
