#pragma once

#include "platform/random.h"
#include "platform/scene/node.h"

#include <QStringList>

namespace varnel {

/// Shuffles that reorder their argument in place.
class Randomizar {
public:
    /// Every order is equally likely.
    template <class Sequence>
    static void randomizaQualquerList(Sequence& items) {
        const auto count = static_cast<int>(std::size(items));
        for (int i = 0; i < count; ++i)
            std::swap(items[i], items[randomInt(i, count)]);
    }
    static void randomizaNumero(QList<int>& numbers) { randomizaQualquerList(numbers); }
    static void randomizaNumeroList(QList<int>& numbers) { randomizaQualquerList(numbers); }
    static void randomizaTexto(QStringList& texts) { randomizaQualquerList(texts); }

    /// The result is a single cycle, so no element keeps its place.
    template <class Sequence>
    static void randomizaQualquerArray(Sequence& items) {
        for (auto k = static_cast<int>(std::size(items)) - 1; k > 0; --k)
            std::swap(items[k], items[randomInt(0, k)]);
    }
    template <class Sequence>
    static void RANDOMIZARARRAY(Sequence& items) {
        randomizaQualquerArray(items);
    }

    /// The nodes trade the places they stand in.
    static void randomizaGO(const QList<Node>& nodes);
    /// The same, logging each new place.
    static void randomizaList(const QList<Node>& nodes);
};

} // namespace varnel
