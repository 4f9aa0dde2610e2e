#pragma once

#include <QString>

namespace varnel::school {

/// The school's "e-mail": one file per mail, named so that the newest sorts last.
class Outbox {
public:
    explicit Outbox(QString folder) : folder(std::move(folder)) {}

    void send(const QString& address, const QString& subject, const QString& body) const;

private:
    QString folder;
};

} // namespace varnel::school
