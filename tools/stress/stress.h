#pragma once

#include <QString>

#include <vector>

namespace varnel {

/// One kind of stress run, which `varnel-stress NAME COUNT SEED` starts. It prints what it did and
/// throws a DriverError at the first fault.
struct Stress {
    using Run = void (*)(int count, unsigned seed);

    Stress(const char* name, const char* summary, Run run)
        : name(name), summary(summary), run(run) {
        all().push_back(this);
    }

    static std::vector<const Stress*>& all() {
        static std::vector<const Stress*> kinds;
        return kinds;
    }

    const char* name;
    const char* summary;
    Run run;
};

} // namespace varnel
