#pragma once

#include "media/core/speech.h"

namespace varnel::media {

struct DictationBook {
    int id;
    const char* folder; ///< Names the book's file in content/dictation/ and its folder of clips.
    const char* clipPrefix;
    const char* lessonWord = "Lesson";
};

/// The twelve books that have dictations.
const std::vector<DictationBook>& dictationBooks();

/// Plans one clip per sentence of the book, and returns them lesson by lesson.
std::vector<std::vector<Media>> addDictationClips(Plan& plan, const DictationBook& book);

} // namespace varnel::media
