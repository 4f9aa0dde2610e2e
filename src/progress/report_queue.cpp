#include "progress/report_queue.h"

#include "app/account.h"
#include "app/service/command.h"
#include "platform/platform.h"
#include "progress/keys.h"
#include "progress/progress_services.h"
#include "shared/books.h"

#include <QDate>
#include <QSet>

#include <array>

namespace varnel::progress {
namespace {

struct ActivityNames {
    const char* queueSuffix;
    const char* markPrefix;
    const char* pointsParameter;
    const char* work;
};

constexpr ActivityNames namesOf(Activity activity) {
    if (activity == Activity::challenge)
        return {"CHALLENGE_Rel", "cha_", "pontosRankCha", "Orvo Challenge"};
    return {"DICTATION_Rel", "dic_", "pontosRankDic", "Orvo Dictation"};
}

constexpr std::array uploadOrder{Activity::challenge, Activity::dictation};

/// Where a game was played. The stage's games wait in queues of their own, so that whichever
/// screen finally sends one sends it by the stage's rules. The queues of the activity list are
/// also those that held every game before, and are sent as they always were.
enum class Origin { activityList, stage };

QString queueKey(Activity activity, Origin origin) {
    const QString suffix = namesOf(activity).queueSuffix;
    return bookAndPupilKey(origin == Origin::stage ? suffix + "Adv" : suffix);
}

/// A queue's preference: its entries, each led by "*".
class Queue {
public:
    Queue(Activity activity, Origin origin) : key_(queueKey(activity, origin)) {}

    const QString& key() const { return key_; }
    QStringList entries() const { return prefs::getString(key_).split('*', Qt::SkipEmptyParts); }
    void append(const QString& entry) const { store(entries() << entry); }

    void removeAt(qsizetype index) const {
        QStringList left = entries();
        if (index < left.size())
            left.removeAt(index);
        store(left);
    }

    void dropDamagedEntries() const {
        QStringList sound = entries();
        sound.removeIf([](const QString& entry) { return !ReportRecord::parse(entry); });
        store(sound);
    }

private:
    void store(const QStringList& entries) const {
        prefs::setString(key_, entries.isEmpty() ? QString("") : '*' + entries.join('*'));
    }

    QString key_;
};

/// Keeps other uploads off a queue for as long as it lives, which ends with its routine.
class Claim {
public:
    explicit Claim(const Queue& queue) : key_(queue.key()) { claimed_.insert(key_); }
    ~Claim() { claimed_.remove(key_); }
    Q_DISABLE_COPY_MOVE(Claim)

    static bool isOn(const Queue& queue) { return claimed_.contains(queue.key()); }

private:
    static inline QSet<QString> claimed_;
    QString key_;
};

/// The school reads times with their colons as they are.
QString escapedTime(const QString& time) {
    return http::escape(time).replace("%3A", ":");
}

Command rankingMark(const ReportRecord& record, Activity activity, Sender sender) {
    const ActivityNames names = namesOf(activity);
    const QStringList nameParts{account::userId(), record.book, record.label};
    return Command("gravaDados")
        .with("vlr", names.markPrefix + nameParts.join('_'))
        .with("texto_gravar", markFlag(record, sender))
        .with(names.pointsParameter, record.score);
}

Command reportLine(const ReportRecord& record, Activity activity, Sender sender) {
    return Command("trabalho_aluno")
        .with("id_aluno", account::userId())
        .with("trabalho", namesOf(activity).work)
        .with("livro", books::title(record.book.toInt()))
        .with("score", record.score + '%')
        .withEscaped("hini", escapedTime(record.start))
        .withEscaped("hfim", escapedTime(record.end))
        .with("nivel", levelText(record, activity, sender));
}

/// The line waits for its mark: sent without it, it would be sent again with the retry.
Task<bool> deliver(ReportRecord record, Activity activity, Sender sender) {
    const QList<Command> requests{rankingMark(record, activity, sender),
                                  reportLine(record, activity, sender)};
    for (const Command& request : requests) {
        const Answer answer = co_await request.send();
        logDebug(answer ? "Report answered: " + answer.payload : "ERRO: " + answer.error);
        if (!answer)
            co_return false;
    }
    co_return true;
}

/// Reads the queue anew for each record, so that a game queued meanwhile is sent too.
Routine uploadQueue(Activity activity, Origin origin, Sender sender) {
    const Queue queue(activity, origin);
    if (Claim::isOn(queue))
        co_return;
    const Claim claim(queue);
    queue.dropDamagedEntries();
    qsizetype kept = 0;
    while (const auto record = ReportRecord::parse(queue.entries().value(kept))) {
        const bool isDelivered = co_await deliver(*record, activity, sender);
        if (isDelivered)
            queue.removeAt(kept);
        else
            ++kept;
    }
}

} // namespace

void queueReport(Activity activity, const QString& label, double score, const QString& startTime) {
    const ReportRecord record{.book = QString::number(chosenBook()),
                              .label = label,
                              .score = QString::number(score),
                              .date = QDate::currentDate().toString("dd/MM/yyyy"),
                              .start = startTime,
                              .end = ProgressServices::gravaHora()};
    Queue(activity, isWithAdventure() ? Origin::stage : Origin::activityList)
        .append(record.toEntry());
}

Routine uploadReports(Sender sender) {
    for (const Activity activity : uploadOrder) {
        // The stage sends only the games of its gates: a game of the list would get its mark.
        if (sender != Sender::stage)
            co_await uploadQueue(activity, Origin::activityList, sender);
        co_await uploadQueue(activity, Origin::stage, Sender::stage);
    }
}

} // namespace varnel::progress
