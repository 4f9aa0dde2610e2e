#pragma once

#include "platform/scene/component.h"

#include <QHash>
#include <QStringList>

namespace varnel {

/// The catalogue of the books that have Lab lessons.
class DataLab : public Component {
    Q_OBJECT

public:
    /// The lesson titles in order, by book title.
    static inline QHash<QString, QStringList> TituloLessonLab;

    /// "Unit" for the two Higher books, "Lesson" for any other id.
    static QString lessonWord(int book);

protected:
    void onCreate() override;
};

} // namespace varnel
