/*
 * Creates one item for each statement, restores the stored marks and saves a new one whenever
 * TrueFalse() is called. An item's name carries its index from 0, from which GravaTextoOrvo()
 * works out the item number, counted from 1, for the key. The mark is shown before the write
 * starts and stays if the write fails.
 */
#include "lab/answers/true_false_sheet.h"

#include "lab/answers/store.h"
#include "platform/platform.h"

namespace varnel {
namespace {

const QString itemPrefix = "ObjTF";

/// The first node, depth first, that has a colour and is no text.
Node firstImageIn(const Node& node) {
    if (node.get("color").isValid() && !node.get("text").isValid())
        return node;
    for (const Node& child : node.children())
        if (const Node found = firstImageIn(child))
            return found;
    return {};
}

} // namespace

SCENE_TYPE(AtividadeTrueFalse)

lab::KeyScheme AtividadeTrueFalse::scheme() const {
    return tipoTF_selecionado == TF_tipo1 ? lab::KeyScheme::numbered : lab::KeyScheme::suffixed;
}

void AtividadeTrueFalse::onStart() {
    for (qsizetype i = 0; i < textos.size(); ++i) {
        const Node item =
            instantiate(objTF_Clonado, PanelTF, {{"sheet", QVariant::fromValue(this)}});
        item.setName(itemPrefix + QString::number(i));
        Label(item.child(0)).setText(QString::number(i + 1) + ':' + textos[i]);
        todosObjTF << item;
    }
    // Started last, so that the items are there when the stored marks arrive.
    start(pegaDadosLab());
}

void AtividadeTrueFalse::showMark(const Node& toggle, bool isTrue) const {
    const Node background = toggle.child(0);
    Image(background).setColor(isTrue ? corVerde : corVermelha);
    Label(background).setText(isTrue ? "T" : "F");
}

void AtividadeTrueFalse::TrueFalse(QObject* tfObject) {
    const Toggle toggle{Node(tfObject)};
    // A toggle that is off stands for true, saved as "S"; one that is on stands for false, saved
    // as "N".
    const bool isTrue = !toggle.isOn();
    showMark(toggle, isTrue);
    start(GravaTextoOrvo(isTrue ? "S" : "N", toggle.parent().name()));
}

Routine AtividadeTrueFalse::GravaTextoOrvo(QString value, QString itemName) {
    // remove() alters itemName, which is this routine's own copy: "ObjTF4" becomes "4", and so
    // item 5, the one labelled "5:".
    const auto key =
        lab::trueFalseKey(scheme(), atividade, itemName.remove(itemPrefix).toInt() + 1);
    if (!key)
        co_return logWarning(QString("The name \"%1\" is too short to save by").arg(atividade));
    const lab::Entry entry{*key, value};
    co_await lab::writeEntry(valor, entry, lab::Deadlocks::Unnoticed);
}

Routine AtividadeTrueFalse::pegaDadosLab() {
    const QList<lab::Entry> entries = co_await lab::readEntries(valor);
    QMap<int, QString> newest; // Showing an overruled "S" would leave its letter behind.
    for (const lab::Entry& entry : entries)
        if (const auto number = lab::trueFalseNumber(scheme(), entry.key, atividade, textos.size()))
            newest[*number] = entry.value;

    for (const auto& [number, value] : newest.asKeyValueRange()) {
        const Node item = todosObjTF.value(number - 1);
        // An "N" sets the colour alone and leaves the letter; any other value is shown as true.
        if (value == "N")
            Image(firstImageIn(item)).setColor(corVermelha);
        else
            showMark(item.child(1), true);
    }
}

void AtividadeTrueFalse::Clear() {
    // Touches outlines only: the colours, the letters and the stored answers stay.
    for (const Node& item : todosObjTF)
        if (item.get("outline").isValid())
            item.set("outline", QColor(Qt::transparent));
}

} // namespace varnel
