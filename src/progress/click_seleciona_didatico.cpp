/*
 * Shows one book's activities with their marks and takes back the result of the one that was
 * played. open() labels the buttons, makes sure that the school has both completion lists, and
 * only then shows the marks and removes the loading cover. seleciona() stores the chosen index,
 * which completouAtvSemAdv() reads again when the activity reports its points. That call is static
 * and finds the screen through instanceScript, which may be null by then.
 */
#include "progress/click_seleciona_didatico.h"

#include "platform/ui/input.h"
#include "progress/hand_off.h"
#include "progress/keys.h"
#include "progress/report_queue.h"
#include "progress/store.h"
#include "shared/books.h"

namespace varnel {
namespace {

using progress::Property;

constexpr Property dictations = Property::dicsCompletosSemAdv;
constexpr Property challenges = Property::chasCompletosSemAdv;
constexpr double coverSeconds = 0.3;
constexpr int unitsPerRow = 3;

// The activity list spreads its Challenge groups over twelve entries whatever the book, so group 1
// stands at entry 5, not at entry 1.
int entryOfGroup(int group) {
    return progress::challengeEntry(challenges, progress::chosenBook(), group);
}

// The order of the container's children decides which lesson or group a button stands for;
// children without a text are passed over.
QList<Button> buttonsIn(const Node& container) {
    QList<Button> buttons;
    for (const Node& child : container.children())
        if (child.get("text").isValid())
            buttons.append(child);
    return buttons;
}

} // namespace

SCENE_TYPE(ClickSelecionaDidatico)

void ClickSelecionaDidatico::onCreate() {
    pointer::setMultiTouch(false);
    instanceScript = this;
    start(open());
}

Routine ClickSelecionaDidatico::open() {
    labelButtons();
    co_await createIfSchoolHasNone(dictations);
    co_await createIfSchoolHasNone(challenges);
    showMarks();
    telaLoad.hide();
}

Routine ClickSelecionaDidatico::createIfSchoolHasNone(Property list) {
    const Answer answer = co_await progress::read(list);
    // A failed read ends here as well, so only a successful answer with nothing in it starts the
    // list afresh.
    if (!answer || !answer.payload.isEmpty())
        co_return;
    progress::receive(list, answer.payload);
    progress::startAfresh(list);
    // Started on its own rather than awaited, so open() goes on to the marks without waiting for
    // the upload.
    start(progress::send(list));
}

void ClickSelecionaDidatico::labelButtons() {
    const int book = progress::chosenBook();
    bookTitle.setText(books::title(book));
    botoesDic = buttonsIn(Dic);
    botoesCha = buttonsIn(Cha);
    if (books::scheme(book) == books::Scheme::sixUnits)
        Dic.set("columns", unitsPerRow);
    for (int lesson = 0; lesson < botoesDic.size(); ++lesson) {
        botoesDic[lesson].setText(books::lessonLabel(book, lesson));
        botoesDic[lesson].setActive(lesson < books::lessonCount(book));
    }
    for (int group = 0; group < books::challengeGroupCount; ++group) {
        rotulosCha.append(books::challengeLabel(book, group));
        // value() gives a default Button if the scene has fewer buttons than groups, where an
        // index would run past the end.
        botoesCha.value(group).setText(rotulosCha.last());
    }
}

void ClickSelecionaDidatico::showMarks() {
    const QString lessons = progress::storedValue(dictations);
    // The loop may run past a short or empty list, since isDone() answers no for an entry that is
    // not there. Marks are named from 1: lesson 0 shows "checkDic1".
    for (int lesson = 0; lesson < books::mostLessons; ++lesson)
        if (progress::isDone(lessons, lesson))
            Dic.child("checkDic" + QString::number(lesson + 1)).show();
    const QString groups = progress::storedValue(challenges);
    for (int group = 0; group < books::challengeGroupCount; ++group)
        if (progress::isDone(groups, entryOfGroup(group)))
            Cha.child("checkCha" + QString::number(group + 1)).show();
}

void ClickSelecionaDidatico::seleciona(const QString& tipo) {
    preto.show();
    // "d_7" stores index 6, because buttons count from 1 and lists from 0. Any kind but "d" opens
    // the Challenge.
    progress::setActivityIndex(tipo.section('_', 1, 1).toInt() - 1);
    start(CarregaCenaAsyncScene(tipo.section('_', 0, 0) == "d" ? "Dictation" : "Challenge"));
}

void ClickSelecionaDidatico::Voltar() {
    start(CarregaCenaAsyncScene("Modulos"));
    scenes::unload("SelecionaDidaticos");
}

Routine ClickSelecionaDidatico::CarregaCenaAsyncScene(QString nome) {
    scenes::add(nome);
    co_await seconds(coverSeconds);
    preto.hide();
}

void ClickSelecionaDidatico::completouAtvSemAdv(const QString& tipo, int pontos) {
    // Marking comes before the check for a loaded list, so a pass is stored even if the screen is
    // gone. The kept result is cleared only afterwards: should the app die in between,
    // applyLeftHandOff() still finds it.
    const std::optional<Property> changed =
        progress::markPassed(tipo, pontos, progress::activityIndex(), false);
    progress::clearHandOff();
    if (!instanceScript)
        return logWarning("No activity list is loaded: the result waits for the next visit");
    if (changed) {
        instanceScript->showMarks();
        instanceScript->start(progress::send(*changed));
    }
    instanceScript->closeActivity();
    instanceScript->start(GravaRelatorio());
}

void ClickSelecionaDidatico::closeActivity() {
    // When this screen's own scene is the last one loaded, no activity lies above it, and
    // unloading the newest would remove the list itself.
    if (!scenes::loaded().endsWith(node().sceneName()))
        scenes::unloadNewest();
}

Routine ClickSelecionaDidatico::GravaRelatorio() {
    return progress::uploadReports(progress::Sender::activityList);
}

} // namespace varnel
