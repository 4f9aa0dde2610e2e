#pragma once

#include "activities/children/child_activity.h"

namespace varnel {

/// The children's Dictation: hear a word, see its picture and spell it with letter tiles.
class SpellingGame : public ChildActivity {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(int wordLength READ wordLength NOTIFY changed)
    Q_PROPERTY(QString spelled READ spelled NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    /// A letter for each tile, or a blank where it was used.
    Q_PROPERTY(QString tiles MEMBER tiles_ NOTIFY changed)

public:
    SpellingGame() : ChildActivity(children::Kind::dictation, children::phrases::spellTheWord) {}

    Q_INVOKABLE void choose(int tile);

signals:
    void refused(int tile);

private:
    Routine playRounds(QList<children::Word> words) override;
    QString picture() const { return word_.picture; }
    int wordLength() const { return int(word_.text.size()); }
    QString spelled() const { return spelling_.spelled(); }
    QString hint() const { return spelling_.hint(); }

    children::Word word_;
    children::Spelling spelling_;
    QString tiles_;
};

} // namespace varnel
