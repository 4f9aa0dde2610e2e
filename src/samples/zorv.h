/*
 * Holds the settings of an editor heading and a set of static helpers that test parity, log
 * containers and randomize them. Zorv_Array and Zorv_List have no logic of their own: they pass
 * their calls to Zorv, which in turn leaves the randomizing to Randomizar, so a change in Zorv
 * reaches their callers too. The sound class differs in that its static source is filled by
 * onStart.
 */
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "shared/randomizar.h"

namespace varnel::Zorv {

/// The heading that an editor shows above a component's fields.
struct Zorv_ClassHeaderAttribute {
    Zorv_ClassHeaderAttribute(const QString& title, bool folds, QString icon, bool hasHelp,
                              QString help)
        : header(title.toUpper()), openClose(folds), iconName(std::move(icon)), useHelpBox(hasHelp),
          helpBoxText(std::move(help)) {}
    // Delegates with folding and the help box switched on and a fixed icon, so that callers choose
    // just the two texts.
    Zorv_ClassHeaderAttribute(const QString& title, QString help)
        : Zorv_ClassHeaderAttribute(title, true, "_logo Zorv", true, std::move(help)) {}

    QString header;
    bool openClose;
    QString iconName;
    bool useHelpBox;
    QString helpBoxText;
};

} // namespace varnel::Zorv

namespace varnel::Zorv_name {

/// General helpers for trying things out.
class Zorv : public Component {
    Q_OBJECT

public:
    // fmod keeps the sign of its first argument: -3 gives -1, not 1. Comparing with 0 therefore
    // works on both sides of zero.
    static bool VerificaSePar(double numero) { return std::fmod(numero, 2) == 0; }
    static bool VerificaSeImpar(double numero) { return !VerificaSePar(numero); }
    static int getGrafico();
    static int getSombra();

    /// One log line, with a comma after every element.
    static void PrintArray(const auto& array) {
        // The elements 1 and 2 give "1,2,"; an empty container logs an empty line. The element
        // type must be one that QVariant can be built from.
        QString line;
        for (const auto& element : array)
            line += QVariant(element).toString() + ',';
        logDebug(line);
    }
    static void PrintList(const auto& list) { PrintArray(list); }
    static void RandomizaArray(auto& array) { Randomizar::randomizaQualquerArray(array); }
    static void RandomizaList(auto& list) { Randomizar::randomizaQualquerList(list); }
};

class Zorv_Array : public Component {
    Q_OBJECT

public:
    static void PrintArray(const auto& array) { Zorv::PrintArray(array); }
    static void RandomizaArray(auto& array) { Zorv::RandomizaArray(array); }
};

class Zorv_List : public Component {
    Q_OBJECT

public:
    static void PrintList(const auto& list) { Zorv::PrintList(list); }
    static void RandomizaList(auto& list) { Zorv::RandomizaList(list); }
};

/// Shows the helpers in use.
class novo : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(QStringList, minhaArray, numberedNames())

protected:
    void onStart() override;

private:
    static QStringList numberedNames();
};

/// The outline of a sound service: it only logs.
class tocarSom : public Component {
    Q_OBJECT

public:
    static inline AudioClip audioClip;
    // Shared by all instances: each onStart overwrites it, so the last one to start wins. It is
    // null before the first start and turns null again when the source is destroyed.
    static inline QPointer<AudioSource> audioSource;

    static void play(const QString& nomeSom, double volume);

protected:
    void onStart() override { audioSource = node().component<AudioSource>(); }
};

} // namespace varnel::Zorv_name
