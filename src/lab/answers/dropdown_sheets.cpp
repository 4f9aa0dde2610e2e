#include "lab/answers/dropdown_sheets.h"

#include "lab/answers/drop_down_lab.h"
#include "platform/platform.h"

namespace varnel {
namespace {

/// The service may refuse writes to one property that come at the same moment.
constexpr double secondsBetweenWrites = 0.2;

void setMark(const Dropdown& dropdown, const QColor& outline) {
    dropdown.set("outline", outline);
}

} // namespace

SCENE_TYPE(AtividadeCheck)
SCENE_TYPE(AtividadeCheck2)

Routine DropdownSheet::pegaDadosLab() {
    const QList<lab::Entry> entries = co_await lab::readEntries(valor);
    // The list is looked at only after the reply, so AtividadeCheck can start the read before it
    // creates its drop-downs. If a key occurs twice, the later entry wins.
    for (const lab::Entry& entry : entries)
        if (const auto number = lab::dropdownNumber(entry.key, atividade, todosDropdown.size()))
            todosDropdown[*number - 1].setText(entry.value);
}

void DropdownSheet::prepare(const Dropdown& dropdown, qsizetype index, const QStringList& options) {
    dropdown.setOptions(dropdown.options() + options);
    dropdown.setInteractable(true);
    auto* saver = dropdown.component<DropDownLab>();
    if (!saver)
        return logWarning(QString("The drop-down \"%1\" cannot save").arg(dropdown.name()));
    // Keys count from 1: index 0 of a sheet "verbs" saves as "verbs1", which dropdownNumber()
    // reads back as 1.
    saver->atividade = atividade + QString::number(index + 1);
    saver->valor = valor;
}

void DropdownSheet::TestarAcerto() {
    if (respostasCertas.size() < todosDropdown.size())
        logWarning(QString("The sheet \"%1\" has too few answers").arg(atividade));
    // Drop-downs without an expected answer keep the mark they had, and surplus answers are
    // ignored.
    for (qsizetype i = 0; i < std::min(todosDropdown.size(), respostasCertas.size()); ++i) {
        const Dropdown& dropdown = todosDropdown[i];
        const bool isRight = dropdown.text() == respostasCertas[i];
        setMark(dropdown, isRight ? Qt::green : Qt::red);
        logDebug(QString("%1: %2      %3 - %4")
                     .arg(isRight ? "Acertou" : "Errou", dropdown.name(), dropdown.text(),
                          respostasCertas[i]));
    }
}

void DropdownSheet::removeMarks() {
    for (const Dropdown& dropdown : todosDropdown)
        setMark(dropdown, Qt::transparent);
}

QVariantList AtividadeCheck::optionLists() const {
    QVariantList lists;
    for (const ClassOpcoes& options : OpcoesSeparadas.list)
        lists << QVariant(options.list);
    return lists;
}

void AtividadeCheck::setOptionLists(const QVariantList& lists) {
    OpcoesSeparadas.list.clear();
    for (const QVariant& options : lists)
        OpcoesSeparadas.list.append({options.toStringList()});
}

void AtividadeCheck::onStart() {
    start(pegaDadosLab());
    if (!compartilhaRespostas && OpcoesSeparadas.list.size() < respostasCertas.size())
        logWarning(QString("The sheet \"%1\" has too few option lists").arg(atividade));
    for (qsizetype index = 0; index < respostasCertas.size(); ++index)
        createDropdown(index);
}

void AtividadeCheck::createDropdown(qsizetype index) {
    const Dropdown dropdown = instantiate(dropDownClonado, PanelDropDown);
    // The name counts from 0 while the label and the key count from 1: index 2 is "dropdown2",
    // labelled "3:".
    dropdown.setName("dropdown" + QString::number(index));
    // Past the last option list, value() yields an empty one, so the drop-down keeps just the
    // template's options.
    prepare(dropdown, index,
            compartilhaRespostas ? Opcoes : OpcoesSeparadas.list.value(index).list);
    if (const auto* saver = dropdown.component<DropDownLab>())
        saver->textoText.setText(DropdownTemTexto ? QString::number(index + 1) + ':' : QString());
    todosDropdown << dropdown;
}

void AtividadeCheck::Clear() {
    removeMarks();
    for (const Dropdown& dropdown : todosDropdown) {
        dropdown.setIndex(0);
        dropdown.setText(dropdown.options().value(0)); // A restored caption has no index.
    }
    start(saveOneByOne());
}

Routine AtividadeCheck::saveOneByOne() {
    // A copy, because the sheet's own list could change during the pauses.
    const QList<Dropdown> dropdowns = todosDropdown;
    for (const Dropdown& dropdown : dropdowns) {
        // EscolheTexto() starts a write without waiting for it, so this pause is what spaces the
        // writes: ten drop-downs take at least 2 s.
        co_await seconds(secondsBetweenWrites);
        if (auto* saver = dropdown.component<DropDownLab>())
            saver->EscolheTexto();
    }
}

void AtividadeCheck2::onStart() {
    start(pegaDadosLab());
    for (qsizetype index = 0; index < todosDropdown.size(); ++index) {
        todosDropdown[index].setName("conteudoAtvCheck" + QString::number(index));
        prepare(todosDropdown[index], index, Opcoes);
    }
}

} // namespace varnel
