#pragma once

#include "support/journey.h"

namespace varnel {

/// A Journey that knows the way through the menus. Each step is made of a user's taps.
class MenuJourney : public Journey {
protected:
    /// From the opening to the book menu, with its buttons in place.
    void openBookMenu(const QString& user = "aluno");
    /// From the book menu, a tap on "btnRanking", "btnMensagens", "btnRelatorio", "btnAudioPlayer"
    /// or "btnConfiguracoes".
    void tapInSideMenu(const QString& button);
    /// From the book menu to the module choice: "btAtividades", "btLab", "btVideos", "btAudio".
    void chooseBook(int book);
    /// From the module choice to the activity list: "btDic1" to "btDic12", "btCha1" to "btCha4".
    void chooseActivities();
    /// From the module choice to the moment the synchronisation has added a stage.
    void chooseAdventure();

    /// From the opening to the module choice.
    void openModules(int book, const QString& user = "aluno");
    /// From the opening to the activity list.
    void openActivityList(int book, const QString& user = "aluno");

private:
    void synchronise(const QString& gameTypeButton);
};

} // namespace varnel
