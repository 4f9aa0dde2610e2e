#include "progress/store.h"

#include "platform/platform.h"
#include "progress/keys.h"

#include <QDateTime>

namespace varnel::progress {
namespace {

/// A device left alone for longer than this may have been left for another one.
constexpr int trustedMinutes = 15;

int minutesSinceEpoch() {
    return int(QDateTime::currentSecsSinceEpoch() / 60);
}

/// One player's copy of a property, and two notes kept beside it in the preferences.
class Copy {
public:
    explicit Copy(Property property) : property_(property), name_(nameOf(property)) {}

    Property property() const { return property_; }
    const QString& name() const { return name_; }
    QString text() const { return prefs::value(name_).toString(); }

    void setText(const QString& text) const {
        if (property_ == Property::faseAtual)
            prefs::setInt(name_, text.isEmpty() ? 1 : text.toInt());
        else
            prefs::setString(name_, text);
    }

    QString mergedWith(const QString& own, const QString& other) const {
        return merged(property_, own, other);
    }
    void mergeIn(const QString& other) const { setText(mergedWith(text(), other)); }

    bool isUnconfirmed() const { return prefs::has(unconfirmedKey()); }
    void setUnconfirmed(bool is) const { note(unconfirmedKey(), is, 1); }

    /// False before the first download, after any failed request and after a long pause: the
    /// school may then hold achievements that this device has never seen.
    bool knowsSchoolValue() const {
        return std::abs(minutesSinceEpoch() - prefs::getInt(downloadedKey())) <= trustedMinutes;
    }
    void setKnowsSchoolValue(bool knows) const {
        note(downloadedKey(), knows, minutesSinceEpoch());
    }

private:
    QString unconfirmedKey() const { return "unconfirmed:" + name_; }
    QString downloadedKey() const { return "downloaded:" + name_; }

    static void note(const QString& key, bool isSet, int value) {
        isSet ? prefs::setInt(key, value) : prefs::remove(key);
    }

    Property property_;
    QString name_;
};

std::optional<Property> propertyNamed(const QString& name) {
    const auto found = std::ranges::find(allProperties, name, nameOf);
    return found == allProperties.end() ? std::nullopt : std::optional(*found);
}

/// A value of the wrong form counts as a failed read, so that the copy keeps its own.
Task<Answer> readFromSchool(Copy copy) {
    Answer answer = co_await Command("pegaDados").with("vlr", copy.name()).send();
    if (answer && !isWellFormed(copy.property(), answer.payload))
        answer = {.error = QString("The school's %1 is of the wrong form (%2 characters)")
                               .arg(baseName(copy.property()))
                               .arg(answer.payload.size())};
    if (!answer) {
        logDebug("Could not read " + copy.name() + ": " + answer.error);
        copy.setKnowsSchoolValue(false);
    }
    co_return answer;
}

Task<bool> writeToSchool(QString name, QString text) {
    const Answer answer =
        co_await Command("gravaDados").with("vlr", name).with("texto_gravar", text).send();
    logDebug(name + " = " + text);
    logDebug(answer ? "GRAVADO BANCO..." : "ERRO: " + answer.error);
    co_return bool(answer);
}

/// Until the school knows that the Adventure was started, every stage counts as a first play and
/// resets the confirmed lists. What is achieved meanwhile must therefore stay unconfirmed.
bool wouldBeLostToFirstPlay(const Copy& copy) {
    return std::ranges::count(adventureLists, copy.property()) > 0 &&
           isUnconfirmed(Property::jaJogouAdventure) &&
           copy.text() != firstValue(copy.property(), chosenBook());
}

Routine upload(Copy copy, QString text) {
    copy.setUnconfirmed(true);
    if (!copy.knowsSchoolValue()) {
        const Answer theirs = co_await readFromSchool(copy);
        if (!theirs) {
            logDebug("ERRO: " + theirs.error);
            co_return;
        }
        text = copy.mergedWith(text, theirs.payload);
        copy.mergeIn(text);
    }
    const bool isWritten = co_await writeToSchool(copy.name(), text);
    copy.setKnowsSchoolValue(isWritten);
    // The copy may have changed again while the request was under way.
    copy.setUnconfirmed(!isWritten || copy.text() != text || wouldBeLostToFirstPlay(copy));
}

} // namespace

QString nameOf(Property property) {
    return baseName(property) + playerKey();
}

QString storedValue(Property property) {
    return Copy(property).text();
}

QString value(Property property) {
    return completed(property, chosenBook(), storedValue(property));
}

int currentStage() {
    return validStage(storedValue(Property::faseAtual).toInt());
}

void set(Property property, const QString& value) {
    const Copy copy(property);
    copy.setUnconfirmed(true); // First, so that an interruption cannot leave a change unmarked.
    copy.setText(value);
}

void setDone(Property list, int entry) {
    set(list, withDone(value(list), entry));
}

void startAfresh(Property property) {
    set(property, isUnconfirmed(property) ? value(property) : firstValue(property, chosenBook()));
}

bool isUnconfirmed(Property property) {
    return Copy(property).isUnconfirmed();
}

Task<Answer> read(Property property) {
    return readFromSchool(Copy(property));
}

void receive(Property property, const QString& payload) {
    const Copy copy(property);
    copy.isUnconfirmed() ? copy.mergeIn(payload) : copy.setText(payload);
    copy.setKnowsSchoolValue(true);
}

Routine send(Property property) {
    return upload(Copy(property), storedValue(property));
}

Routine write(QString name, QString value) {
    if (const auto property = propertyNamed(name))
        co_await upload(Copy(*property), value);
    else
        co_await writeToSchool(name, value);
}

Routine synchronise() {
    QList<Property> toSend;
    for (const Property property : allProperties) {
        const Answer answer = co_await read(property);
        if (answer)
            receive(property, answer.payload);
        if (answer && isUnconfirmed(property))
            toSend.append(property);
    }
    // This goes first, because the Adventure's lists cannot be confirmed before it is.
    if (toSend.removeOne(Property::jaJogouAdventure))
        toSend.prepend(Property::jaJogouAdventure);
    for (const Property property : toSend)
        co_await send(property);
}

} // namespace varnel::progress
