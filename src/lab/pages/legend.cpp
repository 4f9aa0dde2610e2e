/*
 * Maps a page's kind to the names of the buttons that its legend explains, built from two shared
 * lists.
 */
#include "lab/pages/legend.h"

namespace varnel::lab {
namespace {

const QStringList speakingButtons{"listen", "record", "hearYourself"};
const QStringList keyButton{"answerKey"};

} // namespace

QStringList legendOf(PageKind kind) {
    // Without a default label, a compiler that checks enum switches can point out a kind that is
    // not listed.
    switch (kind) {
    case PageKind::Words:
    case PageKind::Pictures:
    case PageKind::Board:
    case PageKind::Sentences: return speakingButtons;
    case PageKind::PictureQuestions:
    case PageKind::Change:
    case PageKind::Questions:
    case PageKind::OpenQuestions: return speakingButtons + keyButton;
    case PageKind::TrueFalse: return keyButton;
    case PageKind::Dialogue:
    case PageKind::RolePlay:
    case PageKind::Choose:
    case PageKind::Match:
    case PageKind::Gaps:
    case PageKind::Poll: break;
    }
    // Reached by the kinds that break, which get an empty list.
    return {};
}

} // namespace varnel::lab
