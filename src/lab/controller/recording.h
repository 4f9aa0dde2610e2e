#pragma once

#include <QList>
#include <QString>

namespace varnel::lab {

/// One finished take. It carries all that its upload needs, whatever is recorded next.
struct Recording {
    QString name;       ///< The item's name, "_" and the pupil's id.
    QByteArray file;    ///< A whole WAV file.
    double seconds = 0; ///< The time the pupil was given.
};

struct Upload {
    QString command;
    QList<std::pair<QString, QString>> form;
};

/// The service takes no more than twenty seconds in one form field.
bool isSentInHalves(const Recording& recording);
Upload uploadOf(const Recording& recording);

/// The bytes of an upload text, with or without its prefix; empty when it is not base64.
QByteArray fileFromUploadText(const QString& text);

} // namespace varnel::lab
