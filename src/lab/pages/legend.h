#pragma once

#include "lab/lesson/lesson.h"

#include <QStringList>

namespace varnel::lab {

/// What the legend under a page explains: the round buttons of its kind, of "listen", "record",
/// "hearYourself" and "answerKey", in that order. A dialogue's buttons and a sheet's carry their
/// own words, and a poll has none, so those pages have no legend.
QStringList legendOf(PageKind kind);

} // namespace varnel::lab
