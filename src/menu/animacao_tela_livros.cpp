/*
 * Plays the opening of the book menu, fills the shelf and passes a chosen book on to the loading
 * panel. Two routines start together in onCreate: one runs the opening tweens, the other creates
 * the covers. Each raises a flag at its end, and onUpdate sets the covers swinging once both are
 * up. A click on a cover stores the choice, pulses the cover and then starts the loading.
 */
#include "menu/animacao_tela_livros.h"

#include "app/account.h"
#include "menu/ani_livros.h"
#include "menu/loading.h"
#include "progress/keys.h"
#include "shared/bloquear_click.h"
#include "shared/estatico.h"
#include "shared/izorv_tween.h"

namespace varnel {
namespace {

constexpr double openingSeconds = 2;
constexpr double skySeconds = 1;
constexpr double menuButtonSeconds = 0.5;
constexpr double hudSeconds = 0.3;
constexpr double popInDelaySeconds = 1.5;
constexpr double shelfPauseSeconds = 1;
constexpr double secondsBetweenCovers = 0.3;
constexpr double halfPulseSeconds = 0.2;
constexpr double pulseScale = 0.8;
constexpr double pulseAlpha = 0.5;
constexpr double choiceSeconds = 0.5;

QString coverName(int id) {
    return "Livro" + QString::number(id);
}

} // namespace

SCENE_TYPE(AnimacaoTelaLivros)

void AnimacaoTelaLivros::onCreate() {
    // Both links are set before the routines start, since iniciarTela uses launcher_ from its
    // first step.
    const Node control = Node::find("controleBase");
    bloquearClick = control.component<BloquearClick>();
    launcher_ = control.component<IZorvTween>();
    // The player plays the book chosen last, which may have been another user's.
    btnAudioPlayer.setInteractable(isOnShelf(int(ListaIdLivros.indexOf(progress::chosenBook()))));
    start(iniciarTela());
    start(preencherLivros());
}

void AnimacaoTelaLivros::onUpdate() {
    // The shelf's flag is read and cleared only after the opening has ended, so a shelf that is
    // ready early is not forgotten and AnimarLivros starts once.
    if (iniciarAnimacao && std::exchange(podeAnimarLivro, false))
        start(AnimarLivros());
}

Routine AnimacaoTelaLivros::iniciarTela() {
    launcher_->IniciarTweenAlpha(pnlCeu, skySeconds, 0, 1, false, 0, false, false);
    launcher_->IniciarTweenPosition(pnlChaoPrincipal, openingSeconds, 0, {0, 0}, Ease::Linear);
    launcher_->IniciarTweenAlpha(txtLivros, openingSeconds, 0, 1, false, 0, false, false);
    launcher_->IniciarTweenEscala(BtnMenu, menuButtonSeconds, popInDelaySeconds, {1, 1},
                                  Ease::EaseInOutBack);
    launcher_->IniciarTweenEscala(baseHUD, hudSeconds, popInDelaySeconds, {1, 1},
                                  Ease::EaseInOutBack);
    // The menu button ends last together with the slower fades: it waits 1.5 seconds and grows for
    // 0.5, which makes 2.
    co_await seconds(openingSeconds);
    iniciarAnimacao = true;
}

Routine AnimacaoTelaLivros::preencherLivros() {
    co_await seconds(shelfPauseSeconds);
    for (int index = 0; index < ListaIdLivros.size(); ++index) {
        if (!isOnShelf(index))
            continue;
        ListaLivrosParaAnimar.append(createCover(ListaIdLivros[index]));
        co_await seconds(secondsBetweenCovers);
    }
    // Three covers raise the flag after about 1 + 3 x 0.3 + 1 = 2.9 seconds. An empty shelf raises
    // it after 2.
    co_await seconds(shelfPauseSeconds);
    podeAnimarLivro = true;
}

bool AnimacaoTelaLivros::isOnShelf(int index) const {
    // An index of -1, which indexOf gives for a book not in the list, is refused before the user's
    // type is looked at.
    return index >= 0 && (SeLivroCadastrado(index) || SeForProfessor());
}

bool AnimacaoTelaLivros::SeLivroCadastrado(int index) const {
    const QString registered = prefs::getString("IdLivrosCadastrados");
    const QString id = QString::number(ListaIdLivros.value(index, -1));
    logDebug("tempIdLivrosCadastrados: " + registered);
    // Whole entries are compared, so id 1 is not found in "12|3". An index outside the list looks
    // for "-1".
    const bool isRegistered = registered.split('|').contains(id);
    if (isRegistered)
        logDebug("Encontrou o id ..." + id);
    return isRegistered;
}

bool AnimacaoTelaLivros::SeForProfessor() const {
    return QStringList{"S", "C", "O"}.contains(account::record().type());
}

Node AnimacaoTelaLivros::createCover(int id) {
    const Button cover = instantiate(btnLivrosRef.value(0), scvLivros.child("Content"));
    // animarSelecaoLivros finds the cover again by this name.
    cover.setName(coverName(id));
    Image(cover.child("capaLicao")).setSource("Imagens/Capas/capa" + QString::number(id));
    // An id without a book leaves the template's own series and level.
    if (const books::Book* book = books::find(id)) {
        cover.set("series", book->series);
        cover.set("level", book->level);
    }
    // The swing's first turn is -70 degrees from here, so a cover must hang at 35 to swing evenly
    // to both sides.
    cover.setRotation(aniLivros::reachDegrees);
    cover.onClick(this, [this, id] { SelecionouLivro(id); });
    return cover;
}

Routine AnimacaoTelaLivros::AnimarLivros() {
    for (const Node& cover : ListaLivrosParaAnimar) {
        // The wait before each cover keeps neighbours out of step.
        co_await seconds(secondsBetweenCovers);
        if (auto* swing = cover.component<aniLivros>())
            swing->setEnabled(true);
    }
}

void AnimacaoTelaLivros::SelecionouLivro(int id) {
    ESTATICO::pnlHUD = pnlHUD;
    pnlHUD.hide();
    // The choice is stored before the animation starts, so it does not depend on the routine
    // reaching its end.
    progress::chooseBook(id);
    start(animarSelecaoLivros(id));
}

Routine AnimacaoTelaLivros::animarSelecaoLivros(int id) {
    pnlAguarde.show();
    const Node cover = Node::find(coverName(id));
    const Node picture = cover.child("capaLicao");
    // Capturing by reference holds because the lambda is called only in this routine, whose locals
    // outlive its waits.
    const auto pulse = [&](double delay, double scale, double alpha) {
        launcher_->IniciarTweenEscala(cover, halfPulseSeconds, delay, {scale, scale}, Ease::Linear);
        launcher_->IniciarTweenAlpha(picture, halfPulseSeconds, delay, alpha, true, 0, false, true);
    };
    // The cover shrinks to 0.8 in 0.2 seconds, and the second pulse, delayed by as much, brings it
    // back. Both are over at 0.4, within the wait of 0.5.
    pulse(0, pulseScale, pulseAlpha);
    pulse(halfPulseSeconds, 1, 1);
    co_await seconds(choiceSeconds);
    pnlAguarde.hide();
    IniciarLoading();
}

void AnimacaoTelaLivros::IniciarLoading() {
    PnlLoading.show();
    PnlLoading.component<Loading>()->IniciarLoading();
}

} // namespace varnel
