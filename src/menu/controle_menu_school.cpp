/*
 * Asks the school for the pupil's avatar, experience and unread messages, one request after
 * another, while the loading sign is shown. The requests go through fetch, which turns a failure
 * into an empty optional, so each step decides for itself what the screen shows without an answer.
 * `Avatar`, filled by the first request, supplies the id and the level that the experience
 * requests send.
 */
#include "menu/controle_menu.h"

#include "app/account.h"
#include "app/service/command.h"
#include "platform/ui/long_text.h"
#include "progress/report_queue.h"

namespace varnel {
namespace {

/// There is no level to reach beyond the one after this.
constexpr int lastLevelWithGoal = 5;
constexpr double pauseBeforeFetchSeconds = 0.1;

QString asExperience(int points) {
    return QString::number(points) + " XP";
}

/// What `parse` makes of the command's payload; nothing when the request failed.
template <class T>
Task<std::optional<T>> fetch(Command command, std::optional<T> (*parse)(const QString&)) {
    const Answer answer = co_await command.send();
    if (!answer)
        logDebug(answer.error);
    // Callers cannot tell a failed request from a payload that `parse` rejects: both arrive as an
    // empty optional, and only the failed request is logged here.
    co_return answer ? parse(answer.payload) : std::nullopt;
}

} // namespace

Routine ControleMenu::vejaGravaDados() {
    // Awaited, so that the school is asked for its figures only after the upload has ended.
    co_await progress::uploadReports(progress::Sender::bookMenu);
    start(ColetaInfo());
}

Routine ControleMenu::ColetaInfo() {
    showAvatar();
    loadInternet.show();
    co_await seconds(pauseBeforeFetchSeconds);
    const bool hasAvatar = co_await fetchAvatar();
    // The experience request needs the id from a fresh avatar record. Without one the messages are
    // skipped too, and the badge stays as it was.
    if (hasAvatar) {
        co_await fetchExperience();
        co_await VerificaMensagemNova();
    }
    loadInternet.hide();
}

Task<bool> ControleMenu::fetchAvatar() {
    const Command request = Command("pega_avatar", urlOrvo).with("id_aluno", Aluno.id);
    const auto avatar = co_await fetch(request, menu::parseAvatar);
    if (avatar) {
        // Stored first, because showChosenAvatar reads `Classe` from it, and fetchExperience goes
        // on to use its id and level.
        Avatar = *avatar;
        TxtLevel.setText(QString::number(Avatar.Evolucao));
        showChosenAvatar();
    } else {
        XPLabelHUD.setText({});
        ValorXP.setText({});
    }
    // Runs on both paths: without an answer, the name kept on the device stands in.
    for (const Label& name : {Nome, txtAvatarClasse})
        name.setText(longText::oneLine(avatar ? Avatar.Nome : prefs::getString("NomeAvatar")));
    co_return avatar.has_value();
}

Routine ControleMenu::fetchExperience() {
    const Command request = Command("pega_rank", urlOrvo).with("id_avatar", Avatar.id);
    const auto points = co_await fetch(request, menu::parseExperience);
    if (!points) {
        for (const Label& label : {XPLabelHUD, ValorXP, Desafio, Dictation, TotalXP})
            label.setText({});
        co_return;
    }
    ValorXP.setText(QString::number(points->total));
    Desafio.setText(asExperience(points->challenge));
    Dictation.setText(asExperience(points->dictation));
    TotalXP.setText(asExperience(points->total));
    co_await showProgressInLevel(points->total);
}

Routine ControleMenu::showProgressInLevel(int total) {
    // Level 5 still asks for its goal. From level 6 on the total stands on both sides, so 1200
    // points read "1200/1200" over full bars.
    if (Avatar.Evolucao > lastLevelWithGoal) {
        ValorXP.setText(QString("%1/%1").arg(total));
        co_return fillBars(1);
    }
    const Command request =
        Command("select", urlOrvo)
            .with("select", "SELECT * FROM configuracao")
            .with("campo", "PTS_EVOLUIR_BASE_" + QString::number(Avatar.Evolucao));
    const auto needed = co_await fetch(request, menu::wholeNumber);
    // ValorXP then keeps the plain total that fetchExperience has just set, and the bars are left
    // alone.
    if (!needed)
        co_return;
    ValorXP.setText(QString("%1/%2").arg(total).arg(*needed));
    // 150 points towards 600 fill a quarter. A goal of 0 gives empty bars instead of a division by
    // zero.
    fillBars(*needed == 0 ? 0 : double(total) / *needed);
}

void ControleMenu::fillBars(double share) {
    // A total can exceed the goal: 700 of 600 is a share of about 1.17, which the clamp draws as
    // exactly full.
    Barra.setScale({std::clamp(share, 0.0, 1.0), 1});
    avatarPanelBar.setFillAmount(share);
}

Routine ControleMenu::VerificaMensagemNova() {
    const Command request =
        Command("pega_mensagens_recebidas", urlOrvo).with("codigo", account::userId());
    const auto unread = co_await fetch(request, menu::countUnread);
    // No answer leaves the badge untouched, whereas an answer of 0 hides it.
    if (!unread)
        co_return;
    notificaMensagemNova.setActive(*unread > 0);
    textoQuantNovaMensagem.setText(QString::number(*unread));
}

} // namespace varnel
