#pragma once

#include "platform/scene/node.h"

#include <QColor>
#include <QStringList>

class QImage;

// Nodes seen as the widgets of the theme. Any Node converts to any of them; like a Node they are
// references, safe to use when the widget is missing.

namespace varnel {

/// A text. For a node without one of its own, such as a panel, it is the first label inside.
class Label : public Node {
public:
    Label(const Node& node = {}) : Node(node) {}

    QString text() const;
    void setText(const QString& text) const;
    void setColor(const QColor& color) const;
};

/// Something the user operates.
class Control : public Label {
public:
    using Label::Label;

    /// False too while a node above it is disabled or its scene is covered.
    bool isInteractable() const;
    void setInteractable(bool interactable) const;
};

class Button : public Control {
public:
    using Control::Control;

    void onClick(QObject* context, std::function<void()> handler) const;
};

class InputField : public Control {
public:
    using Control::Control;

    int caret() const;
    void setCaret(int position) const;
    void focus() const;
    /// Fades the typed text alone, leaving the field's frame.
    void fadeText(double toAlpha, double seconds) const;
    /// After every change of the text, whoever made it.
    void onChange(QObject* context, std::function<void()> handler) const;
    /// Holds the text to at most `longest` UTF-16 units: typing stops there, and what is pasted or
    /// put in by an input method is cut to fit, before the field lays any of it out.
    void setLongest(int longest) const;
};

class Dropdown : public Control {
public:
    using Control::Control;

    QStringList options() const;
    /// Each option is shown as one line, and one that is absurdly long is cut short.
    void setOptions(const QStringList& options) const;
    int index() const;
    void setIndex(int index) const;
    /// When the user picks another option; not when code does.
    void onChosen(QObject* context, std::function<void()> handler) const;
};

class Toggle : public Control {
public:
    using Control::Control;

    bool isOn() const;
    void setOn(bool on) const;
    /// When the user switches it; not when code does.
};

class Slider : public Control {
public:
    using Control::Control;

    double value() const;
    void setValue(double value) const;
    void setMaximum(double maximum) const;
    /// When the user moves it; not when code does.
};

/// A Picture, or a Bar as far as the fill amount and the colour go.
class Image : public Node {
public:
    Image(const Node& node = {}) : Node(node) {}

    /// A path under art/ without its extension.
    QString source() const;
    void setSource(const QString& path) const;
    /// Shows pixels from elsewhere, such as a download or a video frame.
    void setPixels(const QImage& pixels) const;
    /// False, and nothing changes, when the bytes are not a picture.
    bool setEncoded(const QByteArray& bytes) const;
    /// Of the drawing or the pixels it shows; empty without either.
    QSizeF naturalSize() const;
    void setColor(const QColor& color) const;
    double fillAmount() const;
    void setFillAmount(double amount) const;
    /// A raw image shows loaded pixels, such as a cover; scenes mark it `raw: true`.
    bool isRaw() const;
};

class ScrollView : public Node {
public:
    ScrollView(const Node& node = {}) : Node(node) {}

    void scrollToStart() const;
    void scrollToEnd() const;
    /// Puts a row of a ScrollList at the top, or as near as the list's ends let it come.
    void scrollToRow(int row) const;
};

} // namespace varnel
