/*
 * Takes from a simulated microphone are followed from an item's record button to the school, with
 * checks on their sound, their length and the copy left on the device. An upload leaves about a
 * second after the take ends, so tests wait 1.2 seconds before they measure what the school holds.
 * Until a request succeeds, the take stays in a local file or, if that cannot be written, in
 * memory, and a later visit to the Lab sends it. The wire makes requests fail, hang or succeed,
 * and takeRequests() empties its list, so a bare call starts a fresh count.
 */
#include "lab/lab_journey.h"

#include "lab/items/item_templates.h"
#include "platform/audio/microphone.h"
#include "platform/storage/files.h"

#include <QDir>
#include <QProcess>

#include <malloc.h>

namespace varnel {
namespace {

const QString item = "PL1-L1-A1-a1";
const QString recording = "PL1-L1-A1-A-a1";

class LabRecording : public LabJourney {
protected:
    void SetUp() override {
        LabJourney::SetUp();
        openLesson(1);
        wire.takeRequests();
    }

    void recordToTheEnd(double seconds) {
        // The take ends at the item's own time limit, without a tap on stop.
        app.node(item).component<PGOTI_1>()->tempoDeGravacao = seconds;
        app.tap(item + "-record");
        waitForUnlock();
        app.wait(1.2);
    }
};

std::string soxSays(const QByteArray& wav) {
    QProcess sox;
    // sox writes its verbose lines and the figures of stat to standard error, so both channels are
    // read as one. simplified() then turns runs of spaces into single ones, which the patterns
    // rely on.
    sox.setProcessChannelMode(QProcess::MergedChannels);
    sox.start("sox", {"-V3", "-t", "wav", "-", "-n", "stat"});
    sox.write(wav);
    sox.closeWriteChannel();
    sox.waitForFinished();
    return sox.readAll().simplified().toStdString();
}

double heapMegabytes() {
    const auto heap = mallinfo2();
    // glibc counts blocks obtained by mmap apart from the rest. Large sample buffers can land
    // there, so both figures are needed.
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

TEST_F(LabRecording, TheSchoolGetsAStandardFileOfWhatTheMicrophoneHeard) {
    record(item, 3);
    app.wait(1.2);
    const std::string analysis = soxSays(storedFile(recording));
    // An RMS amplitude of 0.35 is that of a sine wave with a peak of 0.5, since 0.5 / √2 is about
    // 0.354.
    for (const char* fact :
         {"Channels : 1 ", "Sample Rate : 44100 ", "16-bit Signed Integer PCM",
          R"(Length \(seconds\): 3\.0)", R"(RMS amplitude: 0\.35)", "Rough frequency: 4(39|40) "})
        EXPECT_THAT(analysis, testing::ContainsRegex(fact));
    EXPECT_THAT(app.log().filter("base64"), IsEmpty());
}

TEST_F(LabRecording, TheTimeAllowedChoosesTheCommand) {
    recordToTheEnd(20);
    EXPECT_EQ(wire.takeRequests("gravaAudio").size(), 1);
    // Another tone makes the second take differ from the first. Both last 20 seconds at the
    // school, so the length alone could not tell a new file from a stale one.
    microphone().simulate(tone(220));
    const QByteArray first = storedFile(recording);

    // Half a second over 20 is enough to change the command, and the stored take is still 20
    // seconds long.
    recordToTheEnd(20.5);
    EXPECT_EQ(wire.takeRequests("gravaAudioMobile").size(), 1);
    EXPECT_NEAR(storedSeconds(recording), 20, 0.01);
    EXPECT_TRUE(storedFile(recording) != first);
}

TEST_F(LabRecording, ATakeStoppedEarlyIsKeptAndSilenceIsNot) {
    record(item, 0.5);
    app.wait(1.2);
    EXPECT_NEAR(storedSeconds(recording), 0.5, 0.05);
    recordToTheEnd(0.9);
    EXPECT_NEAR(storedSeconds(recording), 0.9, 0.05);

    wire.takeRequests();
    // A hundred zero samples stand for a microphone that hears nothing. Such a take must leave
    // neither a file nor a request.
    microphone().simulate(Pcm{std::vector<float>(100)});
    recordToTheEnd(2);
    EXPECT_THAT(localRecordings(), IsEmpty());
    EXPECT_THAT(wire.takeRequests("gravaAudio"), IsEmpty());
}

TEST_F(LabRecording, WithoutAMicrophoneTheRecordButtonsSaySoUntilOneIsPluggedIn) {
    const auto expectMicrophone = [&](bool isThere) {
        for (const QString& button : {item + "-record", QString("PL1-L1-A4-recordAll")}) {
            EXPECT_EQ(Button(app.node(button)).isInteractable(), isThere) << button.toStdString();
            EXPECT_EQ(app.node(button).get("iconName"), isThere ? "mic" : "mic_off");
        }
        EXPECT_EQ(app.sees("text:No microphone"), !isThere);
    };
    app.restart();
    openLab();
    openLesson(1);
    expectMicrophone(false);
    app.node(item).component<PGOTI_1>()->clickGravar(); // As a tap would, were the button on.
    app.wait(2);
    EXPECT_FALSE(app.sees("BarrasAudio"));
    EXPECT_THAT(clips(), IsEmpty());
    EXPECT_THAT(app.log(), Contains("Microfone não detectado!"));
    // Playing works without a microphone, and the unlocking that follows must not switch the
    // record buttons back on.
    app.tap(item + "-play");
    waitForUnlock();
    expectMicrophone(false);

    microphone().simulate(tone(440));
    // The lesson stays open while the microphone comes and goes, and one frame must be enough for
    // the buttons to follow.
    app.frame();
    expectMicrophone(true);
    record(item, 2);
    app.wait(1.2);
    EXPECT_NEAR(storedSeconds(recording), 2, 0.05);

    microphone().simulate(std::nullopt);
    app.frame();
    expectMicrophone(false);
}

TEST_F(LabRecording, LeavingWithinTheSecondLosesNothing) {
    record(item, 2);
    // The upload has not left yet when the lesson closes. The Lab itself is still open, so the
    // take goes out within the next second.
    closeLesson();
    app.wait(1);
    EXPECT_NEAR(storedSeconds(recording), 2, 0.05);

    openLesson(1);
    record(item, 3);
    closeLesson();
    // This leaves the Lab too, before the upload is due: the take waits as a file and goes out
    // when the Lab opens again.
    app.tap("btVoltar");
    app.wait(2);
    EXPECT_THAT(localRecordings(), SizeIs(1));
    openLab();
    app.wait(1.2);
    EXPECT_NEAR(storedSeconds(recording), 3, 0.05);
    EXPECT_THAT(localRecordings(), IsEmpty());
}

TEST_F(LabRecording, OnlyAFailedRequestKeepsATakeOnTheDeviceAndTheItemSaysWhenItWasSent) {
    const auto isSent = [&] { return app.node(item + "-record").get("isSent").toBool(); };
    // No reply at all and a reply with status 500 both count as failures. The second take replaces
    // the first, so one file remains after each round.
    for (const HttpReply& reply : {HttpReply::failure("down"), HttpReply::withStatus(500)}) {
        wire.reply("gravaAudio", reply);
        record(item, 2);
        app.wait(1.2);
        EXPECT_THAT(localRecordings(), SizeIs(1));
        EXPECT_FALSE(isSent());
    }
    // The page says nothing the Lab reads.
    wire.reply("gravaAudio", HttpReply::withStatus(200, "<html><body>Saved</body></html>"));
    record(item, 2);
    app.wait(1.2);
    EXPECT_THAT(localRecordings(), IsEmpty());
    EXPECT_TRUE(isSent());
    // The sent mark has to survive reopening the lesson, and it belongs to one item: a2 was not
    // recorded and stays unmarked.
    closeLesson();
    openLesson(1);
    EXPECT_TRUE(isSent());
    EXPECT_FALSE(app.node("PL1-L1-A1-a2-record").get("isSent").toBool());
}

TEST_F(LabRecording, ATakeLeftOnTheDeviceIsSentAtTheNextVisit) {
    wire.fail("gravaAudio");
    record(item, 3);
    app.tap(item + "-listen"); // The school has nothing yet.
    waitForUnlock();
    EXPECT_THAT(localRecordings(), SizeIs(1));

    // The classmate's number ends in this pupil's: for a pupil 123 the name ends in _9123.wav.
    // Picking files by the bare ending 123 would send a classmate's take as this pupil's.
    const QString classmates = recording + "_9" + pupil + ".wav";
    files::write(classmates, writeWav(tone(220)));
    wire.restore();
    app.restart();
    openLab();
    app.wait(3);
    EXPECT_NEAR(storedSeconds(recording), 3, 0.05);
    EXPECT_THAT(localRecordings(), ElementsAre(classmates));
}

/// The data folder will not take the take's file, as a full or read-only one would not.
class LabOnRefusingStorage : public LabRecording {
protected:
    void SetUp() override {
        LabRecording::SetUp();
        // A folder that is not empty takes the file's path, so a file can neither be opened there
        // for writing nor be renamed over it.
        QDir().mkpath(takesFile() + "/in the way");
    }

    QString takesFile() const {
        return app.dataFolder() + '/' + wavFileName(recording + '_' + pupil);
    }

    void makeRoom() { QDir(takesFile()).removeRecursively(); }

    double secondsOnTheDevice() const {
        QFile file(takesFile());
        // A path that cannot be opened as a file gives empty bytes, which hold no WAV and so count
        // as 0 seconds.
        const QByteArray wav = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
        return durationOf(readWav(wav).value_or(Pcm()));
    }
};

TEST_F(LabOnRefusingStorage, ATakeThatOnlyMemoryHoldsReachesTheSchoolAtTheNextVisit) {
    // With the wire working, the take goes to the school straight from memory and the pupil sees
    // no notice.
    record(item, 2);
    app.wait(1.2);
    EXPECT_NEAR(storedSeconds(recording), 2, 0.05);
    EXPECT_FALSE(app.sees("storageNotice"));

    wire.fail("gravaAudio");
    record(item, 3);
    app.wait(1.2);
    EXPECT_EQ(app.text("storageNotice"),
              "Sua gravação ainda não pôde ser guardada. Deixe o app aberto: o Lab vai tentar de "
              "novo.");
    closeLesson();
    EXPECT_TRUE(app.sees("parrotsStorageNotice"));

    // The app is not restarted in this test: the take exists only in memory, which has to carry it
    // through leaving the Lab and coming back.
    wire.restore();
    app.tap("btVoltar");
    app.wait(1);
    openLab();
    app.wait(1.2);
    EXPECT_NEAR(storedSeconds(recording), 3, 0.05);
    EXPECT_FALSE(app.sees("parrotsStorageNotice"));
}

TEST_F(LabOnRefusingStorage, LeavingWithinTheSecondLosesNothing) {
    record(item, 2);
    closeLesson();
    app.tap("btVoltar");
    app.wait(2);
    EXPECT_TRUE(storedFile(recording).isEmpty());
    openLab();
    app.wait(1.2);
    EXPECT_NEAR(storedSeconds(recording), 2, 0.05);
}

TEST_F(LabOnRefusingStorage, ATakeThatTheSchoolMissedIsWrittenOnceThereIsRoom) {
    prefs::setInt("Quintaro_idiomaSel", 1);
    wire.fail("gravaAudio");
    record(item, 3);
    app.wait(1.2);
    EXPECT_EQ(app.text("storageNotice"),
              "Your recording could not be saved yet. Keep the app open: the Lab will try again.");
    EXPECT_EQ(secondsOnTheDevice(), 0);

    // The wire still fails, so the notice can go away only because the retry wrote the file.
    makeRoom();
    app.wait(5);
    EXPECT_NEAR(secondsOnTheDevice(), 3, 0.05);
    EXPECT_FALSE(app.sees("storageNotice"));
    EXPECT_TRUE(storedFile(recording).isEmpty());
}

TEST_F(LabRecording, ASlowUploadNeitherDeletesNorOvertakesANewerTake) {
    wire.hold("gravaAudio");
    record(item, 2);
    // The second take is made while the first upload hangs. It has to wait its turn, so only one
    // request is out.
    record(item, 3);
    app.wait(2);
    EXPECT_THAT(wire.takeRequests("gravaAudio"), SizeIs(1));
    wire.letGo();
    app.wait(0.2);
    // The file left is the newer take's. The first upload's success must not delete it, or the 3
    // seconds would be lost.
    EXPECT_THAT(localRecordings(), SizeIs(1));

    wire.restore();
    app.wait(1.2);
    EXPECT_NEAR(storedSeconds(recording), 3, 0.05);
    EXPECT_THAT(localRecordings(), IsEmpty());
}

TEST_F(LabRecording, ATakeStillOnItsWayLocksTheButtonsForTwentySecondsAtMost) {
    wire.hold("gravaAudio");
    record(item, 2);
    wire.takeRequests();
    app.tap(item + "-listen");
    // Still locked at 19.5 seconds and free by 20.5: the two waits enclose the limit.
    app.wait(19.5);
    EXPECT_TRUE(isLocked());
    app.waitUntil([this] { return !isLocked(); }, 1);
    // The school holds no take yet, so asking it for one would play nothing or an older one.
    EXPECT_THAT(wire.takeRequests("pegaAudio"), IsEmpty());

    wire.restore();
    app.wait(0.2);
    app.tap(item + "-listen");
    waitForUnlock();
    EXPECT_EQ(clips().count("somLab"), 1);
}

TEST_F(LabRecording, FiftyTakesLeaveTheButtonsWorkingAndMemoryFlat) {
    // The wire would keep every upload.
    HttpClient& client = HttpClient::current();
    client.transport = std::bind_front(&HttpClient::transmit, &client);
    double warmedUp = 0;
    for (int take = 1; take <= 50; ++take) {
        record(item, 2);
        app.tap(item + "-listen");
        waitForUnlock();
        // Growth is measured from the tenth take, so what is allocated once at the start does not
        // count.
        if (take == 10)
            warmedUp = heapMegabytes();
    }
    EXPECT_EQ(clips().count("somLab"), 50);
    // Forty takes are 7 MB as files, and twice that as samples.
    EXPECT_LT(heapMegabytes() - warmedUp, 2);
}

} // namespace
} // namespace varnel
