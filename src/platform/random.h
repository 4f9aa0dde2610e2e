#pragma once

namespace varnel {

/// A uniform integer from `low` up to, but not including, `high`; `low` when the range is empty.
int randomInt(int low, int high);
double randomReal(double low, double high);
/// Makes a run repeatable. The app itself never seeds.
void seedRandom(unsigned seed);

} // namespace varnel
