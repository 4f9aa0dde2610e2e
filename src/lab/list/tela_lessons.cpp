/*
 * Builds one button per lesson of the book whose position is saved in the preferences, and opens a
 * lesson when its button is clicked. onStart settles the book's folder and lesson count first,
 * because addButton and CarregaAtv build their file paths from that folder. Clicks carry an index
 * from 0, while paths, button names and the saved lesson number count from 1.
 */
#include "lab/list/tela_lessons.h"

#include "lab/lab.h"
#include "lab/lesson/layout.h"
#include "lab/lesson/names.h"
#include "lab/list/data_lab.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "shared/books.h"

namespace varnel {
namespace {

// An empty result means that the resource could not be read. Faults in the text of a lesson that
// was read travel inside the lesson instead.
std::optional<lab::Lesson> readLesson(const QString& book, int number) {
    const auto source = resources::read("content/lab/" + lab::layoutPath(book, number) + ".txt");
    if (!source)
        return {};
    return lab::parseLesson(book, number, QString::fromUtf8(*source));
}

// A missing lesson gives a warning and an empty node; a lesson with faults is still laid out, with
// one warning for each fault.
Node createLayout(const QString& book, int number, const Node& parent) {
    const QString path = lab::layoutPath(book, number);
    const auto lesson = readLesson(book, number);
    if (!lesson) {
        logWarning("There is no lesson " + path);
        return {};
    }
    for (const QString& fault : lesson->faults)
        logWarning(path + ": " + fault);
    // The object's name is the path without its first part, so "a/b" gives "b".
    return instantiate("LessonLayout", parent,
                       {{"objectName", path.section('/', 1)},
                        {"pages", lab::layoutOf(*lesson)},
                        {"keepsScroll", lesson->keepsScroll}});
}

} // namespace

SCENE_TYPE(telaLessons)

QStringList telaLessons::bookAbbreviations() {
    QStringList abbreviations;
    for (const books::Book& book : books::all())
        abbreviations << book.labFolder;
    return abbreviations;
}

void telaLessons::onStart() {
    const int position = prefs::getInt("posOrdemLivro");
    // A position without a book leaves totalLesson as it was, 0 by default, so no buttons appear
    // and the empty notice does.
    if (const books::Book* book = books::at(position)) {
        SiglaLivro = SiglasSolvi[position];
        prefs::setString("siglaLivro", SiglaLivro);
        totalLesson = DataLab::TituloLessonLab.value(book->title()).size();
        Lab::numMaxLesson = totalLesson;
        bookLabel.setText(book->title() + " Lab");
    }
    for (int index = 0; index < totalLesson; ++index)
        addButton(index);
    emptyNotice.setActive(totalLesson == 0);
}

void telaLessons::addButton(int index) {
    // A lesson that cannot be read still gets its button, with the topic of a default Lesson.
    const lab::Item topic = readLesson(SiglaLivro, index + 1).value_or(lab::Lesson()).topic;
    const Button button = instantiate(botaoLessonClonado, panelBotoes,
                                      {{"emoji", topic.picture}, {"topic", topic.text}});
    button.setName("btLesson" + QString::number(index + 1));
    const QString word = DataLab::lessonWord(prefs::getInt("livroEscolhido"));
    button.setText(word + ' ' + QString::number(index + 1));
    button.onClick(this, [this, index] { ClickLesson(index); });
}

void telaLessons::ClickLesson(int numLessonSelecionada) {
    // Clicks are ignored while the lesson screen is active, so a second layout is not created over
    // the first.
    if (TelaLab.isActive())
        return;
    logDebug("Clicou na licao " + QString::number(numLessonSelecionada + 1));
    Lab::numLessonSelecionada = numLessonSelecionada;
    TelaLab.show();
    start(CarregaAtv(numLessonSelecionada));
}

Routine telaLessons::CarregaAtv(int numLessonSelecionada) {
    const int number = numLessonSelecionada + 1;
    prefs::setInt("NumLessonSelLab", number);
    // Index 0 is lesson 1, which is odd and takes "lab/FundoImpar"; index 1 takes "lab/FundoPar".
    fundoLabImage.setSource(number % 2 == 0 ? "lab/FundoPar" : "lab/FundoImpar");
    TelaLoading.show();
    Lab::atualAtividadeCarregada = createLayout(SiglaLivro, number, TelaLab.parent());
    // The panel's legend follows the page that the layout shows.
    TelaLab.set("lessonLayout", QVariant::fromValue(Lab::atualAtividadeCarregada.object()));
    co_await nextFrame();
    TelaLoading.hide();
}

void telaLessons::voltarParaMenu() {
    scenes::load("MenuLogado");
}

} // namespace varnel
