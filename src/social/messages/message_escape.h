#pragma once

#include <QString>

// Accented letters, "¿", "¡" and the apostrophe travel as codes such as "-6-" and "-6_-". The
// service stores the coded form, so every client of it must use the same codes in the same order.

namespace varnel {

QString encodeLetters(QString text);
/// Codes that share a dash are ambiguous, and the higher one wins: "-1-3-" gives "-1á".
QString decodeLetters(QString text);

/// "*", "|" and "<" would break the reply that carries the text, and have no code: they become
/// their full-width look-alikes.
QString withoutSeparators(QString text);
/// For showing a text: the app's fonts have no full-width signs, so they turn back into plain ones.
QString withPlainSigns(QString text);

} // namespace varnel
