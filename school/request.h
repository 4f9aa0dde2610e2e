#pragma once

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <stdexcept>

namespace varnel::school {

/// Answered with status 400. It names the parameter and never holds its value.
class BadRequest : public std::runtime_error {
public:
    explicit BadRequest(const QString& parameter);
};

/// A pattern that must match a whole text, ignoring case.
QRegularExpression wholeText(const QString& pattern);

/// The parameters of one command. Each reader throws BadRequest for a missing or malformed one.
class Request {
public:
    /// `query` is percent-encoded "name=value" pairs joined by "&". A "+" stands for itself.
    explicit Request(const QByteArray& query);

    bool has(const QString& name) const { return parameters.contains(name); }

    /// May be empty.
    QString text(const QString& name) const;
    QString filledText(const QString& name) const;
    QString oneOf(const QString& name, const QStringList& choices) const;
    QRegularExpressionMatch match(const QString& name, const QRegularExpression& pattern) const;
    /// A whole number from 0 up.
    int number(const QString& name) const;
    int number(const QString& name, int lowest, int highest) const;
    /// Day first, unless `format` says otherwise.
    QDate date(const QString& name, const QString& format = "d/M/yyyy") const;
    QTime time(const QString& name) const;

private:
    QHash<QString, QString> parameters;
};

} // namespace varnel::school
