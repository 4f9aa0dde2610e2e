/*
 * Sets up an exercise item from its Shape and passes its clicks on to the Lab. Set-up first
 * gathers the parts and key panels, then connects or removes each part by its switch, and last
 * hides the keys. The click handlers put the item's recording name and time into fields that all
 * items share in Lab, then start the Lab's routine. When a take reaches the school, the Lab calls
 * back to have the item marked.
 */
#include "lab/items/item_template.h"

#include "lab/items/parts.h"
#include "lab/lab.h"
#include "lab/lesson/names.h"
#include "platform/platform.h"

namespace varnel {
namespace {
constexpr double stagingSeconds = 0.5;
}

Routine ItemTemplate::MontaObjetoLab() {
    adicionaObjetos();
    // A staged item hides its keys after one frame, so that they do not show during the half
    // second before its parts are connected.
    if (shape.isStaged) {
        co_await nextFrame();
        hideKeys();
        co_await seconds(stagingSeconds);
    }
    removerBotoesNaoNecessarios();
    // Needed here too, since an item that is not staged has not hidden its keys yet.
    hideKeys();
}

void ItemTemplate::adicionaObjetos() {
    conteudo = lab::lastChildNamed(node(), "conteudo");
    objetos = conteudo.children();
    // Part n of the shape is child n of "conteudo". With three positions and two children the
    // third part is an empty node, which set-up passes over.
    if (objetos.size() < shape.positions.size())
        logFault(QString("has %1 of %2 parts").arg(objetos.size()).arg(shape.positions.size()));
    if (shape.positions.contains(Key))
        collectKeyPanels();
    fitToMicrophone();
}

/// Before the first frame, so that a record button never shows a microphone that is not there.
void ItemTemplate::fitToMicrophone() {
    for (const Part part : {Record, RecordAll})
        if (const Node button = partAt(part))
            Lab::fitToMicrophone(button);
}

Node ItemTemplate::partAt(Part part) const {
    // A part missing from the shape has index -1, for which value() returns an empty node just as
    // it does past the end.
    return objetos.value(shape.positions.indexOf(part));
}

void ItemTemplate::collectKeyPanels() {
    // A template with a single key takes one panel from the item itself; one with several takes
    // the matching children of ConteudoResposta, in their order.
    if (shape.keys != Keys::Several) {
        chaveResposta = lab::lastChildNamed(node(), lab::keyPanelName);
        if (chaveResposta)
            chavesResposta << chaveResposta;
        return;
    }
    for (const Node& child : ConteudoResposta.children()) {
        logDebug("+++++++++++++++++++++++++++++++++++++ " + child.name());
        if (child.name() == lab::keyPanelName) {
            logDebug(child.name());
            chavesResposta << child;
        }
    }
}

void ItemTemplate::removerBotoesNaoNecessarios() {
    const auto setUp = [this](Part part, const Node& object) {
        if (object)
            uses(part) ? connectPart(part, object) : removePart(part, object);
    };
    for (qsizetype position = 0; position < shape.positions.size(); ++position)
        setUp(shape.positions[position], objetos.value(position));
    // The loose picture has no position, so the loop above does not reach it.
    if (shape.hasLoosePicture)
        setUp(Picture, imagem);
    // Marks takes sent before this item was created, as when the pupil returns to a page.
    showWhetherSent();
}

bool ItemTemplate::uses(Part part) const {
    switch (part) {
    case Play: return temBotaoPlay;
    case Record: return temBotaoGravar;
    case Listen: return temBotaoOuvir;
    case RecordAll: return temBotaoGravarTudo;
    case PlayAll: return temBotaoTocaTudo;
    case Key: return temBotaoChave;
    case Text: return temTexto;
    case Picture: return temImagem;
    }
    return false;
}

void ItemTemplate::connectPart(Part part, const Node& object) {
    const auto onClick = [&](void (ItemTemplate::*handler)()) {
        Button(object).onClick(this, std::bind_front(handler, this));
    };
    switch (part) {
    case Play: return onClick(&ItemTemplate::clickPlay);
    case Record: return onClick(&ItemTemplate::clickGravar);
    case Listen: return onClick(&ItemTemplate::clickOuvirGravacao);
    case RecordAll: return onClick(&ItemTemplate::clickGravatudo);
    case PlayAll: return onClick(&ItemTemplate::clickTocaTudo);
    // The texts go into the panels before a click can show them.
    case Key: writeKeys(); return onClick(&ItemTemplate::clickChave);
    case Text: return Label(object).setText(texto);
    case Picture: start(insereImagem(object));
    }
}

void ItemTemplate::removePart(Part part, const Node& object) {
    // A hidden part keeps its place among the children. Text is hidden even where the template
    // destroys its other unused parts.
    const bool isKept = shape.unused == Unused::Hidden ||
                        (shape.unused == Unused::DestroyedButText && part == Text);
    if (isKept)
        return object.hide();
    object.destroy();
    // The panels go with their button, but only as many as there are key texts. A key button that
    // is merely hidden returned above and leaves its panels to hideKeys.
    if (part == Key)
        for (const Node& panel : chavesResposta.mid(0, keyTexts().size()))
            panel.destroy();
}

// The number of texts also sets how many panels clickChave toggles and removePart destroys. A
// single-key template returns one text even when it is empty.
QStringList ItemTemplate::keyTexts() const {
    switch (shape.keys) {
    case Keys::One: return {textoChaveResposta};
    // An asterisk stands for a line break: "a*b" becomes two lines.
    case Keys::OneInLines: return {QString(textoChaveResposta).replace('*', '\n')};
    case Keys::Several: break;
    }
    return textoChavesResposta;
}

void ItemTemplate::writeKeys() {
    const QStringList texts = keyTexts();
    if (texts.size() > chavesResposta.size())
        logFault(QString("has %1 of %2 key panels").arg(chavesResposta.size()).arg(texts.size()));
    // With three texts and two panels the first two are written and the third is left out; surplus
    // panels keep their own text.
    for (qsizetype i = 0; i < std::min(texts.size(), chavesResposta.size()); ++i)
        Label(chavesResposta[i]).setText(texts[i]);
}

void ItemTemplate::hideKeys() {
    for (const Node& panel : chavesResposta)
        panel.hide();
}

Routine ItemTemplate::insereImagem(Image picture) {
    co_await Lab::loadImagemLab(Lab::pictureAddress(URL_imagem), picture);
    // The picture loads into the part, but where rawimage is set, that node is measured and
    // resized instead.
    const Image measured = rawimage ? rawimage : picture;
    const QSizeF pixels = measured.naturalSize();
    // Without a natural size nothing is resized, not even to a forced size.
    if (pixels.isEmpty())
        co_return;
    tamanhoOriginal = {pixels.width(), pixels.height()};
    measured.setSize(forcarTamanhoImagem ? QSizeF(tamanhoImagem.x(), tamanhoImagem.y()) : pixels);
}

void ItemTemplate::logFault(const QString& fault) const {
    logWarning(QString("The item \"%1\" %2").arg(node().name(), fault));
}

/// Only the layouts' own buttons and dialogues can show it.
void ItemTemplate::showWhetherSent() {
    const auto canShow = [](const Node& node, const char* property) {
        // A property that the layout does not declare reads as invalid, and such a node is left
        // alone.
        return node.get(property).isValid();
    };
    if (const Node button = partAt(Record); canShow(button, "isSent") && uses(Record))
        button.set("isSent", Lab::wasSent(nomeAtividade));
    if (!canShow(node(), "sentTurns") || !uses(RecordAll))
        return;
    // Rebuilt in full on each call, so it can be repeated after any confirmation. Entries that are
    // not the pupil's turn are skipped.
    QStringList sentTurns;
    for (const QString& entry : nomeTodosSonsPlay)
        if (lab::isPupilsTurn(entry) && Lab::wasSent(lab::turnRecording(entry)))
            sentTurns << lab::turnRecording(entry);
    node().set("sentTurns", sentTurns);
}

void ItemTemplate::clickPlay() {
    logDebug("TOCAR AUDIO");
    start(Lab::TocarSom(nomeSomPlay));
}

void ItemTemplate::clickGravar() {
    logDebug("GRAVAR AUDIO");
    if (shape.logsLength)
        logDebug("TEMPO AUDIO------------------- " + QString::number(tempoDeGravacao));
    // The Lab appends the pupil's id when it saves: "x" and pupil 7 give "x_7", the same name that
    // Lab::wasSent looks up.
    Lab::nomeAudioAlunoGravado = nomeAtividade + '_';
    // The microphone, the bar and the timer all take their length from this shared field, so it is
    // set before the routine starts.
    Lab::tempoMaxGrava = tempoDeGravacao;
    start(Lab::preparaGravarSom());
}

void ItemTemplate::clickOuvirGravacao() {
    logDebug("OUVIR GRAVACAO");
    // Built as in clickGravar, so that both mean the same recording.
    Lab::nomeAudioAlunoGravado = nomeAtividade + '_';
    start(Lab::tocaSomGravado());
}

void ItemTemplate::clickGravatudo() {
    logDebug("GRAVAR TUDO - AUDIO");
    Lab::tempoMaxGrava = tempoDeGravacao;
    start(Lab::GravaTudo(nomeTodosSonsPlay));
}

void ItemTemplate::clickTocaTudo() {
    logDebug("TOCAR TUDO - AUDIO");
    start(Lab::TocarTudo(nomeTodosSonsPlay));
}

void ItemTemplate::clickChave() {
    Lab::TocaSomGenerico(lab::keySound);
    // Each panel flips by itself, so a second click hides what the first one showed.
    for (const Node& panel : chavesResposta.mid(0, keyTexts().size()))
        panel.setActive(!panel.isActiveSelf());
}

bool ItemTemplate::CheckEndingBlank(const QString& str) const {
    // The dashes make the ends of the text visible in the log. An empty string counts as having no
    // blank at its end.
    if (!str.endsWith(' '))
        logDebug("---" + str + "---");
    return str.endsWith(' ');
}

} // namespace varnel
