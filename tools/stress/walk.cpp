/*
 * Drives the app with random input drawn from one seed and throws a DriverError at the first
 * fault, with the trail of the current visit. A run is cut into visits: each restarts the app,
 * takes one way to a screen over a sound line, and then acts at random while the line is spoiled.
 * After each action some time passes, a picture is drawn and faults are looked for; at longer
 * intervals the line is made sound and the app must come to rest. The watchdog hears of each
 * action before it is made, so that it can name the one that hung or crashed.
 */
#include "driver/driver.h"
#include "driver/local_school.h"
#include "platform/net/http_client.h"
#include "platform/random.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"
#include "stress/bad_line.h"
#include "stress/places.h"
#include "stress/stress.h"
#include "stress/watchdog.h"
#include "stress/ways.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace varnel {
namespace {

constexpr int actionsPerVisit = 250;
constexpr int actionsBetweenChecks = 100;
constexpr double calmSeconds = 60; // Longer than any wait of the app, a recording included.
constexpr qsizetype longestTrailLine = 120;
/// Far longer than any frame takes, even in a build with sanitizers.
constexpr std::chrono::seconds longestFrame(120);

const QStringList texts{"",       "Yes, I am.", "01022012", "a@example.com", "ALUNO01",
                        "varnel", "<b>*|#&=%",  "Ação ñ 😀", "x' OR '1'='1",  QString(300, 'w')};
const QStringList keys{"Return", "Tab", "Up", "Left", "Space", "Backspace", "Escape"};
const std::array windowSizes{QSize(1280, 720), QSize(1024, 768), QSize(1600, 720)};

/// Qt's media backend warns of a damaged video while the app goes on playing what it can of it.
bool isRemarkOnGarbledVideo(const QString& warning) {
    return warning.startsWith("QBuffer::seek") || warning.startsWith("error in decoder");
}

/// A restless child: taps, drags and types at random while the connection misbehaves.
class Walk {
public:
    // One seed starts both the walk's own dice and the generator behind seedRandom, so that
    // neither varies between runs of the same seed.
    explicit Walk(unsigned seed) : seed_(seed), dice_(seed) { seedRandom(seed); }

    void run(int actions) {
        // With 600 actions, visits begin before actions 1, 251 and 501, and the check for stuck
        // waits follows actions 100, 200 and so on. The counter is a member because the messages
        // quote it.
        for (done_ = 0; done_ < actions; ++done_) {
            if (done_ % actionsPerVisit == 0)
                beginVisit();
            act();
            // Mostly the next action comes within 0.2 s, while the app may still be busy with the
            // last one; now and then it gets up to 3 s.
            pass(dice_.percent(15) ? dice_.between(0, 3) : dice_.between(0, 0.2));
            app_.draw();
            checkNoSceneIsFaulty();
            if ((done_ + 1) % actionsBetweenChecks == 0)
                checkNothingIsStuck();
        }
        report();
    }

private:
    /// Opens the app again, mostly as someone else and on another screen, so that the walk
    /// reaches every screen and no one screen takes the whole walk.
    void beginVisit() {
        trail_.clear();
        // Must be set before the restart, as the ways expect to find the login form and sign in
        // themselves.
        prefs::setString("loginSalvo", "nao");
        app_.restart();
        app_.resize(size_ = dice_.oneOf(windowSizes));
        // The last visit left its own percentage here; the way is taken without it, so that a bad
        // line is not what makes it miss.
        line_.spoiledPercent = 0;
        const Way& way = dice_.oneOf(ways());
        note(QString("the way to the ") + way.name);
        try {
            way.take(app_, dice_);
        } catch (const DriverError& error) {
            // A way that cannot be taken does not end the run: the reason is kept for the report,
            // and the walk goes on from wherever the app stands.
            waysMissed_[way.name].append(QString(error.what()).simplified().left(longestTrailLine));
        }
        ++visitsBy_[way.name];
        line_.spoiledPercent = dice_.oneOf(std::array{5, 20, 50});
    }

    void act() {
        ++actionsOn_[placeOf(app_)];
        const QList<Driver::Control> controls = app_.controls();
        // Of 100 draws, 70 operate a control, 15 tap any point, 10 drag and 5 press a key. Without
        // controls the first branch is passed over and its share falls to the taps at any point.
        const int kind = dice_.below(100);
        if (kind < 70 && !controls.isEmpty()) {
            operate(leastTried(controls));
        } else if (kind < 85) {
            const QPointF point = anyPoint();
            note(QString("tap at %1, %2").arg(point.x()).arg(point.y()));
            app_.tapAt(point);
        } else if (kind < 95) {
            // Half the drags begin on something that may be dragged.
            const QPointF from =
                controls.isEmpty() || dice_.percent(50) ? anyPoint() : dice_.oneOf(controls).point;
            const QPointF to = anyPoint();
            note(QString("drag from %1, %2 to %3, %4")
                     .arg(from.x())
                     .arg(from.y())
                     .arg(to.x())
                     .arg(to.y()));
            app_.dragBetween(from, to);
        } else {
            const QString key = dice_.oneOf(keys);
            note("key " + key);
            app_.key(key);
        }
    }

    /// Preferring what has been tried least takes the walk deep instead of out by the back button.
    Driver::Control leastTried(const QList<Driver::Control>& controls) {
        // The best of three draws, where a later one wins only with fewer tries: for controls
        // tried 4, 1 and 2 times, in that order, the second is taken. Drawing keeps some chance
        // for the others. The counts go by name and last over all visits.
        Driver::Control best = dice_.oneOf(controls);
        for (int draws = 2; draws > 0; --draws)
            if (const auto other = dice_.oneOf(controls); tries_[other.name] < tries_[best.name])
                best = other;
        ++tries_[best.name];
        return best;
    }

    void operate(const Driver::Control& control) {
        note("tap " + control.name);
        app_.tapAt(control.point);
        if (control.takesText)
            app_.typeAtCaret(dice_.oneOf(texts));
        else if (dice_.percent(10))
            app_.tapAt(control.point); // Children tap twice.
    }

    QPointF anyPoint() {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // unspecified and a seed must give the same point with any compiler.
        const int x = dice_.below(size_.width());
        return QPoint(x, dice_.below(size_.height()));
    }

    void pass(double seconds) {
        // Rounded to whole frames: a pause of less than half a frame runs none, and the next
        // action follows at once.
        for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
            line_.tick();
            app_.frame();
            watchdog_.beat();
        }
    }

    void checkNoSceneIsFaulty() {
        for (const QString& fault : app_.faults())
            if (!isRemarkOnGarbledVideo(fault))
                fail(fault);
        if (const QString overlay = overlayBeneathAScene(app_); !overlay.isEmpty())
            fail("The " + overlay + " stays open beneath " + app_.scenes().last());
    }

    /// Once the connection is sound again, every request and every wait must end, and in
    /// something to tap.
    void checkNothingIsStuck() {
        // Keeps the visit's percentage while the line is sound, to be put back once the app has
        // come to rest.
        const int spoiled = std::exchange(line_.spoiledPercent, 0);
        const auto isBusy = [this] {
            return app_.controls().isEmpty() || app_.showsSpinner() ||
                   HttpClient::current().requestsOutstanding() > 0;
        };
        // Each round passes one second of frames, so a wait that is still busy after 61 of them
        // fails.
        for (double waited = 0; isBusy(); ++waited) {
            if (waited > calmSeconds)
                fail(HttpClient::current().requestsOutstanding() > 0 ? "A request never ends"
                                                                     : "The screen stays covered");
            pass(1);
        }
        line_.spoiledPercent = spoiled;
        app_.sounds();
    }

    void report() const {
        std::cout << "Actions on each screen:\n";
        QSet<QString> scenes;
        QSet<QString> overlays;
        for (const auto& [place, count] : actionsOn_) {
            std::cout << qPrintable(QString("%1  %2\n").arg(count, 7).arg(place));
            // A place such as "menuLogado + ranking" counts as the scene "menuLogado" and the
            // overlay "ranking".
            scenes.insert(place.section(" + ", 0, 0));
            for (const QString& over : place.split(" + ").mid(1))
                overlays.insert(over);
        }
        std::cout << scenes.size() << " scenes and " << overlays.size()
                  << " overlays and panels seen.\nVisits by the way to each screen:\n";
        for (const auto& [way, count] : visitsBy_) {
            QStringList missed = waysMissed_.value(way);
            // Counted before the duplicates go, so three misses for the same reason show as
            // "missed 3" with the reason once.
            const qsizetype times = missed.size();
            missed.removeDuplicates();
            std::cout << qPrintable(QString("%1  %2").arg(count, 7).arg(way));
            if (times > 0)
                std::cout << ", missed " << times << ": " << qPrintable(missed.join("; "));
            std::cout << '\n';
        }
    }

    // Call it before the action itself, or a hang would be blamed on the action before.
    void note(const QString& action) {
        for (const QString& line : app_.log())
            trail_.append("    " + line.left(longestTrailLine));
        trail_.append(app_.scenes().join('/') + ": " + action);
        watchdog_.describe(
            QString("%1 (action %2 of seed %3)").arg(trail_.last()).arg(done_ + 1).arg(seed_));
    }

    [[noreturn]] void fail(const QString& what) {
        // The process id keeps walks that run side by side from overwriting each other's picture.
        // It is taken before the throw, since unwinding destroys the app.
        const QString picture = QDir::temp().filePath(
            QString("varnel-walk-%1.png").arg(QCoreApplication::applicationPid()));
        app_.shot(picture);
        throw DriverError(trail_.join('\n') + '\n' + what +
                          QString(" (action %1 of seed %2)").arg(done_ + 1).arg(seed_) + "\nSee " +
                          picture);
    }

    unsigned seed_;
    int done_ = 0;
    // The order of these members matters: the dice come before the line that is built on them, and
    // the school before the app that is given its root and certificate.
    Dice dice_;
    Watchdog watchdog_{longestFrame};
    LocalSchool school_;
    Driver app_{{.service = school_.root(),
                 .certificate = school_.certificate(),
                 .microphone = resources::mediaFile("Sons/Musica/menu.wav")}};
    BadLine line_{dice_};
    QSize size_;
    QStringList trail_; ///< This visit's actions and log lines.
    QHash<QString, int> tries_;
    std::map<QString, int> actionsOn_;
    std::map<QString, int> visitsBy_;
    QHash<QString, QStringList> waysMissed_;
};

// Constructing this enters the walk in Stress::all(), where main finds it by name.
const Stress walk{"walk", "COUNT random taps, drags and keys over a bad connection",
                  [](int count, unsigned seed) { Walk(seed).run(count); }};

} // namespace
} // namespace varnel
