/*
 * Takes a test into the Lab through the buttons a pupil would tap, and reads back what a recording
 * left at the school or in the app's folder. SetUp has to run first: it signs in, fills `pupil`,
 * which the school queries need, and ends on the lesson list. openLesson and turnPages empty the
 * sound log, so a later clips() reports what started after them.
 */
#include "lab/lab_journey.h"

#include "app/account.h"
#include "lab/controller/recording.h"
#include "platform/audio/microphone.h"
#include "shared/books.h"

#include <QDate>
#include <QDir>

#include <numbers>

namespace varnel {

void LabJourney::SetUp() {
    signInAs("aluno");
    pupil = account::userId();
    microphone().simulate(tone(440));
    chooseBook(10);
    app.tap("btLab");
    app.waitFor("btLesson1");
    app.frame();
}

Pcm LabJourney::tone(double hertz) {
    Pcm sound{{}, 48000, 2};
    // One second of sound: 48000 steps, each level written once per channel, which makes 96000
    // samples.
    for (int i = 0; i < sound.rate; ++i) {
        const double level = 0.5 * std::cos(2 * std::numbers::pi * hertz * i / sound.rate);
        sound.samples.insert(sound.samples.end(), sound.channels, float(level));
    }
    return sound;
}

void LabJourney::openLab(int bookPosition) {
    const int book = books::ids().value(bookPosition);
    // The choice is stored before LAB is loaded. The position in the list and the book's id are
    // separate values.
    prefs::setInt("posOrdemLivro", bookPosition);
    prefs::setInt("livroEscolhido", book);
    prefs::setInt("numLivroEscolhidoMenu", book);
    app.load("LAB");
    app.frame();
}

void LabJourney::openLesson(int number) {
    app.tap("btLesson" + QString::number(number));
    app.wait(1.3); // Its items set themselves up.
    app.sounds();
}

void LabJourney::closeLesson() {
    app.tap("btFechar");
    app.waitFor("btLesson1", 1);
    app.frame();
}

void LabJourney::turnPages(int count) {
    for (; count > 0; --count) {
        app.tap("btAvancaPag");
        app.wait(0.4);
    }
    app.sounds();
}

void LabJourney::record(const QString& item, double seconds) {
    app.tap(item + "-record");
    app.waitFor("Stop_btn", 1);
    app.wait(seconds);
    app.tap("Stop_btn");
    waitForUnlock();
}

bool LabJourney::isLocked() const {
    // Also true when no button carries the tag, since none_of holds for an empty list.
    return std::ranges::none_of(Node::findTagged("botoesAudio"),
                                [](const Button& button) { return button.isInteractable(); });
}

void LabJourney::waitForUnlock() {
    const Button any = Node::findTagged("botoesAudio").value(0);
    app.waitUntil([&] { return any.isInteractable(); }, 60);
}

QByteArray LabJourney::storedFile(const QString& recording) {
    const QString payload = schoolSays("pegaAudio&nome=" + recording + '_' + pupil);
    return payload == "0" ? QByteArray() : lab::fileFromUploadText(payload);
}

double LabJourney::storedSeconds(const QString& recording) {
    // A missing recording and one that is no readable WAV both count as an empty sound.
    return durationOf(readWav(storedFile(recording)).value_or(Pcm()));
}

QString LabJourney::todaysReport() {
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    // %2 fills both ends of the date range, so the report covers a single day.
    return schoolSays(QString("trabalhos_aluno&usuario=%1&data1=%2&data2=%2").arg(pupil, today));
}

QStringList LabJourney::localRecordings() const {
    return QDir(app.dataFolder()).entryList({"*.wav"});
}

QStringList LabJourney::clips() {
    QStringList names = app.sounds();
    for (QString& name : names)
        name = name.section('/', -1);
    return names;
}

} // namespace varnel
