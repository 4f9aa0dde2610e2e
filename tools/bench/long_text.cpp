#include "app/service/addresses.h"
#include "bench/tour.h"
#include "platform/net/http_client.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDate>
#include <QUrl>

namespace varnel {
namespace {

constexpr qsizetype messageCharacters = 1'000'000;
constexpr auto pupil = "1001", hisTeacher = "2001";
constexpr double frameBudgetMilliseconds = 8;
constexpr double scrollPixelsPerFrame = 45;
constexpr int scrollFrames = 240;
constexpr int openingRounds = 10;
/// The view puts the message's start in place two frames after the tap.
constexpr int framesUntilPlaced = 3;

/// What froze the screen: a megabyte of letters with no blank at which a line could wrap.
QString megabyteWithoutABlank() {
    QString text;
    text.reserve(messageCharacters);
    for (qsizetype i = 0; i < messageCharacters; ++i)
        text += QChar(char16_t(u'a' + i % 26));
    return text;
}

/// Posted, as the school takes no query that long.
void sendToThePupil(const QString& text) {
    const QByteArray form = "data=" + QDate::currentDate().toString("MM/dd/yyyy").toUtf8() +
                            "&dequem=" + hisTeacher + "&paraquem=" + pupil +
                            "&mensagem=" + QUrl::toPercentEncoding(text);
    std::optional<HttpReply> reply;
    HttpClient::current().transmit({addresses::command() + "grava_mensagem", form},
                                   [&](HttpReply answer) { reply = std::move(answer); });
    while (!reply)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!reply->ok())
        throw DriverError("The school did not take the message: " + reply->error);
}

void openTheInbox(Driver& app) {
    app.tap("BtnMenu");
    app.wait(0.6);
    app.tap("btnMensagens");
    app.waitUntil([&] { return app.sees("TituloMsg") && !app.showsSpinner(); });
    app.tap("btnEntrada");
    app.waitUntil([&] { return app.sees("Mensagem_0") && !app.showsSpinner(); });
}

/// Frames while the conversation moves by `pixels` each, as a steady flick moves it.
void scroll(Driver& app, bench::Samples& frames, double pixels) {
    const Node conversation = app.node("scrollChat");
    for (int frame = 0; frame < scrollFrames; ++frame)
        frames.time([&] {
            conversation.set("contentY", conversation.get("contentY").toDouble() + pixels);
            app.frame();
            app.draw();
        });
}

/// A message of a megabyte in the pupil's inbox beside an ordinary one: how late each opens, their
/// frames as they wait, the long one's frames as it opens, while it is read downwards from where it
/// opens and upwards from its end, and the frames that list the inbox that holds it.
void measureLongMessage() {
    bench::tour::SignedIn tour(false);
    tour.app.wait(2); // The book menu's entrance.
    sendToThePupil(megabyteWithoutABlank());
    openTheInbox(tour.app);

    // The seed's message of a few lines comes first: the first opening of any message also draws
    // the reading panel for the first time.
    bench::tour::Screens screens(tour.app, true);
    for (const auto& [message, button] : {std::pair{"a message of a few lines", "Mensagem_1"},
                                          {"a message of a megabyte", "Mensagem_0"}})
        screens.open(
            message, [&] { tour.app.tap(button); },
            [&] { return tour.app.sees("TrechoConversa_0"); });
    screens.report();

    bench::Samples openings;
    tour.app.tap("TG_MensagemLidas"); // Both are read by now, and read ones are hidden.
    for (int round = 0; round < openingRounds; ++round) {
        tour.app.tap("Mensagem_1");
        tour.app.wait(0.5);
        openings.time([&] {
            tour.app.tap("Mensagem_0");
            tour.app.draw();
        });
        for (int frame = 0; frame < framesUntilPlaced; ++frame)
            openings.time([&] {
                tour.app.frame();
                tour.app.draw();
            });
    }
    openings.report("a frame that opens it", frameBudgetMilliseconds);

    bench::Samples frames;
    scroll(tour.app, frames, scrollPixelsPerFrame);
    ScrollView(tour.app.node("scrollChat")).scrollToEnd();
    tour.app.frame();
    scroll(tour.app, frames, -scrollPixelsPerFrame);
    frames.report("a frame of it scrolling", frameBudgetMilliseconds);

    // Its reply arrives between frames, as the driver waits for it; the processor's figure leaves
    // that wait out.
    bench::Samples listings;
    for (int round = 0; round < openingRounds; ++round) {
        tour.app.tap("btnEnviado");
        tour.app.wait(0.5);
        listings.time([&] { tour.app.tap("btnEntrada"); });
        while (tour.app.showsSpinner()) // Its messages are read, and read ones are not shown.
            listings.time([&] {
                tour.app.frame();
                tour.app.draw();
            });
    }
    listings.report("a frame that lists the inbox with it", frameBudgetMilliseconds);
}

const bench::Group group{"long text", measureLongMessage};

} // namespace
} // namespace varnel
