/*
 * Gives whole-app tests their shared steps: signing in, asking the school directly and searching
 * the app's files for a text. Each test ends with a check for faults, and a failed one also prints
 * the end of the log.
 */
#include "support/journey.h"

#include "app/service/command.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace varnel {

void Journey::TearDown() {
    EXPECT_THAT(app.faults(), IsEmpty());
    if (HasFailure()) {
        const QStringList log = app.log();
        // With a log of 10 lines the start is -15, for which mid() returns the whole list.
        std::cerr << "The app's last words:\n" << log.mid(log.size() - 25).join('\n').toStdString();
    }
}

void Journey::waitForLoginForm() {
    steps::waitForLoginForm(app);
}

void Journey::submitLogin(const QString& user, const QString& password) {
    steps::submitLogin(app, user, password);
}

void Journey::signInAs(const QString& user) {
    waitForLoginForm();
    submitLogin(user);
    app.waitForScene("menuLogado");
}

QString Journey::schoolSays(const QString& commandAndParameters) {
    std::optional<Answer> answer;
    const HttpRequest request{addresses::command() + commandAndParameters, std::nullopt};
    HttpClient::current().transmit(request, [&](HttpReply reply) { answer = Answer::from(reply); });
    // The reply comes through the event loop, and its callback writes to a local, so the method
    // may not return earlier.
    while (!answer)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *answer ? answer->payload : answer->error;
}

bool Journey::isStoredInTheClear(const QString& text) const {
    // Hidden files and subfolders count too; the text is compared as UTF-8 bytes.
    QDirIterator files(app.dataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (QFile file(files.next());
            file.open(QFile::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    return false;
}

} // namespace varnel
