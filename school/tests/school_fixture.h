#pragma once

#include "school/files.h"
#include "school/school.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace varnel::school {

inline QString escaped(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

/// A freshly seeded school, asked without a network.
class SchoolFixture : public testing::Test {
protected:
    /// `command` is what follows "comando=" in an address.
    QString ask(const QString& command) {
        return school.execute(Request("comando=" + command.toUtf8()));
    }

    QString mail(int number) const {
        return readFile(folder.filePath(QString::asprintf("data/outbox/%06d.eml", number)));
    }

    QTemporaryDir folder;
    School school{folder.filePath("data"), folder.filePath("media")};
};

} // namespace varnel::school
