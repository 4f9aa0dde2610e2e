/*
 * Corrupts a byte string in one to four random steps, each working on the result of the one
 * before. The choices come from the seeded generator, so the same seed, input and earlier draws
 * give the same damage.
 */
#include "stress/dice.h"

#include <QByteArrayList>

namespace varnel {

QByteArray Dice::damage(QByteArray bytes) {
    static const QByteArrayList intruders{"*",
                                          "|",
                                          "#",
                                          ";",
                                          "=",
                                          "&",
                                          "%",
                                          "/",
                                          "../",
                                          ":",
                                          "'",
                                          " ",
                                          "-1",
                                          "2147483647",
                                          "99999999999",
                                          "1e308",
                                          "NaN",
                                          "0.5",
                                          "\xff\xff\xff\xff"};
    constexpr int mostFaults = 4;
    constexpr int longestRun = 12;
    for (int faults = 1 + below(mostFaults); faults > 0; --faults) {
        // Drawn anew for each fault, since the size changes. The + 1 lets a fault land just past
        // the last byte, where an insert appends; for empty input the position is 0.
        const int at = below(bytes.size() + 1);
        const int run = 1 + below(longestRun);
        switch (below(6)) {
        case 0: bytes.truncate(at); break;
        case 1: bytes.remove(at, run); break;
        // Puts 1 to 50 copies of at most 12 bytes in front of the original, so it adds 600 bytes
        // at most.
        case 2: bytes.insert(at, bytes.mid(at, run).repeated(1 + below(50))); break;
        case 3: bytes.replace(at, 1, QByteArray(1, char(below(256)))); break;
        case 4: bytes.replace(at, run, oneOf(intruders)); break;
        default: bytes.insert(at, oneOf(intruders));
        }
    }
    return bytes;
}

} // namespace varnel
