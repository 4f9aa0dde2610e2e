/*
 * Makes new fuzz inputs by damaging a copy of an old one several times over. mutate() repeats
 * damageOnce(), which draws a place and one of ten kinds of damage, and putNumber() serves the
 * kind that imitates binary headers. All choices come from the one seeded generator behind
 * below(), so adding, dropping or reordering a draw changes every input that follows for a given
 * seed.
 */
#include "fuzz/mutator.h"

#include <QtEndian>

#include <array>

namespace varnel {
namespace {

constexpr int mostDamages = 6;
constexpr qsizetype longestRun = 16;
// With runs of up to 16 bytes, one repeat adds at most 16 * 64 = 1024 bytes.
constexpr qsizetype mostRepeats = 64;

/// Sizes and counts at the edges of their types, which binary headers hold.
constexpr std::array<quint32, 14> edgeNumbers{
    0, 1, 2, 7, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 44100, 0x7FFFFFFF, 0xFFFFFFFF};

/// Texts that split or escape the records of the school's replies, and numbers at the edges.
const QByteArrayList commonTokens{"*",
                                  "|",
                                  "#",
                                  ";",
                                  "&",
                                  "=",
                                  "%",
                                  "%20",
                                  "%0A",
                                  "%25",
                                  "<",
                                  "'",
                                  "-",
                                  "_",
                                  ":",
                                  "/",
                                  "../",
                                  " ",
                                  "\n",
                                  "0",
                                  "-1",
                                  "2147483647",
                                  "2147483648",
                                  "99999999999",
                                  "1e308",
                                  "NaN",
                                  "0.5",
                                  "1,5",
                                  "\xC3\xA7",
                                  "\xEF\xBC\x8A",
                                  "\xF0\x9F\x98\x80",
                                  "\xFF\xFE",
                                  QByteArray(1, '\0')};

} // namespace

QByteArray Mutator::mutate(QByteArray input, const QByteArrayList& others) {
    for (qsizetype damages = 1 + below(mostDamages); damages > 0; --damages)
        damageOnce(input, others);
    // Cut only after the last damage, so the input may outgrow the limit in between.
    input.truncate(longestInput);
    return input;
}

void Mutator::damageOnce(QByteArray& input, const QByteArrayList& others) {
    // The place may be the very end, where insertions append; an empty input gives 0.
    const qsizetype at = below(input.size() + 1);
    const qsizetype run = 1 + below(longestRun);
    const auto token = [&] {
        // Half the draws favour the target's own tokens; a target without any uses the common ones
        // alone.
        return below(2) == 0 && !tokens_.isEmpty() ? tokens_[below(tokens_.size())]
                                                   : commonTokens[below(commonTokens.size())];
    };
    switch (below(10)) {
    case 0: input.remove(at, run); break;
    case 1: input.insert(at, char(below(256))); break;
    case 2:
        // At the very end there is no byte to flip, and the input stays as it is.
        if (at < input.size())
            input[at] = char(input[at] ^ (1 << below(8)));
        break;
    case 3: input.insert(at, token()); break;
    case 4: input.replace(at, run, token()); break;
    case 5: input.insert(at, input.mid(at, run).repeated(1 + below(mostRepeats))); break;
    case 6: {
        // `others` must not be empty, since below(0) gives 0 and would index a missing element. An
        // empty element is fine: the piece is then empty and the run is merely removed.
        const QByteArray& other = others[below(others.size())];
        const qsizetype from = below(other.size());
        input.replace(at, run, other.mid(from, 1 + below(other.size() - from)));
        break;
    }
    case 7: putNumber(input, at); break;
    case 8: input.truncate(at); break;
    default:
        if (at < input.size())
            input[at] = char(below(256));
    }
}

/// Writes over 1, 2 or 4 bytes, little-endian like the headers of sound files.
void Mutator::putNumber(QByteArray& input, qsizetype at) {
    const quint32 edge = edgeNumbers[below(std::ssize(edgeNumbers))];
    // One time in four the number moves by -1, 0 or 1, so 0x80 may become 0x7F or 0x81. Unsigned
    // arithmetic wraps, which turns 0 into 0xFFFFFFFF.
    const quint32 number = below(4) == 0 ? edge + quint32(below(3)) - 1 : edge;
    const std::array widths{1, 2, 4};
    const qsizetype width = widths[below(std::ssize(widths))];
    // In this order the low bytes come first on any machine, so a narrow width keeps the low part:
    // 0x10000 in 2 bytes is written as two zeros.
    const quint32 stored = qToLittleEndian(number);
    // Near the end fewer than `width` bytes are left to replace, and the input grows by the rest.
    input.replace(at, width, QByteArray(reinterpret_cast<const char*>(&stored), width));
}

} // namespace varnel
