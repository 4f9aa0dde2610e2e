#include "app/service/command.h"
#include "bench/bench.h"
#include "driver/driver.h"
#include "driver/local_school.h"
#include "platform/net/http_client.h"
#include "platform/platform.h"
#include "social/report/report_lines.h"

#include <QCoreApplication>
#include <QTime>

namespace varnel {
namespace {

constexpr int rowCount = 1000;
constexpr int rounds = 20;
constexpr double budgetMilliseconds = 500;
constexpr auto pupilWithoutHistory = "1002";

void uploadReportLines() {
    int waiting = rowCount;
    for (int row = 0; row < rowCount; ++row) {
        const QString time = QTime(8, 0).addSecs(row).toString("HH:mm:ss");
        const Command line = Command("trabalho_aluno")
                                 .with("id_aluno", pupilWithoutHistory)
                                 .with("trabalho", "Orvo Dictation")
                                 .with("livro", "Pallomar 1")
                                 .with("score", "80%")
                                 .with("hini", time)
                                 .with("hfim", time)
                                 .with("nivel", "Lesson 1");
        HttpClient::current().transmit({line.address(), {}}, [&](const HttpReply&) { --waiting; });
    }
    while (waiting > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
        if (app.node("objHorizontalbtnPaginacao").get("count").toInt() != pageCountFor(rowCount))
            throw DriverError("The report does not hold every row");
    }
    builds.report(QString("a report of %1 rows").arg(rowCount), budgetMilliseconds);
}

const bench::Group group{"report", measureReport};

} // namespace
} // namespace varnel
