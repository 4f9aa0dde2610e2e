#include "platform/ui/widgets.h"

#include "platform/time/tween.h"
#include "platform/ui/long_text.h"
#include "platform/ui/picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickItem>

namespace varnel {
namespace {

/// Icons are glyphs of a font, but no reader would call them text.
bool holdsText(const Node& node) {
    return node.get("text").isValid() && !node.get("isIcon").toBool();
}

Node firstTextIn(const Node& node) {
    if (holdsText(node))
        return node;
    for (const Node& child : node.children())
        if (const Node found = firstTextIn(child))
            return found;
    return {};
}

/// The item that takes the typing: the field itself, or the editor inside a panel that holds one.
Node editorIn(const Node& node) {
    if (node.get("cursorPosition").isValid())
        return node;
    for (const Node& child : node.children())
        if (const Node found = editorIn(child))
            return found;
    return {};
}

/// A multi-line editor has no maximum length of its own. This one stops what would pass the bound
/// on its way in, as laying out a long insertion is what would hold the frame; what comes in by
/// other ways (a drop, the selection pasted with the middle button) is cut as soon as it is in.
class LengthBound : public QObject {
public:
    LengthBound(const Node& editor, int longest)
        : QObject(editor.item()), editor_(editor.item()), longest_(longest) {
        editor_->installEventFilter(this);
        editor.onSignal("textChanged()", this, [this] { cutExcess(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::InputMethod)
            return cutInsertion(*static_cast<QInputMethodEvent*>(event));
        if (event->type() == QEvent::KeyPress)
            return cutKey(*static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    int property(const char* name) const { return editor_->property(name).toInt(); }

    /// What an insertion may add in place of the selection.
    qsizetype room(qsizetype replaced = 0) const {
        const int selected = property("selectionEnd") - property("selectionStart");
        return std::max<qsizetype>(0, longest_ - property("length") + selected + replaced);
    }

    /// An event that would pass the bound goes on with its text cut to fit.
    bool cutInsertion(const QInputMethodEvent& event) {
        const QString text = event.commitString();
        const qsizetype fits = room(event.replacementLength());
        if (text.size() <= fits)
            return false;
        QInputMethodEvent cut(event.preeditString(), event.attributes());
        cut.setCommitString(text.first(withWholeCharacters(text, fits)), event.replacementStart(),
                            event.replacementLength());
        QCoreApplication::sendEvent(editor_, &cut);
        return true;
    }

    /// A paste goes in as an input method's insertion does, cut to fit; a key that would type
    /// past the bound does nothing.
    bool cutKey(const QKeyEvent& key) {
        if (key.matches(QKeySequence::Paste)) {
            QInputMethodEvent paste;
            paste.setCommitString(QGuiApplication::clipboard()->text());
            if (!cutInsertion(paste))
                QCoreApplication::sendEvent(editor_, &paste);
            return true;
        }
        const bool types =
            !key.text().isEmpty() &&
            (key.text()[0].isPrint() || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
        return types && !(key.modifiers() & Qt::ControlModifier) && key.text().size() > room();
    }

    /// Leaves out a high surrogate whose low one would be cut off.
    static qsizetype withWholeCharacters(const QString& text, qsizetype length) {
        return length > 0 && text[length - 1].isHighSurrogate() ? length - 1 : length;
    }

    void cutExcess() const {
        if (const int length = property("length"); length > longest_)
            QMetaObject::invokeMethod(editor_, "remove", Q_ARG(int, longest_), Q_ARG(int, length));
    }

    QQuickItem* editor_;
    int longest_;
};

} // namespace

QString Label::text() const {
    return firstTextIn(*this).get("text").toString();
}

void Label::setText(const QString& text) const {
    firstTextIn(*this).set("text", text);
}

void Label::setColor(const QColor& color) const {
    firstTextIn(*this).set("color", color);
}

bool Control::isInteractable() const {
    return get("enabled").toBool();
}

void Control::setInteractable(bool interactable) const {
    set("enabled", interactable);
}

void Button::onClick(QObject* context, std::function<void()> handler) const {
    onSignal("clicked()", context, std::move(handler));
}

int InputField::caret() const {
    return firstTextIn(*this).get("cursorPosition").toInt();
}

void InputField::setCaret(int position) const {
    firstTextIn(*this).set("cursorPosition", position);
}

void InputField::focus() const {
    if (QQuickItem* field = firstTextIn(*this).item())
        field->forceActiveFocus();
}

void InputField::fadeText(double toAlpha, double seconds) const {
    tween::property(firstTextIn(*this), "textAlpha", toAlpha, seconds).ease(Ease::Linear);
}

void InputField::onChange(QObject* context, std::function<void()> handler) const {
    firstTextIn(*this).onSignal("textChanged()", context, std::move(handler));
}

void InputField::setLongest(int longest) const {
    const Node editor = editorIn(*this);
    if (editor.get("maximumLength").isValid())
        editor.set("maximumLength", longest);
    else if (editor.item())
        new LengthBound(editor, longest);
}

QStringList Dropdown::options() const {
    return get("options").toStringList();
}

void Dropdown::setOptions(const QStringList& options) const {
    QStringList lines;
    for (const QString& option : options)
        lines.append(longText::oneLine(option));
    set("options", lines);
}

int Dropdown::index() const {
    return get("index").toInt();
}

void Dropdown::setIndex(int index) const {
    set("index", index);
}

void Dropdown::onChosen(QObject* context, std::function<void()> handler) const {
    onSignal("chosen(int)", context, std::move(handler));
}

bool Toggle::isOn() const {
    return get("checked").toBool();
}

void Toggle::setOn(bool on) const {
    set("checked", on);
}

double Slider::value() const {
    return get("value").toDouble();
}

void Slider::setValue(double value) const {
    set("value", value);
}

void Slider::setMaximum(double maximum) const {
    set("to", maximum);
}

QString Image::source() const {
    return get("source").toString();
}

void Image::setSource(const QString& path) const {
    set("source", path);
}

void Image::setPixels(const QImage& pixels) const {
    if (auto* picture = qobject_cast<Picture*>(itemFor("show pixels in it")))
        picture->setPixels(pixels);
}

bool Image::setEncoded(const QByteArray& bytes) const {
    const QImage pixels = QImage::fromData(bytes);
    if (!pixels.isNull())
        setPixels(pixels);
    return !pixels.isNull();
}

QSizeF Image::naturalSize() const {
    return {get("implicitWidth").toDouble(), get("implicitHeight").toDouble()};
}

void Image::setColor(const QColor& color) const {
    set("color", color);
}

double Image::fillAmount() const {
    return get("fillAmount").toDouble();
}

void Image::setFillAmount(double amount) const {
    set("fillAmount", std::clamp(amount, 0.0, 1.0));
}

bool Image::isRaw() const {
    return get("raw").toBool();
}

void ScrollView::scrollToStart() const {
    set("contentX", 0);
    set("contentY", 0);
}

void ScrollView::scrollToEnd() const {
    // A list knows the height of the rows that it has not made only once it makes them.
    if (QQuickItem* list = item(); list && list->inherits("QQuickListView"))
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
    else
        set("contentY", std::max(0.0, get("contentHeight").toDouble() - size().height()));
}

void ScrollView::scrollToRow(int row) const {
    constexpr int atTheTop = 0; // ListView.Beginning
    if (QQuickItem* list = itemFor("scrollToRow"))
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row),
                                  Q_ARG(int, atTheTop));
}

} // namespace varnel
