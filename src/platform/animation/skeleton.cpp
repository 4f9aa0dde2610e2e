/*
 * Reads the text of a rig into a Skeleton and turns animation time into a matrix for each part.
 * parse() hands each line to a reader chosen by its first word, and the readers look names up in
 * the rig built so far, so a line can refer only to bones above it. At run time applyTo() writes
 * curve values into a pose, blend() mixes two poses and placeParts() makes matrices of the result.
 * Bones are known by their index in `bones`, which is also their index in a pose.
 */
#include "platform/animation/skeleton.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace varnel {

namespace {

constexpr double fullTurnDegrees = 360;

/// The words from `first` on as numbers; empty when any of them is not one.
QList<double> numbersFrom(const QStringList& words, qsizetype first) {
    // Too few words also give an empty list, since mid() past the end is empty; the callers' size
    // checks refuse both cases alike.
    QList<double> numbers;
    for (const QString& word : words.mid(first)) {
        bool isNumber = false;
        numbers.append(word.toDouble(&isNumber));
        if (!isNumber)
            return {};
    }
    return numbers;
}

qsizetype boneIndex(const Skeleton& rig, const QString& name) {
    const auto found = std::ranges::find(rig.bones, name, &Skeleton::Bone::name);
    return found == rig.bones.end() ? -1 : found - rig.bones.begin();
}

// A pointer to a member lets applyTo() write any of the three channels with the same code; null
// makes readCurve() refuse the line.
double Skeleton::Offset::*channelNamed(const QString& name) {
    if (name == "x")
        return &Skeleton::Offset::x;
    if (name == "y")
        return &Skeleton::Offset::y;
    return name == "angle" ? &Skeleton::Offset::angle : nullptr;
}

bool readSheet(Skeleton& rig, const QStringList& words) {
    const QList<double> size = numbersFrom(words, 1);
    if (size.size() != 2)
        return false;
    rig.sheet = {size[0], size[1]};
    // A side of zero or less is refused, because SkeletonItem divides by both sides.
    return !rig.sheet.isEmpty();
}

bool readBone(Skeleton& rig, const QStringList& words) {
    const QList<double> place = numbersFrom(words, 3);
    // Looked up before the bone is appended, so a parent's index is always lower than its child's,
    // which placeParts() depends on.
    const qsizetype parent = boneIndex(rig, words.value(2));
    // The count comes first: two numbers from the fourth word on prove that words[1] and words[2]
    // exist.
    if (place.size() != 2 || (parent < 0 && words[2] != "-"))
        return false;
    rig.bones.append({words[1], parent, {place[0], place[1]}});
    return true;
}

bool readPart(Skeleton& rig, const QStringList& words) {
    const QList<double> n = numbersFrom(words, 2);
    const qsizetype bone = boneIndex(rig, words.value(1));
    if (n.size() != 6 || bone < 0)
        return false;
    // "part arm 10 20 30 40 25 22" gives an area of 30 by 40 at (10, 20) with its pivot at (25,
    // 22), still in coordinates of the sheet.
    rig.parts.append({bone, {n[0], n[1], n[2], n[3]}, {n[4], n[5]}});
    return true;
}

bool readAnimation(Skeleton& rig, const QStringList& words) {
    const QList<double> seconds = numbersFrom(words, 2);
    // The length must be above zero, as applyTo() divides by it and a looping track takes its time
    // modulo it.
    if (seconds.size() != 1 || seconds[0] <= 0)
        return false;
    rig.animations.append({words[1], seconds[0], {}});
    return true;
}

bool readCurve(Skeleton& rig, const QStringList& words) {
    const Skeleton::Curve curve{boneIndex(rig, words[0]), channelNamed(words.value(1)),
                                numbersFrom(words, 2)};
    if (rig.animations.isEmpty() || curve.bone < 0 || !curve.channel || curve.keys.isEmpty())
        return false;
    // Curves have no animation name of their own; they belong to the latest "animation" line above
    // them.
    rig.animations.last().curves.append(curve);
    return true;
}

bool readStatement(Skeleton& rig, const QStringList& words) {
    if (words[0] == "sheet")
        return readSheet(rig, words);
    if (words[0] == "bone")
        return readBone(rig, words);
    if (words[0] == "part")
        return readPart(rig, words);
    if (words[0] == "animation")
        return readAnimation(rig, words);
    // Whatever is not a keyword is taken for a bone's name, and readCurve() refuses it if there is
    // no such bone.
    return readCurve(rig, words);
}

} // namespace

// A cubic Hermite curve, which passes through every key. There must be at least one key, which
// readCurve() ensures; a single key is a constant.
double Skeleton::Curve::at(double progress) const {
    const qsizetype last = keys.size() - 1;
    if (last == 0)
        return keys[0];

    // A curve that ends where it began is a cycle, and stays smooth across its ends.
    const bool isCycle = keys.first() == keys.last();
    // The slope at an inner key is that of the line between its neighbours. A cycle's ends take
    // theirs from across the seam: for keys 0 2 -2 0 both are (2 - -2) / 2 = 2.
    const auto slope = [&](qsizetype key) {
        if (key > 0 && key < last)
            return (keys[key + 1] - keys[key - 1]) / 2;
        if (isCycle)
            return (keys[1] - keys[last - 1]) / 2;
        return key == 0 ? keys[1] - keys[0] : keys[last] - keys[last - 1];
    };

    // Past the end the last key is held, so a finished animation keeps its last pose while its
    // time runs on.
    const double position = std::clamp(progress, 0.0, 1.0) * double(last);
    // At progress 1 the position is `last` itself; the limit picks the final segment with t = 1
    // instead of reading beyond the keys.
    const qsizetype key = std::min(qsizetype(position), last - 1);
    const double t = position - double(key);
    const double rest = 1 - t;
    // For keys 0 2 -2 0 at progress 1/6, t is 0.5 in the first segment: the first term gives 1,
    // the slopes 2 and -1 add 0.25 * 1.5, and the result is 1.375.
    return std::lerp(keys[key], keys[key + 1], t * t * (3 - 2 * t)) +
           t * rest * (rest * slope(key) - t * slope(key + 1));
}

void Skeleton::Animation::applyTo(Pose& pose, double time) const {
    // Values are assigned, not added, so of two animations applied to one pose the later wins.
    for (const Curve& curve : curves)
        pose[curve.bone].*curve.channel = curve.at(time / seconds);
}

std::optional<Skeleton> Skeleton::parse(const QString& text, QString& error) {
    Skeleton rig;
    const QStringList lines = text.split('\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        // simplified() also removes tabs and a trailing carriage return, so that splitting at
        // single spaces gives no empty words.
        const QString statement = lines[line].section('#', 0, 0).simplified();
        if (!statement.isEmpty() && !readStatement(rig, statement.split(' '))) {
            error = QString("line %1: cannot read \"%2\"").arg(line + 1).arg(statement);
            return std::nullopt;
        }
    }
    return rig;
}

const Skeleton::Animation* Skeleton::animation(const QString& name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

QList<QTransform> Skeleton::placeParts(const Pose& pose) const {
    QList<QTransform> placedBones;
    for (qsizetype index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        const Offset& offset = pose[index];
        // The pose needs an entry for each bone. The parent has been placed already, since it
        // stands earlier in the list.
        QTransform place = bone.parent < 0 ? QTransform() : placedBones[bone.parent];
        // Both y and the angle are negated to go from y up, counter-clockwise, to Qt's y down,
        // clockwise. A bone at (10, 20) with an offset y of 5 moves by (10, -25).
        place.translate(bone.position.x() + offset.x, -(bone.position.y() + offset.y));
        placedBones.append(place.rotate(-offset.angle));
    }

    QList<QTransform> placedParts;
    // Qt applies the left factor first: the pivot is brought to the origin, then goes wherever the
    // bone is.
    for (const Part& part : parts)
        placedParts.append(QTransform::fromTranslate(-part.pivot.x(), -part.pivot.y()) *
                           placedBones[part.bone]);
    return placedParts;
}

Skeleton::Pose blend(const Skeleton::Pose& from, Skeleton::Pose to, double amount) {
    for (qsizetype bone = 0; bone < std::min(from.size(), to.size()); ++bone) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so a quarter
        // of the way gives 10 - 20 * 0.75 = -5, which is 355.
        const double turn = std::remainder(to[bone].angle - from[bone].angle, fullTurnDegrees);
        to[bone] = {std::lerp(from[bone].x, to[bone].x, amount),
                    std::lerp(from[bone].y, to[bone].y, amount),
                    to[bone].angle - turn * (1 - amount)};
    }
    return to;
}

} // namespace varnel
