#pragma once

#include <QStringList>

#include <optional>

namespace varnel {

/// The payload of a successful `login`: the user's fields separated by "*", then one "#id|name" per
/// registered book. A field that is missing reads as empty.
class LoginRecord {
public:
    struct Book {
        QString id;
        QString name;
    };

    explicit LoginRecord(const QString& text) : text_(text), fields_(text.split('*')) {}

    const QString& text() const { return text_; }
    /// It has all eleven fields and an id of digits.
    bool isComplete() const;

    QString id() const { return fields_.value(0); }
    /// "N" pupil, "S" teacher, "O" coordinator, "C" a user who sees every book.
    QString type() const { return fields_.value(1); }
    bool isPupil() const { return type() == "N"; }
    QString name() const { return fields_.value(2); }
    QString schoolId() const { return fields_.value(3); }
    QString countryId() const { return fields_.value(5); }
    /// "1" or "2".
    QString gender() const { return fields_.value(7); }
    /// Without the book parts, which follow the field directly.
    QString email() const { return fields_.value(10).section('#', 0, 0); }
    QList<Book> books() const;

private:
    QString text_;
    QStringList fields_;
};

/// What the device remembers of the user who signed in last.
namespace account {

LoginRecord record();
/// The preference CodAluno.
QString userId();
/// As typed at the sign-in.
QString userName();

void storeRecord(const LoginRecord& record);
void storeBooks(const LoginRecord& record);
/// Keeps the credentials, the password encrypted, so that the next start enters by itself.
void saveLogin(const LoginRecord& record, const QString& userName, const QString& password);
/// Nothing when it cannot be decrypted.
std::optional<QString> savedPassword();

bool isLoginSaved();
/// False brings the form back at the next visit of the login screen.
void setLoginSaved(bool saved);

} // namespace account
} // namespace varnel
