#pragma once

#include "media/core/speech.h"
#include "shared/books.h"

namespace varnel::media {

/// Plans one clip per sentence of the book, and returns them lesson by lesson.
std::vector<std::vector<Media>> addDictationClips(Plan& plan, const books::Book& book);

} // namespace varnel::media
