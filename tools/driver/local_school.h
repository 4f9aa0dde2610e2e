#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace varnel {

/// A freshly seeded varnel-school on a free port, for as long as this object lives.
class LocalSchool {
public:
    LocalSchool() { start(); }
    ~LocalSchool() { stop(); }

    /// After stop(), comes back on the same port with the same data.
    void start();
    void stop();

    const QString& root() const { return root_; }
    QString folder() const { return data_.path(); }
    QString certificate() const { return data_.filePath("certificate.pem"); }

private:
    QTemporaryDir data_;
    QProcess process_;
    QString root_;
};

} // namespace varnel
