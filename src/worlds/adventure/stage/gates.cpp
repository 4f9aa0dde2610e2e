/*
 * Tells which activities a gate offers and turns their ids into labels and indexes. The book's
 * scheme picks a table, the stage a row and the gate a column, whose text is split at the spaces
 * into ids. The number in an id is a place in a completion list, so a Challenge's must be
 * converted to its group before it can be labelled or played.
 */
#include "worlds/adventure/stage/gates.h"

#include "progress/property.h"
#include "shared/books.h"

#include <QStringList>

#include <array>

namespace varnel::gates {

namespace {

struct StageGates {
    const char* checkpoint;
    const char* finish;
};
using Table = std::array<StageGates, progress::stageCount>;

constexpr Table twelveLessons{{
    {"D0 D1", "D2 D3 C3"},
    {"D4 D5 C5", "D6 D7 D8"},
    {"D9 C9", "D10 D11 C11"},
}};

constexpr Table eightLessons{{
    {"D0 D1", "D2 D3"},
    {"D4 C0", "D5 C1"},
    {"D6 C2", "D7 C3"},
}};

constexpr Table sixUnits{{
    {"D0", "D1"},
    {"D2 C0", "D3 C1"},
    {"D4 C2", "D5 C3"},
}};

const Table& tableOf(int book) {
    switch (books::scheme(book)) {
    case books::Scheme::twelveLessons: return twelveLessons;
    case books::Scheme::eightLessons: return eightLessons;
    case books::Scheme::sixUnits: break;
    }
    return sixUnits;
}

int challengeGroup(int book, int entry) {
    // The last group is not tested: it is the answer when no other group has the entry, so an
    // unknown entry ends up there too.
    constexpr int lastGroup = books::challengeGroupCount - 1;
    for (int group = 0; group < lastGroup; ++group)
        if (progress::challengeEntry(progress::Property::chasCompletos, book, group) == entry)
            return group;
    return lastGroup;
}

} // namespace

QList<QString> activityIds(int book, int stage, Gate gate) {
    if (stage < 1 || stage > progress::stageCount)
        return {};
    // Stage 1 is row 0: in a twelve-lesson book its finish gate gives D2, D3 and C3.
    const StageGates& row = tableOf(book)[stage - 1];
    return QString(gate == Gate::checkpoint ? row.checkpoint : row.finish).split(' ');
}

QString label(int book, const QString& id) {
    const int index = activityIndex(book, id);
    return isDictation(id) ? "Dictation - " + books::lessonLabel(book, index)
                           : "Challenge - " + books::challengeLabel(book, index);
}

bool isDictation(const QString& id) {
    return id.startsWith('D');
}

int listEntry(const QString& id) {
    return id.mid(1).toInt();
}

int activityIndex(int book, const QString& id) {
    // A Dictation's entry already is its lesson index; only a Challenge needs the search.
    return isDictation(id) ? listEntry(id) : challengeGroup(book, listEntry(id));
}

} // namespace varnel::gates
