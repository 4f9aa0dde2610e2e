#pragma once

#include <QByteArrayList>
#include <QRandomGenerator>

namespace varnel {

/// Seeded damage to an input: cuts, repeats, flipped bits, odd numbers, pieces of the format and
/// pieces of other inputs.
class Mutator {
public:
    Mutator(unsigned seed, QByteArrayList tokens) : random_(seed), tokens_(std::move(tokens)) {}

    /// A damaged copy of `input`, at most `longestInput` bytes long.
    QByteArray mutate(QByteArray input, const QByteArrayList& others);

    /// From 0 up to, but not including, `count`.
    qsizetype below(qsizetype count) { return count > 0 ? qsizetype(random_.bounded(count)) : 0; }

    static constexpr qsizetype longestInput = 64 * 1024;

private:
    void damageOnce(QByteArray& input, const QByteArrayList& others);
    void putNumber(QByteArray& input, qsizetype at);

    QRandomGenerator random_;
    QByteArrayList tokens_;
};

} // namespace varnel
