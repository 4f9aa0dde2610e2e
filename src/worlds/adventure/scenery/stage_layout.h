#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace varnel {

/// A stage as its text file lays it out; content/stages/README.md describes the format.
struct StageLayout {
    struct Piece {
        QString kind;
        QPointF position; ///< in world units, from the origin of the stage
        QVariantMap settings;
    };

    /// A stretch of the stage that is brought in and taken away as one.
    struct Part {
        double start;
        double length;
        QList<Piece> pieces;

        bool has(const QString& kind) const;
    };

    /// Where a part brings in the next one and takes away the one behind. Parts count from 1.
    struct Marker {
        double x;
        int partToLoad;   ///< 0 for none
        int partToRemove; ///< 0 for none
    };

    /// How far into its part a marker stands: by then the part behind is out of sight.
    static constexpr double markerInset = 14;
    /// Long enough for the next part to arrive, 2 s after the marker, before it can be seen.
    static constexpr double shortestPart = 48;

    QList<Part> parts;

    /// Nothing, and the reason in `error`, when the text breaks the format.
    static std::optional<StageLayout> parse(const QString& text, QString& error);

    /// Whether the point is on or beneath the surface of some ground.
    bool isInGround(QPointF point) const;

    /// The marker of part `number`. A run can start again from the checkpoint and a marker fires
    /// only once, so nothing from the checkpoint's part on is ever removed.
    Marker marker(int number) const;
};

} // namespace varnel
