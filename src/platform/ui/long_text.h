#pragma once

#include <QStringList>

/// Text from a server or a user can be of any length, and laying out a long text holds the frame
/// in which it is shown. These rules bound what a single text item is given.
namespace varnel::longText {

/// The longest name, place or table cell that is shown whole, in characters. Every such line is
/// elided far sooner on the screen; the bound only spares the layout the rest.
inline constexpr qsizetype longestLine = 160;

/// The most characters that one piece of a long text holds: a piece this long is laid out in a
/// small share of a frame, and a message of ordinary paragraphs is one piece.
inline constexpr qsizetype longestPiece = 1200;

/// The most accents shown on one letter. Real writing stacks two or three; the time to lay out a
/// letter grows with the square of its accents, and a piece of a thousand takes ten milliseconds.
inline constexpr qsizetype longestAccentRun = 30;

/// The text with at most `longestAccentRun` accents on each letter, the rest left out.
QString withFewAccents(QString text);

/// The text as a single line of at most `longest` characters: line breaks become blanks, and a
/// text that is longer is cut and ends in "…".
QString oneLine(QStringView text, qsizetype longest = longestLine);

/// Cuts a text into pieces of at most `longest` characters that, stacked one under the other, show
/// the whole text. A piece holds whole lines while they fit, the line break between two pieces
/// being left out. A longer line is cut after its last blank within reach, or else anywhere
/// between two characters. It cuts a piece at a time, so that a long text can be shown while the
/// rest of it is still being cut; each piece costs a look at no more than its own length.
class Pieces {
public:
    explicit Pieces(QString text, qsizetype longest = longestPiece)
        : text_(std::move(text)), longest_(longest) {}

    bool isDone() const { return isDone_; }
    /// Empty once it is done. An empty text is one empty piece.
    QString next();

private:
    /// Where the line that starts at `from` ends, looking no further than `limit`.
    qsizetype lineEnd(qsizetype from, qsizetype limit) const;

    QString text_;
    qsizetype longest_;
    qsizetype at_ = 0;
    bool isDone_ = false;
};

/// Every piece at once.
QStringList pieces(const QString& text, qsizetype longest = longestPiece);

} // namespace varnel::longText
