#pragma once

#include "bench/bench.h"
#include "driver/driver.h"
#include "driver/local_school.h"

#include <map>

/// The ways through the app that the groups share, each made of a pupil's taps.
namespace varnel::bench::tour {

/// From the opening to the book menu, as the demo pupil.
void signIn(Driver& app);

/// Opens screens and, when it measures, keeps the figures of each, in the order first seen.
class Screens {
public:
    Screens(Driver& app, bool measures) : app_(app), measures_(measures) {}

    /// Acts, and steps until the screen is ready. It measures how much later than its fixed waits
    /// the screen is ready, as a display that shows 60 frames a second would show it: a frame
    /// that takes longer than its sixtieth of a second, drawing included, holds up everything
    /// after it by the difference. Then it times the screen's own frames for a while.
    void open(const QString& screen, const std::function<void()>& act,
              const std::function<bool()>& isReady);

    void report() const;

private:
    struct Figures {
        Samples openings;
        Samples frames;
    };

    void step();
    void watch(const QString& screen);
    Figures& figuresOf(const QString& screen);

    Driver& app_;
    bool measures_;
    QStringList order_;
    std::map<QString, Figures> figures_;
};

/// The demo pupil on a tour of the screens, from the book menu back to it.
class Pupil {
public:
    using Visit = void (Pupil::*)();

    Pupil(Driver& app, Screens& screens) : app_(app), screens_(screens) {}

    void signIn();
    void visitSideMenu();
    /// From the book menu to the module choice.
    void visitBook(int book);
    /// Each from the book menu, through the book's module choice.
    void visitInBook(int book, std::initializer_list<Visit> visits);
    void visitLab();
    void visitActivities();
    void visitAdventure();
    void visitVideos();
    void visitAudio();

private:
    struct Activity {
        QString kind;
        QString button;
        QString scene;
        QString leave;
    };

    bool isOn(const QString& target) const;
    void visitActivity(const Activity& activity);
    void backToBookMenu();

    Driver& app_;
    Screens& screens_;
};

/// The demo pupil signed in to the app, which runs against a local school of its own.
struct SignedIn {
    explicit SignedIn(bool measures) : screens(app, measures) { pupil.signIn(); }

    const LocalSchool school;
    Driver app{{.service = school.root(), .certificate = school.certificate()}};
    Screens screens;
    Pupil pupil{app, screens};
};

} // namespace varnel::bench::tour
