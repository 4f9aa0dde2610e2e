#pragma once

#include "platform/platform.h"

namespace varnel {

/// The language that the self-updating labels follow.
class DLgs {
public:
    DLgs() = delete;

    /// PADRAO: no language has been set yet, or a label is bound to none.
    enum IDIOMA { PORTUGUES, INGLES, ESPANHOL, PADRAO };

    static inline IDIOMA idioma = PADRAO;

    /// Any index but 1 and 2 sets Portuguese.
    static void SetaIdioma(int idi);
    static int IdiomaToInt(IDIOMA idi);
    static IDIOMA IntToIdioma(int idi);
};

/// The index chosen with the flags: 0 Portuguese, 1 English, 2 Spanish.
int languageIndex();

/// A text that code shows, in the three languages.
struct Translated {
    const char* portuguese;
    const char* english;
    const char* spanish;

    /// Any index but 0 and 1 gives Spanish.
    QString in(int index) const { return index == 0 ? portuguese : index == 1 ? english : spanish; }
    QString text() const { return in(languageIndex()); }
};

/// The flags of the login screen.
class loginMudaIdioma : public Component {
    Q_OBJECT
    Q_PROPERTY(int idioma MEMBER idioma NOTIFY idiomaChanged)

public:
    Q_INVOKABLE void clicaBandeiras(int chosen);

    int idioma = 0;

signals:
    void idiomaChanged();

protected:
    void onCreate() override;

private:
    void use(int index);
};

/// Keeps its node's text in the current language.
///
///     Heading { Dialogo { textos: ["Entrar", "Sign in", "Entrar"] } }
class Dialogo : public Component {
    Q_OBJECT

public:
    /// Portuguese, English, Spanish.
    SCENE_VALUE_AS(QStringList, Textos, textos, {})
    /// The language of the text that the scene gave the label, which it keeps for that language.
    SCENE_VALUE(int, idiomaDoMeuCara, DLgs::PADRAO)
    /// The property to fill, for a text other than the node's main one: "placeholderText".
    SCENE_VALUE(QString, target, "text")

protected:
    void onCreate() override;
    void onEnable() override { showText(); }
    void onUpdate() override;

private:
    void showText();

    QString sceneText_;
    DLgs::IDIOMA shownIn_ = DLgs::PADRAO;
};

/// Marks a node that groups translated labels.
class Dialogos : public Component {
    Q_OBJECT
};

} // namespace varnel
