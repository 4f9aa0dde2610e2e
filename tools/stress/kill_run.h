#pragma once

#include "driver/local_school.h"
#include "stress/app_process.h"
#include "stress/dice.h"

#include <QHash>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <optional>

namespace varnel {

/// Kills the real app at random moments while a pupil plays, records and downloads, and checks
/// after each kill that it starts again with everything that it had finished.
class KillRun {
public:
    explicit KillRun(unsigned seed) : dice_(seed) {}

    void run(int kills);

private:
    using Milliseconds = std::chrono::milliseconds;

    static constexpr auto pupil = "aluno";
    static constexpr auto pupilId = "1001";
    /// Of the Dictations passed outside the Adventure.
    static constexpr auto completionList = "dicsCompletosSemAdv";
    static constexpr std::array playerBooks{10, 11, 12, 14, 41, 44};

    /// The folder of a book's tracks, on the device and at the school.
    static QString bookFolder(int book);
    static QString tracksAtSchool(int book);
    static std::optional<QByteArray> readFile(const QString& path);

    using Play = void (KillRun::*)(AppProcess& app);

    struct Scenario {
        const char* name;
        Play play;
    };

    /// What the app had stored before a kill, and must still hold after it.
    struct Stored {
        QHash<QString, int> bestScores;          ///< By key: the least that each may hold.
        QHash<QString, QStringList> reports;     ///< By queue key: entries that were queued.
        QHash<QString, QString> completionLists; ///< By key: as seen last.
        QHash<QString, QByteArray> takes;        ///< By file name: the newest finished take.
    };

    static const std::array<Scenario, 3> scenarios;

    // The kills, in kill_run.cpp

    void measure(const Scenario& scenario);
    void round(const Scenario& scenario);
    void beginAct(AppProcess& app, const QString& stage);
    Milliseconds anyMomentOf(std::chrono::duration<double, std::milli> length);
    QStringList options() const;
    void report(int kills) const;
    [[noreturn]] void fail(const QString& what) const;

    // The checks, in kill_checks.cpp

    void checkFiles();
    void checkTakes();
    void checkTracks(int book);
    void checkAfterKill(AppProcess& app);
    void checkPreferences(AppProcess& app);
    static QList<int> lostMarks(const QString& before, const QString& now);
    static QString keptHandOffOf(const QString& listKey);
    static std::optional<int> keptPass(const QString& kept);
    void checkReports(const QString& key, const QStringList& finished, const QString& queue);
    void checkDownloaded(int book);

    // The plays, in kill_plays.cpp

    void signIn(AppProcess& app);
    void openModules(AppProcess& app, int book);
    void playDictation(AppProcess& app);
    void noteFinishedDictation(AppProcess& app, int book, int lesson, int points);
    void noteCompletionList(AppProcess& app, int book);
    static QString listKey(int book);
    void record(AppProcess& app);
    void noteTakes();
    void download(AppProcess& app);

    Dice dice_;
    LocalSchool school_;
    QTemporaryDir data_;
    Stored stored_;
    QString playing_;                          ///< The scenario's name.
    QString stage_;                            ///< Where the play is, for the report of a kill.
    QString lastKill_ = "none";                ///< The stage that the last kill cut short.
    Milliseconds actBegan_{0};                 ///< In the app's life.
    Milliseconds leadLength_{0};               ///< The longest way up to an act, of real time.
    std::map<QString, Milliseconds> lengthOf_; ///< Of each scenario's act, of real time.
    std::map<QString, int> killsIn_;           ///< By the stage that each kill cut short.
    int checks_ = 0;
    int takesOnTheDevice_ = 0;
    int takesAtTheSchool_ = 0;
};

} // namespace varnel
