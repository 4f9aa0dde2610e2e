#include "bench/process_use.h"
#include "bench/tour.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr int runs = 3;
constexpr int rounds = 100;
constexpr int warmUpRounds = 10;
constexpr double growthBudgetMebibytes = 1;
constexpr int book = 10;

/// The median of the ten rounds from the first given, as a frame's own allocations may be alive
/// at the moment of any one reading.
double medianOfTen(const std::vector<double>& heap, int from) {
    std::vector<double> ten(heap.begin() + from, heap.begin() + from + warmUpRounds);
    std::ranges::nth_element(ten, ten.begin() + warmUpRounds / 2);
    return ten[warmUpRounds / 2];
}

/// A fresh app going round the book menu, a stage of the Adventure, the activities and the Lab
/// again and again, drawing each screen once, as a window would. The first rounds fill what the
/// app keeps on purpose (rendered art, decoded sounds, Qt's own caches); what grows after them is
/// kept from round to round.
double heapGrownInOneRun() {
    using bench::tour::Pupil;
    bench::tour::SignedIn tour(false);
    std::vector<double> heap;
    for (int round = 0; round < rounds; ++round) {
        tour.pupil.visitInBook(book,
                               {&Pupil::visitAdventure, &Pupil::visitActivities, &Pupil::visitLab});
        // The driver's own record of log lines and clips, which the app does not keep.
        tour.app.log();
        tour.app.sounds();
        heap.push_back(bench::heapInUseMebibytes());
    }
    return medianOfTen(heap, rounds - warmUpRounds) - medianOfTen(heap, warmUpRounds);
}

/// Memory that the app keeps over a long visit, as the heap in use: the resident set also holds
/// whatever freed memory the allocator has not yet given back, which differs by megabytes from
/// one run to the next.
void measureRounds() {
    bench::Samples growth;
    for (int run = 0; run < runs; ++run)
        growth.add(heapGrownInOneRun());
    growth.report(QString("heap MiB grown after round %1, up to %2").arg(warmUpRounds).arg(rounds),
                  growthBudgetMebibytes);
}

const bench::Group group{"rounds", measureRounds};

} // namespace
} // namespace varnel
