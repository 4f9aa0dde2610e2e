/*
 * Fills the ranking overlay. The start reads the user's stored details and, for two user types,
 * looks up their classes before the first ranking; then the three dropdowns decide the request,
 * and its standings become row maps. Each load goes through chamarInfo, which stops the one before
 * it. nomeClasse and idClasse run in parallel, and class option n stands for position n - 1 in
 * both.
 */
#include "social/rank/retorna_info.h"

#include "app/account.h"
#include "app/language.h"
#include "platform/ui/long_text.h"
#include "shared/books.h"
#include "social/records.h"

namespace varnel {
namespace {

/// The book options after "all books", from the easiest to the hardest.
constexpr std::array bookOptions{10, 11, 12, 13, 44, 46, 14, 15, 38, 39, 41, 43};

constexpr QColor evenRow{255, 255, 255};
constexpr QColor oddRow{233, 233, 233};
constexpr QColor oddClassRow{194, 194, 194};
constexpr QColor ownRow{217, 0, 0};
constexpr QColor ownRowText{255, 255, 255};

constexpr Translated nationalOption{"Ranking Nacional", "National Ranking",
                                    "Clasificación Nacional"};
constexpr Translated schoolOption{"Minha Escola", "My School", "Mi escuela"};
constexpr Translated scopePrompt{"Ranking Nacional", "National Ranking", "Clasificación nacional"};
constexpr Translated classPrompt{"Selecione a Turma", "Select the Class", "Selecciona la clase"};
constexpr Translated bookPrompt{"Selecione o Livro", "Select the Book", "Selecciona el libro"};

// Keeps the order of bookOptions, because defineIDLivro turns an option's position back into an id
// through that array.
QStringList bookTitles() {
    QStringList titles;
    for (const int id : bookOptions)
        titles.append(books::title(id));
    return titles;
}

} // namespace

SCENE_TYPE(retornaInfo)

void retornaInfo::onStart() {
    idAluno = account::userId();
    idLivro = prefs::getInt("livroEscolhido");
    idEscola = prefs::getString("IdUnidade");
    idPais = prefs::getInt("idPais");
    tipoUsuario = prefs::getString("tipoUsuario");
    traduzir();
    // These two types get their first ranking from criaClasse, once the classes are in.
    if (tipoUsuario == "N" || tipoUsuario == "S")
        start(criaClasse());
    else
        chamarInfo();
}

Routine retornaInfo::criaClasse() {
    // The cover is up from the start: an empty list would say "no results" while the class list is
    // still on its way.
    TelaLoading.show();
    std::optional<QString> payload = co_await lookUpClasses("aluno");
    if (!payload) {
        TelaLoading.hide();
        co_return;
    }
    if (tipoUsuario == "S") {
        const std::optional<QString> taught = co_await lookUpClasses("professor");
        // A second reply replaces the first completely, even if it lists no class; the first one
        // stays only when the second lookup fails.
        payload = taught.value_or(*payload);
    }
    offerClasses(*payload);
    destruirRank(); // An impatient user may have a ranking on the list already.
}

// The role is taken by value, so the coroutine keeps its own copy across the wait. An empty result
// means a failed call, which differs from a reply without classes.
Task<std::optional<QString>> retornaInfo::lookUpClasses(QString role) {
    const Answer answer =
        co_await Command("select_lista").with("id_usuario", idAluno).with("tipo", role).send();
    if (answer)
        co_return answer.payload;
    logDebug("The class list failed: " + answer.error);
    co_return std::nullopt;
}

void retornaInfo::offerClasses(const QString& payload) {
    // "*3A|17*3B|18" gives the names 3A and 3B with the ids 17 and 18. A refusal, "0", has no "*"
    // and so gives no classes.
    for (const QStringList& fields : fieldsOf(prefixedRecords(payload), 2)) {
        nomeClasse.append(fields[0].trimmed());
        idClasse.append(fields[1]);
    }
    if (nomeClasse.isEmpty())
        logDebug("NÃO TEM CLASSE");
    // Builds the dropdowns again, now with the class names.
    traduzir();
}

void retornaInfo::destruirRank() {
    // The old rows go at once, not when the reply arrives.
    informacoes.clear();
    emit informacoesChanged();
    chamarInfo();
}

void retornaInfo::chamarInfo() {
    load_.stop(); // Only the newest load may put rows on the list.
    TelaLoading.show();
    load_ = start(mostraInfo());
}

Routine retornaInfo::mostraInfo() {
    // Read once, before the wait: the reply must be parsed by the choice that asked for it, even
    // if the user has since picked another.
    const RankingChoice choice = readChoice();
    const Answer answer = co_await rankingRequest(choice).send();
    // There is no return here, so a failure also reaches the end and takes the cover down.
    if (!answer)
        logDebug("The ranking failed: " + answer.error);
    const bool isOfClass = choice.classId.has_value();
    const QList<Standing> standings = parseRanking(answer.payload, isOfClass);
    informacoes.clear();
    // The size before the append is the new row's index, which sets its stripe.
    for (const Standing& standing : standings)
        informacoes.append(rowOf(standing, informacoes.size(), isOfClass));
    emit informacoesChanged();
    TelaLoading.hide();
}

void retornaInfo::defineIDLivro() {
    // Option 5 gives position 4, book 44. Option 0 leaves idLivro as it was, and readChoice then
    // sends no book.
    if (const int option = dropLivros.index(); option > 0)
        idLivro = bookOptions.at(option - 1);
}

RankingChoice retornaInfo::readChoice() {
    const int classOption = dropClasse.index();
    defineIDLivro();
    // With no class chosen the position is -1, for which value() returns an empty string instead
    // of failing.
    idGrupo = idClasse.value(classOption - 1);
    return {.userId = idAluno,
            .schoolId = idEscola,
            .countryId = idPais,
            .isNational = dropPais.index() == 0,
            .bookId = dropLivros.index() > 0 ? std::optional(idLivro) : std::nullopt,
            .classId = classOption > 0 ? std::optional(idGrupo) : std::nullopt};
}

QVariantMap retornaInfo::rowOf(const Standing& standing, qsizetype index, bool isOfClass) const {
    // The own row's colour wins over the stripe, and only that row carries a textColor.
    const bool isOwn = standing.name == prefs::getString("Nome");
    const QColor stripe = index % 2 == 0 ? evenRow : isOfClass ? oddClassRow : oddRow;
    QVariantMap row{{"place", longText::oneLine(standing.place)},
                    {"name", longText::oneLine(standing.name)},
                    {"school", longText::oneLine(standing.school)},
                    {"points", longText::oneLine(standing.points)},
                    {"color", isOwn ? ownRow : stripe}};
    if (isOwn)
        row.insert("textColor", ownRowText);
    return row;
}

// The class and book lists open with a prompt, so their real choices start at option 1. The scope
// list has none: its option 0 is already the national ranking.
void retornaInfo::traduzir() {
    dropPais.setOptions({nationalOption.text(), schoolOption.text()});
    dropClasse.setOptions(QStringList{classPrompt.text()} + nomeClasse);
    dropLivros.setOptions(QStringList{bookPrompt.text()} + bookTitles());
    int position = 0;
    // labelsDropDown must hold its nodes in this same order: scope, class, book.
    for (const Translated& prompt : {scopePrompt, classPrompt, bookPrompt})
        labelsDropDown.value(position++).set("prompt", prompt.text());
    if (languageIndex() == DLgs::INGLES) {
        rotuloNome.setText("Name");
        rotuloEscola.setText("School");
    }
}

} // namespace varnel
