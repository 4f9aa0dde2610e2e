#pragma once

#include "media/core/plan.h"

#include <iosfwd>

namespace varnel::media {

struct Tally {
    int made = 0;
    int upToDate = 0;
    int removed = 0;
    int failed = 0;
};

/// Brings the media folder in line with the plan: makes what is missing or changed, in parallel,
/// and removes what an earlier plan made and this one lacks. With prefixes, only the paths that
/// start with one of them (and what they need) are touched.
Tally build(const Plan& plan, const QStringList& prefixes, std::ostream& progress);

} // namespace varnel::media
