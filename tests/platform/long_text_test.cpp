/*
 * Checks how long text is split into bounded pieces, shortened to one line and rid of piled-up
 * accents. The tests are mostly tables of input and expected output, with small limits of 10 and 8
 * so that the cuts can be counted by hand.
 */
#include "support/journey.h"

#include "platform/ui/long_text.h"

namespace varnel {
namespace {

// Takes two UTF-16 units, so a cut by units could split it.
const QString smiley = QString::fromUtf8("\U0001F600");
const QString acute = QString(QChar(0x0301));

TEST(LongText, PiecesHoldWholeLinesAndCutALongerLineAfterABlankOrBetweenCharacters) {
    // The limit is 10 units. A line break at which a piece ends is dropped, while a blank stays
    // with the piece before it. A blank close to the start is passed over: "a bcdefghijklm" is cut
    // after ten units, not after two. The smiley would fill units 10 and 11, so it moves on whole.
    const struct {
        QString text;
        QStringList pieces;
    } cases[] = {
        {"", {""}},
        {"short", {"short"}},
        {"ab\ncd\nef", {"ab\ncd\nef"}},
        {"abc\n", {"abc\n"}},
        {"abcd\nefgh\nij", {"abcd\nefgh", "ij"}},
        {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"one two three four", {"one two ", "three four"}},
        {"a bcdefghijklm", {"a bcdefghi", "jklm"}},
        {"hi\n" + QString(25, 'x') + "\nyo",
         {"hi", QString(10, 'x'), QString(10, 'x'), "xxxxx\nyo"}},
        {"abcdefghi" + smiley + "x", {"abcdefghi", smiley + "x"}},
        {"abcdefghie" + acute + "xy", {"abcdefghi", "e" + acute + "xy"}},
        // A run of accents is no letter to keep whole: cut a piece back to one sign each, a
        // megabyte of them would be a million rows.
        {"a" + acute.repeated(25),
         {"a" + acute.repeated(9), acute.repeated(10), acute.repeated(6)}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(longText::pieces(text, 10), pieces) << text.toStdString();
}

TEST(LongText, AMegabyteWithoutABlankComesBackWholeInBoundedPieces) {
    QString text;
    for (int i = 0; text.size() < 1'000'000; ++i)
        text += QChar('a' + i % 26);
    const QStringList pieces = longText::pieces(text);
    EXPECT_EQ(pieces.join(""), text);
    // Division rounded up: one piece cut short of the limit could already make the count too high.
    EXPECT_EQ(pieces.size(), (text.size() + longText::longestPiece - 1) / longText::longestPiece);
    for (const QString& piece : pieces)
        ASSERT_LE(piece.size(), longText::longestPiece);
}

TEST(LongText, OneLineIsASingleLineCutWithAnEllipsis) {
    // The ellipsis counts towards the limit of 8, so nine digits keep seven. Before the smiley six
    // are kept, since a seventh unit would be half of it.
    const struct {
        QString text;
        QString line;
    } cases[] = {
        {"Ana", "Ana"},
        {"Ana\nBia", "Ana Bia"},
        {"A\r\nB", "A  B"},
        {"12345678", "12345678"},
        {"123456789", QString("1234567") + QChar(0x2026)},
        {"123456" + smiley + "xx", QString("123456") + QChar(0x2026)},
        {"a" + acute.repeated(20), "a" + acute.repeated(6) + QChar(0x2026)},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(longText::oneLine(text, 8), line) << text.toStdString();
    EXPECT_EQ(longText::oneLine(QString(1'000'000, 'x')).size(), longText::longestLine);
}

TEST(LongText, ALetterKeepsNoMoreAccentsThanWritingStacks) {
    const QString many = acute.repeated(longText::longestAccentRun);
    // The last row has accents with no letter before them; the same limit holds there.
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"", ""},
        {"Ação", "Ação"},
        {"a" + many + acute + "b" + many, "a" + many + "b" + many},
        {acute.repeated(100'000) + "x", many + "x"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(longText::withFewAccents(text), shown) << text.size();
}

} // namespace
} // namespace varnel
