#include "app/registration/rules.h"
#include "app/service/command.h"
#include "fuzz/fuzz.h"
#include "menu/replies.h"
#include "platform/net/http.h"
#include "school/files.h"
#include "school/payload.h"
#include "school/school.h"
#include "social/messages/conversation.h"
#include "social/messages/message_escape.h"
#include "social/records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The local school as the server drives it, in a folder of its own that lives as long as the run.

namespace varnel {
namespace {

using school::School;

struct FuzzedSchool {
    FuzzedSchool() {
        QDir media(folder.filePath("media"));
        media.mkpath("Sons/Lab");
        QFile(media.filePath("Sons/Lab/eco.wav")).open(QIODevice::WriteOnly);
        QFile::link(QDir::rootPath() + "etc", media.filePath("outside"));
        QFile::link(media.filePath("Sons"), media.filePath("inside"));
    }

    QTemporaryDir folder;
    School school{folder.filePath("data"), folder.filePath("media")};
};

FuzzedSchool& fuzzedSchool() {
    static FuzzedSchool school;
    return school;
}

/// Opens the school before the first input, whose time would otherwise include its seeding.
QByteArrayList afterOpening(QByteArrayList seeds) {
    fuzzedSchool();
    return seeds;
}

QString ask(School& school, const QString& query) {
    return school.execute(school::Request(query.toUtf8()));
}

/// How many rows each table holds, and how many mails were sent.
QString fingerprint(School& school) {
    static const QByteArray counts = [] {
        QByteArrayList each;
        for (const char* table : {"books", "levels", "schools", "people", "accounts", "avatars",
                                  "pupil_books", "classes", "enrolments", "properties", "answers",
                                  "recordings", "marks", "report_lines", "messages"})
            each << QByteArray("(SELECT count(*) FROM ") + table + ')';
        return "SELECT " + each.join(" || ',' || ");
    }();
    const qsizetype mails = QDir(fuzzedSchool().folder.filePath("data/outbox")).count();
    return school.database.value(counts.constData()).toString() + ',' + QString::number(mails);
}

/// Every refusal is a BadRequest, which the server answers with status 400, and leaves the records
/// as they were. Every payload reaches the app whole. Anything else thrown would be answered as a
/// failure of the school.
bool checkCommand(const QByteArray& query) {
    School& school = fuzzedSchool().school;
    const QString before = fingerprint(school);
    try {
        const QString payload = school.execute(school::Request(query));
        expect(payloadOf(school::replyPage(payload)) == school::withoutReserved(payload, u"<"),
               "the payload does not reach the app whole");
        return true;
    } catch (const school::BadRequest&) {
        expect(fingerprint(school) == before, "a refused command changed the records");
        return false;
    }
}

QByteArrayList queries() {
    return afterOpening(
        {"comando=login&usuario=aluno&senha=varnel",
         "comando=cadastra&cpf=05/03/2014&codigo=ALUNO02&usuario=nova&senha=x&sexo=1&"
         "compartilhar=1&nivel=0&email=a@example.com",
         "comando=veja_codigo&codigo=ALUNO02",
         "comando=existe&usuario=aluno",
         "comando=select_lista&id_usuario=1102&tipo=aluno",
         "comando=pega_avatar&id_aluno=1101",
         "comando=cadastra_avatar&id_aluno=1101&nome=estrela%20nova&classe=2",
         "comando=envia_email&eAluno=S&email=nobody@example.com",
         "comando=cadastro_validaEmail&email=aluno@example.com",
         "comando=gravaDados&vlr=bestScorea-1_10_1002&texto_gravar=90",
         "comando=gravaDados&vlr=page4-1002&texto_gravar=item%3Dyes",
         "comando=pegaDados&vlr=page4-1002",
         "comando=gravaDados&vlr=cha_1002_44_1%20-%203&texto_gravar=N&pontosRankCha=68.75",
         "comando=pega_rank&id_avatar=2",
         "comando=trabalho_aluno&id_aluno=1002&trabalho=Orvo%20Dictation&livro=Tamble%201&"
         "score=80%25&hini=09:05:00&hfim=09:10:30&nivel=Lesson%203",
         "comando=trabalhos_aluno&usuario=1002&data1=01/01/2020&data2=31/12/2030",
         "comando=LivroAlunoRelatorio&id_aluno=1002",
         "comando=pega_dados_trabalho_aluno&id_aluno=1002&id_livro=41",
         "comando=ranking_nacional&categoria=1&categoria2=1&idAluno=1001",
         "comando=ranking_escola_livro&idLivro='13'&idEscola=1&idAluno=1001",
         "comando=ranking_grupo_livro&idGrupo=2001&idLivro='41'",
         "comando=grava_mensagem&data=03/25/2026&dequem=2001&paraquem=T&todos=1001|1002&"
         "mensagem=Ol%C3%A1*%20<b>",
         "comando=pega_mensagens_recebidas&codigo=1001",
         "comando=pega_mensagens_enviadas&codigo=2001",
         "comando=mensagem_lida&codigo=1",
         "comando=pegagrupos_prof&id_prof=2001",
         "comando=alunos_grupo&grupo=Teens%20Manh%C3%A3&id_unidade=1",
         "comando=pegaalunos&prof=S&id_unidade=1",
         "comando=gravaAudio&nome=item_1001&imageData=data%3Aaudio%2Fwav%3Bbase64%2CAAD%2F%2Bw%"
         "3D%3D",
         "comando=gravaAudioMobile&nome=item_1001&audioString1=data%3Aaudio%2Fwav%3Bba&"
         "audioString2=se64%2CAAD%2F%2Bw%3D%3D",
         "comando=pegaAudio&nome=item_1001",
         "comando=pega_pasta&pasta=D:/inetpub/wwwroot/orvovarnel/Sons&dir=S",
         "comando=select&select=select%20count(*)%20as%20conta%20from%20avatar%20where%20nome%3D"
         "'estrela'&campo=conta",
         "comando=select&select=SELECT%20*%20FROM%20configuracao&campo=PTS_EVOLUIR_BASE_2"});
}

const FuzzTarget commands("school", "the local school's commands and their parameters", queries,
                          {"comando=",
                           "&",
                           "=",
                           "%",
                           "%2",
                           "%C3%A7",
                           "%00",
                           "'",
                           "''",
                           "..",
                           "D:/inetpub/wwwroot/orvovarnel/",
                           "data:audio/wav;base64,",
                           "T",
                           "S",
                           "1001",
                           "2001",
                           "999999999",
                           "1000000000",
                           "-0",
                           "29/02/2025",
                           "select ",
                           " from ",
                           "conta",
                           "PTS_EVOLUIR_BASE_"},
                          checkCommand);

QString withoutBlanks(QString text) {
    return text.remove(QRegularExpression(R"(\s)"));
}

/// What the app sends for a message, and what it reads of the newest one in an inbox.
class Mailbox {
public:
    explicit Mailbox(School& school) : school_(school) {}

    void send(int sender, int recipient, const QString& text) {
        school_.database.run("DELETE FROM messages WHERE recipient = ?", {recipient});
        const QString query = QString("comando=grava_mensagem&data=12/29/2026&dequem=%1&paraquem="
                                      "%2&mensagem=")
                                  .arg(sender)
                                  .arg(recipient) +
                              http::escape(encodeLetters(withoutSeparators(text)));
        // Any refusal, BadRequest included, is a fault: the message is never empty.
        expect(ask(school_, query) == school::yes, "a message was refused");
    }

    QStringList newestParts(int recipient) {
        const QString payload =
            ask(school_, QString("comando=pega_mensagens_recebidas&codigo=%1").arg(recipient));
        const QList<MensagemT> inbox =
            parseMessages(terminatedRecords(decodeLetters(payload)), QString("Ana"));
        expect(inbox.size() == 1, "the message is missing from the inbox");
        return inbox[0].mensagemEnviada;
    }

private:
    School& school_;
};

QString shownConversation(const QStringList& parts) {
    QString shown;
    for (const QString& part : parts)
        shown += shownPart(part);
    return shown;
}

/// A new message and its answer, as the app sends them and the recipient's app shows them. The
/// codec leaves codes next to digits and dashes ambiguous, a rule of dashes splits the parts, and
/// the app drops line breaks, so only such texts as can be carried are compared, without blanks.
bool checkConversation(const QByteArray& input) {
    constexpr int teacher = 2001;
    constexpr int pupil = 1002;
    const QString typed = QString::fromUtf8(input);
    const QString sent = "29/12/2026 - Paulo Mendonça escribió: \n" + typed;
    Mailbox mailbox(fuzzedSchool().school);
    mailbox.send(teacher, pupil, sent);
    const QStringList parts = mailbox.newestParts(pupil);
    const QString shown = shownConversation(parts);
    const QString safe = withoutSeparators(sent);
    // UTF-8 readers take a noncharacter such as U+FFFF for a fault of the encoding.
    const bool isCarried =
        decodeLetters(encodeLetters(safe)) == safe && !typed.contains(QString(50, '-')) &&
        std::ranges::none_of(typed, [](QChar each) { return each.isNonCharacter(); });
    if (!isCarried)
        return false;
    expect(withoutBlanks(shown) == withoutBlanks(withPlainSigns(sent)),
           "the recipient reads another text");

    const QString answer = "29/12/2026 - Marina Teixeira wrote: \nOK";
    mailbox.send(pupil, teacher, quotedConversation(parts) + answer);
    expect(withoutBlanks(shownConversation(mailbox.newestParts(teacher))) ==
               withoutBlanks(shown + answer),
           "the answer quotes another text");
    return true;
}

QByteArrayList typedTexts() {
    return afterOpening({"Oi", "A-1--6-o & ^_^ #1", "ÇÃO ¿qué? it's", "2*3|4 <b>", "100% a%20b",
                         "one\r\ntwo", "a wrote: \nhi\n" + QByteArray(50, '-') + "\nb",
                         "Ação 😀 ñ"});
}

const FuzzTarget conversation("conversation",
                              "a message from the writing app through the school to the reader",
                              typedTexts,
                              {"%20", "%0A", "\n", "\r\n", ":", "*", "|", "<", "\xC3\xA7",
                               "\xC3\x87", "\xC3\xA1", "\xC2\xBF", "'", "-", "_", "\xEF\xBC\x85"},
                              checkConversation);

/// An avatar name, as the registration checks it, stores it and the book menu shows it. The
/// school must know the app's query for any name whatever.
bool checkAvatarName(const QByteArray& input) {
    constexpr int owner = 1002; // a pupil of the seed, whose avatar is named anew each time
    const QString name = QString::fromUtf8(input);
    if (!registration::isLongEnoughName(name))
        return false;
    School& school = fuzzedSchool().school;
    school.database.run("UPDATE avatars SET name = NULL WHERE owner = ?", {owner});
    const auto count = [&] {
        return ask(school, "comando=select&campo=conta&select=" +
                               http::escape(registration::avatarCountQuery(name)));
    };
    const QString before = count();
    const QString named =
        ask(school, QString("comando=cadastra_avatar&id_aluno=%1&classe=2&nome=").arg(owner) +
                        http::escape(name));
    if (before != "0") {
        expect(named == school::no, "a taken name was given again");
        return false;
    }
    expect(named == school::yes && count() == "1", "a free name was not taken");
    const auto avatar =
        menu::parseAvatar(ask(school, QString("comando=pega_avatar&id_aluno=%1").arg(owner)));
    expect(avatar && avatar->Nome == school::record({name}), "the menu shows another name");
    return true;
}

QByteArrayList avatarNames() {
    return afterOpening(
        {"estrela nova", "O'Brien", "'''''", "x' OR '1'='1", "Ação ñ 😀", "a|b*c#d<e"});
}

const FuzzTarget avatarName("avatar",
                            "an avatar name from the registration through the school to the menu",
                            avatarNames, {"'", "''", ";", "\\", "%", "\n", " ", "\xC3\xA7"},
                            checkAvatarName);

bool isWithin(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + '/');
}

/// A path that the server would open lies inside the media folder, whatever links it follows.
bool checkMediaPath(const QByteArray& path) {
    const QString root = QDir(fuzzedSchool().folder.filePath("media")).canonicalPath();
    const QFileInfo found = fuzzedSchool().school.media.find(QString::fromUtf8(path));
    if (!found.exists())
        return false;
    expect(isWithin(found.canonicalFilePath(), root), "a path leads out of the media folder");
    return true;
}

QByteArrayList mediaPaths() {
    return afterOpening(
        {"Sons/Lab/eco.wav", "inside/Lab/eco.wav", "outside/passwd", "Sons/../Sons/Lab", "", "/"});
}

const FuzzTarget media("media", "the paths under which the school serves its media", mediaPaths,
                       {"/", "..", "../", "./", "//", "%2e", "\\", "outside", "inside", "Sons",
                        QByteArray(1, '\0')},
                       checkMediaPath);

} // namespace
} // namespace varnel
