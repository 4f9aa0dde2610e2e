/*
 * Writes each mail as a numbered text file, taking the next number from the folder itself, so the
 * count goes on after a restart.
 */
#include "school/outbox.h"

#include "school/files.h"

#include <QDateTime>
#include <QDir>

namespace varnel::school {

void Outbox::send(const QString& address, const QString& subject, const QString& body) const {
    const QStringList earlier = QDir(folder).entryList({"*.eml"}, QDir::Files, QDir::Name);
    // The zero-padded names sort by number: after "000041.eml" comes 42.
    const int number = earlier.isEmpty() ? 1 : QFileInfo(earlier.last()).baseName().toInt() + 1;
    // One arg call fills all the places at once, so a "%4" within a subject stays as it is.
    const QString mail =
        QString("From: Varnel <escola@example.com>\nTo: %1\nDate: %2\nSubject: %3\n"
                "Content-Type: text/plain; charset=utf-8\n\n%4")
            .arg(address, QDateTime::currentDateTime().toString(Qt::RFC2822Date), subject, body);
    writeFile(folder + QString::asprintf("/%06d.eml", number), mail.toUtf8(), Readers::OwnerOnly);
}

} // namespace varnel::school
