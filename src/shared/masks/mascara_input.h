#pragma once

#include "platform/platform.h"

namespace varnel {

/// `text` laid over `mask` position by position, in upper case. "#", "A" and "0" are placeholders;
/// one that gets no fitting character shows "_".
QString masked(const QString& text, const QString& mask, bool digitsOnly);

/// Keeps what is typed into its field in the shape of a mask.
class mascaraInput : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(QString, mascara, "###-####-####-####")
    SCENE_VALUE(bool, soNumero, false)

    Q_INVOKABLE void aplicaMascara(const QString& txt);
    /// Whether the text is a 32-bit integer.
    Q_INVOKABLE bool eNumero(const QString& ele) const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    InputField texto;
};

/// Takes its field's first text as a mask, and logs how typed text lines up with it.
class InputComMascara : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void Digitou();
    /// The field's text without underscores.
    Q_INVOKABLE QString limpa() const { return input.text().remove('_'); }

    QString mascara;
    QString textoAgora;

protected:
    void onStart() override;

private:
    InputField input;
};

/// Keeps the device's keyboard away from its field, for screens that bring their own.
class InputFieldWithoutKeyboard : public Component {
    Q_OBJECT

protected:
    void onStart() override;
};

} // namespace varnel
