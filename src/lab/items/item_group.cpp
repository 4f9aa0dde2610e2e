/*
 * Builds a page of numbered exercise items from one template and deals them out to two columns.
 * onStart creates the items at once, each with its names, text, key and switches, while a routine
 * arranges the columns and reveals them later. Texts and keys are matched to items by index.
 */
#include "lab/items/item_group.h"

#include "lab/items/item_templates.h"
#include "lab/items/parts.h"
#include "lab/lesson/names.h"
#include "platform/platform.h"

namespace varnel {
namespace {

constexpr double gridSeconds = 0.2;
constexpr double coverSeconds = 1;

} // namespace

SCENE_TYPE(PGOCT_1_GROUP)

QStringList PGOCT_1_GROUP::keyTexts() const {
    QStringList texts;
    for (const ChaveTextoResposta& key : textosChaveResposta)
        texts << key.Campo;
    return texts;
}

void PGOCT_1_GROUP::setKeyTexts(const QStringList& texts) {
    textosChaveResposta.clear();
    for (const QString& text : texts)
        textosChaveResposta.append({text});
}

void PGOCT_1_GROUP::onStart() {
    for (const Node& column : {conteudoColuna1, conteudoColuna2})
        column.set("gridSpacing", QPointF(distanciaX, distanciaY));
    logDebug("AQUI___________________________");
    InsereConteudo();
    start(inserindocomponentConteudo());
}

void PGOCT_1_GROUP::InsereConteudo() {
    // Too short a list is only logged. The items are still created, and those beyond its end get
    // empty texts.
    if (std::min(textos.size(), textosChaveResposta.size()) < quantidade)
        logWarning(QString("The group \"%1\" has too few texts or keys").arg(node().name()));
    for (int index = 0; index < quantidade; ++index)
        createItem(index);
}

void PGOCT_1_GROUP::createItem(int index) {
    // Index 0 goes to column 2 and index 1 to column 1, so the odd item numbers, counted from 1,
    // stand in column 2.
    const Node created = instantiate(PGOCT, index % 2 == 0 ? conteudoColuna2 : conteudoColuna1);
    auto* item = created.component<PGOCT_1>();
    if (!item)
        return logWarning(QString("The template \"%1\" is no PGOCT_1").arg(PGOCT));

    const lab::Activity activity{prefs::getString("siglaLivro"), numLesson, numActivity,
                                 letraAtividade};
    // These values must be in place before the item sets itself up, as its switches then decide
    // which parts it keeps.
    item->nomeSomPlay = lab::soundName(activity, index + 1);
    item->nomeAtividade = lab::recordingName(activity, index + 1);
    item->texto = textos.value(index);
    item->textoChaveResposta = textosChaveResposta.value(index).Campo;
    item->temBotaoPlay = temBotaoPlay;
    item->temBotaoGravar = temBotaoGravar;
    item->temBotaoOuvir = temBotaoOuvir;
    // With five items and three keys, items 4 and 5 get no key button.
    item->temBotaoChave = temBotaoChave && index < textosChaveResposta.size();
    item->temTexto = temTexto;
    created.setName(item->nomeSomPlay);

    if (const Label panel = lab::lastChildNamed(created, lab::keyPanelName)) {
        // Collects the key panels of the whole group, which start out hidden.
        TodasChaves << panel;
        panel.setText(item->textoChaveResposta);
        panel.hide();
    }
}

Routine PGOCT_1_GROUP::inserindocomponentConteudo() {
    const QList<Node> columns{conteudoColuna1, conteudoColuna2};
    co_await seconds(gridSeconds);
    for (const Node& column : columns)
        column.set("isList", true);
    // The columns become lists after 0.2 seconds and are shown one second later, about 1.2 seconds
    // after the start, when the loading cover goes.
    co_await seconds(coverSeconds);
    loading.destroy();
    for (const Node& column : columns)
        column.show();
}

} // namespace varnel
