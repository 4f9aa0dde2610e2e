#include "driver/driver.h"
#include "driver/local_school.h"
#include "platform/random.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"
#include "stress/bad_line.h"
#include "stress/stress.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace varnel {
namespace {

constexpr int actionsPerVisit = 500;
constexpr int actionsBetweenChecks = 100;
constexpr double calmSeconds = 60; // Longer than any wait of the app, a recording included.
constexpr qsizetype longestTrailLine = 120;

const QStringList users{"aluno", "aluno", "aluno", "novato", "professor", "coordenador"};
const QStringList texts{"",       "Yes, I am.", "01022012", "a@example.com", "ALUNO01",
                        "varnel", "<b>*|#&=%",  "Ação ñ 😀", "x' OR '1'='1",  QString(300, 'w')};
const QStringList keys{"Return", "Tab", "Up", "Left", "Space", "Backspace", "Escape"};
const std::array windowSizes{QSize(1280, 720), QSize(1024, 768), QSize(1600, 720)};

/// A restless child: taps, drags and types at random while the connection misbehaves.
class Walk {
public:
    explicit Walk(unsigned seed) : dice_(seed) { seedRandom(seed); }

    void run(int actions) {
        for (int done = 0; done < actions; ++done) {
            if (done % actionsPerVisit == 0)
                beginVisit();
            act();
            pass(dice_.percent(15) ? dice_.between(0, 3) : dice_.between(0, 0.2));
            app_.draw();
            checkNoSceneIsFaulty();
            if ((done + 1) % actionsBetweenChecks == 0)
                checkNothingIsStuck();
        }
        for (const auto& [screen, count] : actionsOn_)
            std::cout << qPrintable(QString("%1  %2\n").arg(count, 7).arg(screen));
    }

private:
    /// Opens the app again, mostly as someone else, so that no one screen takes the whole walk.
    void beginVisit() {
        trail_.clear();
        prefs::setString("loginSalvo", "nao");
        app_.restart();
        app_.resize(size_ = dice_.oneOf(windowSizes));
        line_.spoiledPercent = 0;
        if (dice_.percent(90)) {
            pass(6);
            app_.type("txtLogUser", dice_.oneOf(users));
            app_.type("txtLogPassword", "varnel");
            app_.tap("BtnEntrar");
            app_.waitForScene("menuLogado");
        }
        line_.spoiledPercent = dice_.oneOf(std::array{5, 20, 50});
    }

    void act() {
        ++actionsOn_[app_.scenes().value(app_.scenes().size() - 1).section('_', 0, 0)];
        const QList<Driver::Control> controls = app_.controls();
        const int kind = dice_.below(100);
        if (kind < 70 && !controls.isEmpty()) {
            operate(leastTried(controls));
        } else if (kind < 85) {
            const QPointF point = anyPoint();
            note(QString("tap at %1, %2").arg(point.x()).arg(point.y()));
            app_.tapAt(point);
        } else if (kind < 95) {
            note("drag");
            const QPointF from = anyPoint();
            app_.dragBetween(from, anyPoint());
        } else {
            const QString key = dice_.oneOf(keys);
            note("key " + key);
            app_.key(key);
        }
    }

    /// Preferring what has been tried least takes the walk deep instead of out by the back button.
    Driver::Control leastTried(const QList<Driver::Control>& controls) {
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
        const int x = dice_.below(size_.width());
        return QPoint(x, dice_.below(size_.height()));
    }

    void pass(double seconds) {
        for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
            line_.tick();
            app_.frame();
        }
    }

    void checkNoSceneIsFaulty() {
        for (const QString& fault : app_.faults())
            if (!fault.startsWith("QBuffer::seek")) // Qt's remark on a garbled video.
                fail(fault);
    }

    /// Once the connection is sound again, every wait must end in something to tap.
    void checkNothingIsStuck() {
        const int spoiled = std::exchange(line_.spoiledPercent, 0);
        for (double waited = 0; app_.controls().isEmpty() || app_.showsSpinner(); ++waited) {
            if (waited > calmSeconds)
                fail("The screen stays covered");
            pass(1);
        }
        line_.spoiledPercent = spoiled;
        app_.sounds();
    }

    void note(const QString& action) {
        for (const QString& line : app_.log())
            trail_.append("    " + line.left(longestTrailLine));
        trail_.append(app_.scenes().join('/') + ": " + action);
    }

    [[noreturn]] void fail(const QString& what) {
        const QString picture = QDir::temp().filePath(
            QString("varnel-walk-%1.png").arg(QCoreApplication::applicationPid()));
        app_.shot(picture);
        throw DriverError(trail_.join('\n') + '\n' + what + "\nSee " + picture);
    }

    Dice dice_;
    LocalSchool school_;
    Driver app_{{.service = school_.root(),
                 .certificate = school_.certificate(),
                 .microphone = resources::mediaFile("Sons/Musica/menu.wav")}};
    BadLine line_{dice_};
    QSize size_;
    QStringList trail_; ///< This visit's actions and log lines.
    QHash<QString, int> tries_;
    std::map<QString, int> actionsOn_;
};

const Stress walk{"walk", "COUNT random taps, drags and keys over a bad connection",
                  [](int count, unsigned seed) { Walk(seed).run(count); }};

} // namespace
} // namespace varnel
