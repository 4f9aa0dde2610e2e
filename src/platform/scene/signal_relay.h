#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace varnel {

/// Connects a signal known only by name, as those declared in QML are, to a function.
/// The sender owns the relay.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject& sender, const char* signature, QObject* context,
                std::function<void()> handler)
        : QObject(&sender), context_(context), handler_(std::move(handler)) {
        connect(&sender, QByteArray::number(QSIGNAL_CODE).append(signature), this, SLOT(relay()));
    }

    /// Safe to call from the handler itself.
    void cancel() {
        context_ = nullptr;
        deleteLater();
    }

private slots:
    void relay() {
        if (context_)
            handler_();
    }

private:
    QPointer<QObject> context_;
    std::function<void()> handler_;
};

} // namespace varnel
