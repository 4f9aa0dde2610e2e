/*
 * Turns a book's JSON into plain structs, and converts between activities or rewards and the names
 * of their scenes, keys and clips. parseBook builds the whole book through listOf, which runs one
 * small parser on each entry. Absent JSON values become empty texts, zeros or empty lists, not
 * errors. Lookups that find nothing return null or no value, so callers have to check.
 */
#include "worlds/map/rules/children_book.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace varnel::children {

namespace {

template <typename Parser>
auto listOf(const QJsonValue& array, Parser parse) {
    // Only the parser's return type is taken here; nothing is parsed yet. A value that is not an
    // array gives an empty list.
    QList<decltype(parse(array))> list;
    for (const QJsonValue entry : array.toArray())
        list << parse(entry);
    return list;
}

Title parseTitle(const QJsonValue& json) {
    return {json["pt"].toString(), json["en"].toString(), json["es"].toString()};
}

/// Without the emoji variation selector, which makes Qt split a keycap and misplace the rest.
QString parsePicture(const QJsonValue& json) {
    return json["picture"].toString().remove(QChar(0xFE0F));
}

Word parseWord(const QJsonValue& json) {
    return {json["word"].toString(), parsePicture(json)};
}

Activity parseActivity(const QJsonValue& json) {
    return {parseTitle(json["title"]), parsePicture(json), listOf(json["words"], parseWord)};
}

Reward parseReward(const QJsonValue& json) {
    return {json["name"].toString(), parsePicture(json), json["lines"].toVariant().toStringList()};
}

} // namespace

Book parseBook(const QJsonObject& json) {
    // The values fill Book in the order of its fields. Challenges and dictations have the same
    // type, so swapping them would still compile.
    return {json["book"].toInt(),
            json["title"].toString(),
            listOf(json["challenges"], parseActivity),
            listOf(json["dictations"], parseActivity),
            parseTitle(json["album"]["title"]),
            listOf(json["album"]["rewards"], parseReward)};
}

const QList<Activity>& Book::activities(Kind kind) const {
    return kind == Kind::challenge ? challenges : dictations;
}

// The pointer leads into this book's own list, so it holds only while the book lives and the list
// is unchanged.
const Activity* Book::activity(Kind kind, int number) const {
    const QList<Activity>& list = activities(kind);
    return number >= 1 && number <= list.size() ? &list[number - 1] : nullptr;
}

QString kindName(Kind kind) {
    return kind == Kind::challenge ? "CHALLENGE" : "DICTATION";
}

Kind kindNamed(const QString& name) {
    return name == kindName(Kind::challenge) ? Kind::challenge : Kind::dictation;
}

QString ActivityId::sceneName() const {
    return QString("%1_%2_%3").arg(kindName(kind)).arg(book).arg(number);
}

QString ActivityId::scoreSuffix() const {
    return kindName(kind) + "_Comp" + QString::number(number);
}

// Case does not matter: "dictation_47_3" gives dictation 3 of book 47. "DICTATION_47_SCORE" is no
// activity, since the last part must be digits. The numbers are not checked against the books.
std::optional<ActivityId> ActivityId::ofScene(const QString& name) {
    static const QRegularExpression form(R"(^(CHALLENGE|DICTATION)_(\d+)_(\d+)$)");
    const auto parts = form.match(name.toUpper());
    if (!parts.hasMatch())
        return std::nullopt;
    return ActivityId{kindNamed(parts.captured(1)), parts.captured(2).toInt(),
                      parts.captured(3).toInt()};
}

// Ordered by number and then by kind: challenge 1, dictation 1, challenge 2 and so on, 24 in all.
// A search for the first match therefore finds the lowest number.
QList<ActivityId> activitiesOf(int book) {
    QList<ActivityId> ids;
    for (int number = 1; number <= activitiesPerKind; ++number)
        for (const Kind kind : kinds)
            ids << ActivityId{kind, book, number};
    return ids;
}

QString AlbumNames::earnedSuffix(int reward) const {
    return "recompensa" + QString::number(reward) + earnedKeyEnding;
}

QString AlbumNames::clip(int reward, int take) const {
    return clipPrefix + QString("%1_%2").arg(reward).arg(take);
}

// The result points into a constant table, so it may be kept for as long as the program runs.
const AlbumNames* albumOf(int book) {
    const auto found = std::ranges::find(albums, book, &AlbumNames::book);
    return found == albums.end() ? nullptr : &*found;
}

// "Let's try again!" gives "Sons/Tamble/lets_try_again". Digits, hyphens and accented letters are
// dropped too, so texts that differ only in those share a clip.
QString clipOf(const QString& words) {
    static const QRegularExpression punctuation("[^a-z ]");
    return "Sons/Tamble/" + words.toLower().remove(punctuation).replace(' ', '_');
}

} // namespace varnel::children
