#pragma once

#include <cmath>

namespace varnel {

/// The forms that a Challenge's result takes.
struct ChallengeScore {
    int right;
    int questions;

    /// 0 to 100, as the school's report gets it.
    double exact() const { return right * 100.0 / questions; }
    /// For the score panel; a half goes up.
    int shown() const { return static_cast<int>(std::round(exact())); }
    /// For the best score; a half goes to the even neighbour.
    int stored() const { return static_cast<int>(std::nearbyint(exact())); }
    /// 0 to 10, for the screen that opened the quiz.
    int points() const { return stored() / 10; }
};

} // namespace varnel
