// The real app in an X window, operated through the X server's own mouse and keyboard, and heard
// through a sound server of the test's own.

#include "support/activity_play.h"
#include "support/loudness.h"
#include "support/real_window.h"

#include "activities/dictation/data_dictation.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/microphone.h"
#include "platform/audio/wav.h"
#include "platform/settings.h"
#include "progress/keys.h"
#include "school/school.h"

#include <QDirIterator>

namespace varnel {
namespace {

bool anyFileHolds(const QString& folder, const QByteArray& text) {
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (QFile file(files.next()); file.open(QFile::ReadOnly) && file.readAll().contains(text))
            return true;
    return false;
}

/// The sentence whose clip is ".../PL1_dictation_1_7": the first spelling of the lesson's eighth.
QString sentenceOfClip(const QString& file) {
    const QStringList parts = QFileInfo(file).completeBaseName().split('_');
    if (parts.size() != 4)
        return {};
    const dataDictation bank;
    for (const dataDictation::Livro& livro : bank.livros)
        if (livro.sigla == parts[0] + '_' + parts[1] + '_')
            return livro.respostas.value(parts[2].toInt() - 1).value(parts[3].toInt()).value(0);
    return {};
}

TEST_F(RealWindow, APupilSignsInWithTheMouseAndTheKeysAccentsIncluded) {
    waitForLoginForm(); // The driver's copy at the same size tells where the controls are.
    openApp();
    findWindow();
    signIn(userName, password);
    EXPECT_EQ(preference("usuarioTrilo"), userName);
    EXPECT_EQ(preference("NomeAvatar"), "Rena Rara");
    app_.terminate();
    app_.waitForFinished();
    EXPECT_FALSE(anyFileHolds(appData_.path(), password.toUtf8()));
    EXPECT_FALSE(anyFileHolds(runtime_.path(), password.toUtf8())) << "The log holds the password";
}

// The copy walks the same way a step ahead, so that each click waits for the window to show what
// the copy shows. Like the pupil, the test learns each sentence from its clip, here as the window
// starts it.
TEST_F(RealWindow, APupilTypesADictationOnTheKeyboardAndTheSchoolHearsOfIt) {
    openFirstDictation();

    for (int round = 0; round < 5; ++round) {
        const QString sentence = sentenceOfClip(nextClip());
        ASSERT_FALSE(sentence.isEmpty()) << "No sentence was heard in round " << round + 1;
        pupil::waitToType(app);
        app.wait(0.5);
        waitUntilShown("btCheck");
        ASSERT_NO_FATAL_FAILURE(typeInWindow(sentence));
        pupil::tapOut(app, pupil::sentence(app));
        clickInBoth("btCheck");
        app.waitUntil([&] { return app.sees("goRespostaCerta"); });
        app.wait(1);
        clickInBoth("btFechaRespostaCerta");
    }
    app.wait(1);
    clickInBoth("btFechaMensagem");
    app.waitForScene("SelecionaDidaticos");
    app.wait(1);
    waitUntilShown("text:Lesson 3");
    EXPECT_EQ(preference(progress::bookAndPupilKey("DICTATION_Comp1")), "100");

    const QString pupilCode = preference("CodAluno");
    app_.terminate();
    app_.waitForFinished();
    school_.terminate();
    school_.waitForFinished();
    school::School school(schoolData_.path(), settings().mediaFolder + "/school");
    const QString held = school.execute(school::Request(
        ("comando=trabalhos_aluno&usuario=" + pupilCode + "&data1=01/01/2000&data2=01/01/2100")
            .toUtf8()));
    EXPECT_THAT(held.toStdString(), testing::HasSubstr("Orvo Dictation|"));
    EXPECT_THAT(held.toStdString(), testing::HasSubstr("|Pallomar 1|100%|Lesson 1"));
}

TEST_F(RealWindow, TheSentenceComesOutOfTheSpeaker) {
    ASSERT_NO_FATAL_FAILURE(startSoundServer());
    if (IsSkipped())
        return;
    const QString recording = runtime_.filePath("speaker.raw");
    openActivityList();
    // Started before the tap, since on a busy machine the recorder may be slower than the second
    // that the sentence waits; the tap's own sound is set apart from the sentence by that second.
    ASSERT_NO_FATAL_FAILURE(startRecordingTheSpeaker(recording));
    openFirstLesson();
    const QString file = nextClip();
    ASSERT_FALSE(file.isEmpty()) << "No sentence was played";
    pupil::waitToType(app);
    app.wait(0.5);
    waitUntilShown("btCheck"); // The sentence has ended, by the game's clock.
    // The speaker runs behind that clock by its stream's latency, which a busy machine lengthens.
    EXPECT_TRUE(eventually([&] { return endsInSilence(samplesIn(recording), recordingRate); }))
        << "The speaker does not fall silent";
    stopRecording();

    const AudioClip clip = AudioClip::load(file);
    const Loudness expected = loudnessOf(clip.sound().samples, clip.sound().rate);
    const Loudness heard = loudnessOf(samplesIn(recording), recordingRate);
    SCOPED_TRACE(QString("The clip sounds for %1 s at %2, the speaker for %3 s at %4")
                     .arg(expected.seconds)
                     .arg(expected.rootMeanSquare)
                     .arg(heard.seconds)
                     .arg(heard.rootMeanSquare)
                     .toStdString());
    EXPECT_GT(expected.seconds, 0.5);
    // A busy machine may leave gaps in the stream, which only lengthen it.
    EXPECT_GT(heard.seconds, 0.95 * expected.seconds);
    EXPECT_LT(heard.seconds, 1.5 * expected.seconds + 0.5);
    EXPECT_NEAR(heard.rootMeanSquare / expected.rootMeanSquare, 1, 0.3);
}

TEST_F(RealWindow, SpeechIntoTheMicrophoneReachesTheSchool) {
    ASSERT_NO_FATAL_FAILURE(startSoundServer());
    if (IsSkipped())
        return;
    const QString item = "PL1-L1-A1-a1";
    const AudioClip speech = AudioClip::load(QString(lessonClips) + '0');
    ASSERT_TRUE(speech);
    const QString speechFile = runtime_.filePath("speech.wav");
    QFile file(speechFile);
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(writeWav(speech.sound())) > 0);
    file.close();

    openModuleChoice();
    microphone().simulate(speech.sound()); // The copy hears the same, without a sound server.
    clickInBoth("btLab");
    app.waitFor("btLesson1");
    app.wait(1);
    clickInBoth("btLesson1");
    app.wait(1.3); // Its items set themselves up.
    // A lesson's items may still be setting themselves up when they first look ready.
    const QString recordButton = item + "-record";
    waitUntilShown(recordButton);
    app.tap(recordButton);
    app.waitFor("Stop_btn", 1);
    app.wait(0.5);
    bool isRecording = false;
    for (int attempt = 0; attempt < signInAttempts && !isRecording; ++attempt) {
        click(recordButton);
        isRecording = eventually([&] { return looksAsInTheCopy("Stop_btn"); });
    }
    ASSERT_TRUE(isRecording) << "The window does not record";
    ASSERT_TRUE(run("paplay", {"--device=room", speechFile}));
    clickInBoth("Stop_btn");

    const QString name = item.left(item.size() - 2) + "A-a1_" + preference("CodAluno");
    QByteArray stored;
    ASSERT_TRUE(eventually([&] { return !(stored = storedRecording(name)).isEmpty(); }))
        << "The school has no recording " << name.toStdString();
    const std::optional<Pcm> heard = readWav(stored);
    ASSERT_TRUE(heard);
    const Loudness expected = loudnessOf(speech.sound().samples, speech.sound().rate);
    const Loudness received = loudnessOf(toMono(*heard).samples, heard->rate);
    SCOPED_TRACE(QString("The speech lasts %1 s at %2, the school's take %3 s at %4")
                     .arg(expected.seconds)
                     .arg(expected.rootMeanSquare)
                     .arg(received.seconds)
                     .arg(received.rootMeanSquare)
                     .toStdString());
    EXPECT_GT(received.seconds, 0.8 * expected.seconds);
    EXPECT_NEAR(received.rootMeanSquare / expected.rootMeanSquare, 1, 0.4);
}

} // namespace
} // namespace varnel
