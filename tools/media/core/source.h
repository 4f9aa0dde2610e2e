#pragma once

#include "media/core/plan.h"

namespace varnel::media {

/// Each file of sources/ defines one of these, naming the function that plans its kind of content.
class Source {
public:
    using Planner = void (*)(Plan&);

    explicit Source(Planner planner) { planners().push_back(planner); }

    static void addAllTo(Plan& plan) {
        for (const Planner planner : planners())
            planner(plan);
    }

private:
    static std::vector<Planner>& planners() {
        static std::vector<Planner> all;
        return all;
    }
};

} // namespace varnel::media
