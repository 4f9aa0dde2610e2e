#pragma once

#include "lab/lesson/lesson.h"

#include <QVariantList>

namespace varnel::lab {

/// Whole seconds in which a learner can say the text without hurrying.
int recordingSeconds(const QString& text);

/// The pages as LessonLayout.template.qml takes them, with every name and list worked out.
QVariantList layoutOf(const Lesson& lesson);

} // namespace varnel::lab
