/*
 * Turns one part of a stage's text layout into nodes. load takes the part and stage numbers from a
 * path, parses the whole stage file and keeps the layout with the part number; instantiate then
 * builds a root with the marker's values and one child for each piece. The whole layout is kept
 * because markers and ground edges depend on other parts.
 */
#include "worlds/adventure/scenery/scenery_template.h"

#include "platform/platform.h"
#include "platform/storage/files.h"

#include <QRegularExpression>

namespace varnel {

namespace {

std::optional<StageLayout> readLayout(int stage) {
    const QString file = QString("content/stages/stage%1.txt").arg(stage);
    // A file that cannot be read gives nothing without a warning here; only a parse fault is
    // logged.
    const std::optional<QByteArray> text = resources::read(file);
    if (!text)
        return std::nullopt;
    QString error;
    std::optional<StageLayout> layout = StageLayout::parse(QString::fromUtf8(*text), error);
    if (!layout)
        logWarning(file + ", " + error);
    return layout;
}

} // namespace

QString SceneryTemplate::path(int part, int stage) {
    return QString("Prefabs/%1_KQ1_%2").arg(nodeName(part)).arg(stage);
}

QString SceneryTemplate::nodeName(int part) {
    return QString("Parte%1").arg(part);
}

std::optional<SceneryTemplate> SceneryTemplate::load(const QString& path) {
    static const QRegularExpression form(R"(^Prefabs/Parte(\d+)_KQ1_(\d+)$)");
    const QRegularExpressionMatch match = form.match(path);
    // A path that does not match leaves both numbers at 0, and part 0 is refused below.
    const int number = match.captured(1).toInt();
    std::optional<StageLayout> layout = readLayout(match.captured(2).toInt());
    if (!layout || number < 1 || number > layout->parts.size())
        return std::nullopt;
    return SceneryTemplate(*std::move(layout), number);
}

Node SceneryTemplate::instantiate(const Node& parent) const {
    // Parts count from 1 but the list from 0; load has already checked the range.
    const StageLayout::Part& part = layout_.parts[number_ - 1];
    const StageLayout::Marker marker = layout_.marker(number_);
    const Node root = varnel::instantiate("SceneryPart", parent,
                                          {{"objectName", nodeName(number_)},
                                           {"start", part.start},
                                           {"length", part.length},
                                           {"markerX", marker.x},
                                           {"partToLoad", marker.partToLoad},
                                           {"partToRemove", marker.partToRemove}});
    for (const StageLayout::Piece& piece : part.pieces)
        varnel::instantiate(piece.kind + "Piece", root, propertiesOf(piece));
    return root;
}

QVariantMap SceneryTemplate::propertiesOf(const StageLayout::Piece& piece) const {
    QVariantMap properties = piece.settings;
    // Set after the settings are copied, so a setting named "at" cannot displace the position.
    properties["at"] = piece.position;
    if (piece.kind == "ground") {
        // Ground is drawn with an edge wherever no other ground carries it on.
        constexpr double justOutside = 0.1;
        // Ground at x 10 with length 5 is probed at 9.9 and 15.1. A neighbour in any part hides
        // the edge there if its surface is level or higher; a lower one does not.
        const double length = piece.settings.value("length").toDouble();
        properties["leftEdge"] = !layout_.isInGround(piece.position - Vec2(justOutside, 0));
        properties["rightEdge"] =
            !layout_.isInGround(piece.position + Vec2(length + justOutside, 0));
    }
    return properties;
}

} // namespace varnel
