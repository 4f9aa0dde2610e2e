/*
 * Fills the two recipient dropdowns and turns a chosen entry into the addressee of a message. A
 * teacher picks a group in the first dropdown, which loads its pupils into the second; a
 * coordinator picks a teacher, or all of them, in the first alone. Entries are matched to records
 * by position, so the options and the record lists must keep the same order, and the prompts in
 * front have to be subtracted.
 */
#include "social/messages/mensagem.h"

#include "social/records.h"

namespace varnel {
namespace {

constexpr Translated groupPrompt{"Escolha um grupo: ", "Choose a group: ", "Elige un grupo: "};
constexpr Translated pupilPrompt{"Escolha um aluno:", "Choose a student:", "Elige un alumno:"};
constexpr Translated teacherPrompt{
    "Escolha um professor: ", "Choose a teacher: ", "Elige un maestro: "};
constexpr Translated allTeachers{"Todos os professores", "All teachers", "Todos los maestros"};
constexpr Translated noGroups{"Nenhum grupo.", "No groups.", "No grupos."};
constexpr Translated noPupils{"Nenhum aluno.", "No students.", "No estudiantes."};

/// The first entry of each list only asks for a choice.
constexpr int promptEntry = 0;

// Keeps the order of the records, so that a position in the result is also the position of its
// record.
template <class Record>
QStringList column(const QList<Record>& records, QString Record::*field) {
    QStringList values;
    for (const Record& record : records)
        values.append(record.*field);
    return values;
}

} // namespace

Routine Mensagem::PegaGruposProf() {
    const Command request = command("pegagrupos_prof").with("id_prof", codigoAluno);
    const std::optional<QString> payload = co_await ask(request);
    if (payload == nothingPayload) {
        groupsNotice_ = noGroups.in(idomaSelecionado);
        showNotice(groupsNotice_);
    } else if (payload) {
        listaGrupos = parseGroups(*payload, idUnidade);
        // The reply may come after the writing panel has opened and filled the dropdown from a
        // list still empty, so the options are built again here.
        AdcionaOpcoesCombo();
    }
}

Routine Mensagem::PegaProfessoresEscola() {
    const Command request = command("pegaalunos").with("prof", "S").with("id_unidade", idUnidade);
    if (const std::optional<QString> payload = co_await ask(request)) {
        listaDeProfessoreDoCoord = parseTeachers(*payload);
        AdcionaOpcoesCombo();
    }
}

Routine Mensagem::PegaAlunos(int id) {
    // Entry 0 is the prompt, so entry 3 means listaGrupos[2]. The group is copied because its name
    // is needed again after the wait, when the list may have been replaced.
    const GruposProfs group = listaGrupos.value(id - 1);
    const Command request =
        command("alunos_grupo").with("grupo", group.nome).with("id_unidade", group.idUnidade);
    const std::optional<QString> payload = co_await ask(request);
    if (payload == nothingPayload) {
        showNotice(noPupils.in(idomaSelecionado));
    } else if (payload) {
        listaAlunosProfessores = parsePupils(*payload, group.nome);
        Drop_AlunoProfessor.setOptions(QStringList{pupilPrompt.in(idomaSelecionado)} +
                                       column(listaAlunosProfessores, &Alunos_Professores::nome));
    }
}

void Mensagem::AdcionaOpcoesCombo() {
    QStringList options;
    if (isTeacher())
        options << groupPrompt.in(idomaSelecionado) << column(listaGrupos, &GruposProfs::nome);
    else if (isCoordinator())
        options << teacherPrompt.in(idomaSelecionado) << allTeachers.in(idomaSelecionado)
                << column(listaDeProfessoreDoCoord, &ProfessoresCoord::nomeProf);
    else
        options << QString();
    Drop_Grupo.setOptions(options);
}

void Mensagem::resetRecipientLists() {
    Drop_Grupo.setIndex(promptEntry);
    emptyPupilList();
}

/// Also drops the pupils of an earlier group that are still on their way.
void Mensagem::emptyPupilList() {
    pupilsLoad_.stop();
    Drop_AlunoProfessor.setIndex(promptEntry);
    Drop_AlunoProfessor.setOptions({});
    Drop_AlunoProfessor.setInteractable(false);
}

void Mensagem::DropdownValueChanged() {
    playClick();
    // Comes before prepareNewMessage because it strips the send button's handlers, and would take
    // away one that had just been set.
    PegaPosicao(Writing);
    const int entry = Drop_Grupo.index();
    if (isTeacher())
        chooseGroup(entry);
    if (entry != promptEntry)
        prepareNewMessage(isTeacher() ? Drop_AlunoProfessor : Drop_Grupo);
}

void Mensagem::chooseGroup(int entry) {
    emptyPupilList();
    // Without this, the pupils of the former group could still be addressed and counted until the
    // new reply arrives.
    listaAlunosProfessores.clear();
    showNotice({});
    if (entry == promptEntry)
        return;
    pupilsLoad_ = start(PegaAlunos(entry));
    Drop_AlunoProfessor.setInteractable(true);
}

/// `index` counts from the entry after the prompt, which for a coordinator is "all teachers".
std::optional<Mensagem::Addressee> Mensagem::addresseeOfNewMessage(int index) const {
    const QStringList teacherIds = column(listaDeProfessoreDoCoord, &ProfessoresCoord::idProfessor);
    // With teachers 7 and 9, a coordinator's index 0 gives "T" with "7|9", index 1 gives teacher 7
    // and index 2 teacher 9. For a teacher, index 0 is already the first pupil.
    if (isCoordinator() && index == 0)
        return Addressee{"T", teacherIds.join('|')};
    const QString id =
        isCoordinator() ? teacherIds.value(index - 1) : listaAlunosProfessores.value(index).id;
    // value() yields an empty id for an index out of range, so the prompt, at -1, ends here with
    // no addressee.
    if (id.isEmpty())
        return std::nullopt;
    return Addressee{id, headCount()};
}

std::optional<Mensagem::Addressee> Mensagem::addresseeOfAnswer(int index) const {
    if (!isKnownUserType()) {
        logWarning("Problema com a URL da mensagem.");
        return std::nullopt;
    }
    // An answer goes to whoever sent the message at this position of the open list, whatever the
    // dropdowns show.
    return Addressee{listaMensagens.value(index).idQuemMandou, headCount()};
}

QString Mensagem::headCount() const {
    // Counts the records held at the moment, so for a teacher it is 0 until a group's pupils have
    // arrived.
    return QString::number(isCoordinator() ? listaDeProfessoreDoCoord.size()
                                           : listaAlunosProfessores.size());
}

} // namespace varnel
