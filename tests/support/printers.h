/*
 * Prints strings in quotes, points as coordinate pairs and variants as their text.
 */
#pragma once

#include <QPointF>
#include <QString>
#include <QVariant>

#include <ostream>

// How GoogleTest shows Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QVariant& value, std::ostream* out) {
    // A variant with no string form, such as an invalid one, shows as empty quotes.
    PrintTo(value.toString(), out);
}
