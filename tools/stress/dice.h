#pragma once

#include <QByteArray>
#include <QRandomGenerator>

namespace varnel {

/// The seeded choices of a stress run.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    /// From 0 up to, but not including, `count`.
    int below(qsizetype count) { return count > 0 ? int(generator_.bounded(count)) : 0; }
    double between(double low, double high) { return low + generator_.bounded(high - low); }
    bool percent(int chance) { return below(100) < chance; }

    template <class List>
    auto oneOf(const List& list) {
        return list[below(std::ssize(list))];
    }

    /// The bytes with a few random faults: cuts, repeats, noise, stray separators and odd numbers.
    QByteArray damage(QByteArray bytes);

private:
    QRandomGenerator generator_;
};

} // namespace varnel
