/*
 * Times a report of a thousand rows, from the tap to the drawn first page, against a budget. It
 * starts a local school and an app, uploads the rows through the HTTP client, and only then opens
 * the report screen, so the uploads stay outside the figure. The rows and the stored pupil id must
 * name the same pupil.
 */
#include "app/service/command.h"
#include "bench/bench.h"
#include "driver/driver.h"
#include "driver/local_school.h"
#include "platform/net/http_client.h"
#include "platform/platform.h"
#include "social/report/report_lines.h"

#include <QCoreApplication>
#include <QTime>

#include <functional>

namespace varnel {
namespace {

constexpr int rowCount = 1000;
constexpr int rounds = 20;
constexpr int uploadsInFlight = 8;
constexpr double budgetMilliseconds = 500;
constexpr auto pupilWithoutHistory = "1002";

// The rows start one second apart, so no two carry the same time: row 0 has 08:00:00 and row 999
// has 08:16:39.
Command reportLine(int row) {
    const QString time = QTime(8, 0).addSecs(row).toString("HH:mm:ss");
    return Command("trabalho_aluno")
        .with("id_aluno", pupilWithoutHistory)
        .with("trabalho", "Orvo Dictation")
        .with("livro", "Pallomar 1")
        .with("score", "80%")
        .with("hini", time)
        .with("hfim", time)
        .with("nivel", "Lesson 1");
}

/// A few requests at a time, as the app sends them: a thousand at once would time out in the
/// school's queue of handshakes and measure nothing.
void uploadReportLines() {
    int next = 0;
    int waiting = rowCount;
    int failed = 0;
    // Each reply starts the next upload, which keeps at most eight in flight. The callbacks use
    // these locals by reference, so the function must not return normally before the last reply.
    std::function<void()> sendNext = [&] {
        const Command line = reportLine(next++);
        HttpClient::current().transmit({line.address(), {}}, [&](const HttpReply& reply) {
            // A failed upload still counts as answered, or the wait below would not end.
            failed += !reply.ok();
            --waiting;
            if (next < rowCount)
                sendNext();
        });
    };
    for (int started = 0; started < uploadsInFlight; ++started)
        sendNext();
    while (waiting > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (failed > 0)
        throw DriverError(QString("%1 report lines were not uploaded").arg(failed));
}

/// From the tap on the generate button, through the school's reply, to the drawn first page.
void measureReport() {
    const LocalSchool school;
    Driver app({.service = school.root(), .certificate = school.certificate()});
    uploadReportLines();
    prefs::setString("CodAluno", pupilWithoutHistory);
    app.loadText("Scene {}");
    instantiate("Relatorio");
    app.frame();

    bench::Samples builds;
    for (int round = 0; round < rounds; ++round) {
        builds.time([&] {
            app.tap("btnGerarRelatorio");
            app.waitUntil([&] { return !app.sees("TelaLoad"); });
            app.draw();
        });
        // Checked outside the timed part, so that a report cut short fails the run and does not
        // pass for a fast one.
        if (app.node("objHorizontalbtnPaginacao").get("count").toInt() != pageCountFor(rowCount))
            throw DriverError("The report does not hold every row");
    }
    builds.report(QString("a report of %1 rows").arg(rowCount), budgetMilliseconds);
}

const bench::Group group{"report", measureReport};

} // namespace
} // namespace varnel
