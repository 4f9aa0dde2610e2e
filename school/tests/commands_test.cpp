/*
 * Runs the school's commands as the app would send them, as one string of parameters, and compares
 * the payloads text for text. The groups cover accounts, refused requests, progress, reports,
 * rankings, messages and recordings with media folders. Most expected values come from the seed,
 * so a change to its pupils, marks, classes or conversations must be matched here. A few tests go
 * to the database directly, to count changes, set a flag or compare two tables.
 */
#include "school/payload.h"
#include "school/records.h"
#include "school/tests/school_fixture.h"

#include <QDirIterator>
#include <QElapsedTimer>

namespace varnel::school {
namespace {

using testing::ElementsAre;

// Lists differ in whether a '*' stands before, between or after the records, so empty parts are
// dropped: field 1 of "*a|1*b|2" gives "1" and "2". A bare "0" reply counts as one record.
QStringList column(const QString& payload, int field) {
    QStringList values;
    for (const QString& record : payload.split('*', Qt::SkipEmptyParts))
        values << record.section('|', field, field);
    return values;
}

QString day(int fromToday) {
    return QDate::currentDate().addDays(fromToday).toString("dd/MM/yyyy");
}

// Everything after the first label, cut at the end of its line. Without the label the result is
// empty.
QString valueAfter(const QString& label, const QString& mail) {
    return mail.section(label, 1).section('\n', 0, 0);
}

class Accounts : public SchoolFixture {
protected:
    QString signIn(const QString& user, const QString& password) {
        return ask("login&usuario=" + escaped(user) + "&senha=" + escaped(password));
    }

    // The birth date travels in `cpf`, and the sign-in payload gives it back. The code goes in
    // unescaped, so it must be plain letters and digits.
    QString enrol(const QString& code, const QString& user, const QString& password) {
        return ask("cadastra&cpf=05/03/2014&codigo=" + code + "&usuario=" + escaped(user) +
                   "&senha=" + escaped(password) +
                   "&email=a@example.com&compartilhar=2&nivel=1&sexo=2");
    }

    // Doubles the quotes as an SQL literal needs: x' becomes 'x'''. The name is taken by value
    // because replace() alters it.
    QString countAvatars(QString name) {
        return ask("select&campo=conta&select=" +
                   escaped("SELECT COUNT(*) AS conta FROM avatar WHERE nome = '" +
                           name.replace("'", "''") + "'"));
    }
};

// The payload has eleven fields parted by '*', the last being the address. A pupil's books follow,
// each after a '#', which is how livro13's single book is read. Name and password both have to
// match in case, and a name that looks like SQL is just an unknown name.
TEST_F(Accounts, OnlyTheExactNameAndPasswordSignIn) {
    const QStringList teacher = signIn("professor", "varnel").split('*');
    ASSERT_EQ(teacher.size(), 11);
    EXPECT_THAT(teacher.first(4), ElementsAre("2001", "S", "Paulo Mendonça", "1"));
    EXPECT_EQ(teacher[10], "professor@example.com");
    EXPECT_EQ(signIn("livro13", "varnel").section('#', 1), "13|Pallomar 4");

    EXPECT_EQ(signIn("aluno", "Varnel"), "0");
    EXPECT_EQ(signIn("Aluno", "varnel"), "0");
    EXPECT_EQ(signIn("aluno", ""), "0");
    EXPECT_EQ(signIn("' OR 1 --", "varnel"), "0");
}

TEST_F(Accounts, ACodeBecomesOneAccountWithItsBooksAndClass) {
    // Holds the characters that part or encode parameters, so a slip in escaping or decoding would
    // change the name and fail the sign-in below.
    const QString user = "a&b=c #+%é";
    const QString password = "s3gredo &=%";
    EXPECT_EQ(ask("veja_codigo&codigo=ALUNO02"), "joaquim.pires@example.com*N");
    EXPECT_EQ(ask("veja_codigo&codigo=PROF001"), "cecilia.vasconcelos@example.com*S");
    EXPECT_EQ(ask("veja_codigo&codigo=NADA"), "0");
    // An unknown code gives "0" and a taken name "-2", even in other case, as "ALUNO" against the
    // seeded "aluno". Neither attempt may leave an account behind, so the wanted name is still
    // free afterwards.
    EXPECT_EQ(enrol("NADA", user, password), "0");
    EXPECT_EQ(enrol("ALUNO02", "ALUNO", password), "-2");
    EXPECT_EQ(ask("existe&usuario=" + escaped(user)), "0");

    EXPECT_EQ(enrol("ALUNO02", user, password), "1");
    EXPECT_EQ(signIn(user, password), "1102*N*Joaquim Pires*1*1*1*05/03/2014*2*2*S*"
                                      "joaquim.pires@example.com#11|Pallomar 2#47|Tamble 1");
    EXPECT_EQ(ask("select_lista&id_usuario=1102&tipo=aluno"), "*Teens Tarde|2002");
    EXPECT_EQ(ask("existe&usuario=" + escaped(user)), "1");
    EXPECT_EQ(ask("veja_codigo&codigo=ALUNO02"), "0*1");

    // Repeating an enrolment with the same name and password gives "-1"; with either one changed,
    // the used code gives "0".
    EXPECT_EQ(enrol("ALUNO02", user, password), "-1");
    EXPECT_EQ(enrol("ALUNO02", user, "another"), "0");
    EXPECT_EQ(enrol("ALUNO02", "another", password), "0");
    // Looks through the files under the fixture's folder, at any depth, for the password's plain
    // UTF-8 bytes.
    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        EXPECT_FALSE(readFile(files.next()).contains(password.toUtf8()));
}

TEST_F(Accounts, AnAvatarNameIsUniqueAndOnlyAName) {
    // Has an SQL quote, the payload's field separator and the start of an HTML tag in a single
    // name.
    const QString name = "x' OR '1'='1|<";
    // Enrolling also makes an avatar, named after the user until another name is chosen. Avatar
    // names are compared without regard to case, so "estrela nova" is refused below.
    enrol("ALUNO01", "manuela", "segredo");
    EXPECT_EQ(ask("pega_avatar&id_aluno=1101").section('|', 1), "manuela|1|0");
    EXPECT_EQ(countAvatars("Estrela Nova"), "1");
    EXPECT_EQ(ask("cadastra_avatar&id_aluno=1101&nome=estrela%20nova&classe=2"), "0");

    EXPECT_EQ(countAvatars(name), "0");
    EXPECT_EQ(ask("cadastra_avatar&id_aluno=1101&classe=3&nome=" + escaped(name)), "1");
    EXPECT_EQ(countAvatars(name), "1");
    // The raw name is found by the count above, while the page shows '|' and '<' as full-width
    // look-alikes, so the name can neither split the record nor open a tag.
    EXPECT_TRUE(replyPage(ask("pega_avatar&id_aluno=1101")).contains("|x' OR '1'='1｜＜|3|0</"));
}

TEST_F(Accounts, MailsCarryAWorkingPasswordOrAnUnusedCode) {
    // Neither address qualifies: the first belongs to nobody, and the second to a pupil who
    // already has an account. So no mail may have been written.
    EXPECT_EQ(ask("envia_email&eAluno=S&email=nobody@example.com"), "0");
    EXPECT_EQ(ask("cadastro_validaEmail&email=aluno@example.com"), "0");
    EXPECT_EQ(mail(1), "");

    EXPECT_EQ(ask("envia_email&eAluno=S&email=Aluno@Example.com"), "1");
    EXPECT_EQ(ask("cadastro_validaEmail&email=manuela.dias@example.com"), "1");
    EXPECT_EQ(valueAfter("To: ", mail(1)), "aluno@example.com");
    // The mailed password works beside the old one, which asking for a mail does not cancel.
    EXPECT_TRUE(signIn("aluno", valueAfter("Password: ", mail(1))).startsWith("1001*"));
    EXPECT_TRUE(signIn("aluno", "varnel").startsWith("1001*"));
    EXPECT_EQ(valueAfter("Code: ", mail(2)), "ALUNO01");
}

using Requests = SchoolFixture;

TEST_F(Requests, MalformedOnesAreRefusedAndChangeNothing) {
    const QString line = "trabalho_aluno&id_aluno=1002&trabalho=Orvo Lab&livro=Pallomar 1";
    // SQLite's total_changes() counts the rows inserted, updated or deleted since the connection
    // was opened, so an equal number before and after shows that no refused command wrote a row.
    const auto changes = [this] { return school.database.value("SELECT total_changes()").toInt(); };
    const int before = changes();
    // Among the faults are an unknown command, a missing or empty parameter, an id too large for
    // 32 bits, 31 February, a mark of 101, challenge points under a dictation key, the hour 25,
    // and a day where the month belongs. The strings go in unescaped, since none of them holds an
    // '&' or '%' meant as text.
    for (const QString& command : QStringList{
             "apaga_tudo",
             "login&usuario=aluno",
             "pega_avatar&id_aluno=1 OR 1",
             "pega_avatar&id_aluno=99999999999",
             "cadastra&cpf=31/02/"
             "2010&codigo=ALUNO01&usuario=a&senha=b&compartilhar=1&nivel=0&sexo=1",
             "cadastra&cpf=01/02/"
             "2010&codigo=ALUNO01&usuario=a&senha=&compartilhar=1&nivel=0&sexo=1",
             "select&campo=conta&select=DELETE FROM avatars",
             "select&campo=conta&select=SELECT COUNT(*) AS conta FROM avatar WHERE nome='x' OR "
             "'1'='1'",
             "select&campo=password_hash&select=SELECT * FROM configuracao",
             "select&campo=PTS_EVOLUIR_BASE_1&select=SELECT * FROM accounts",
             "gravaDados&vlr=dic_1002_10_1&texto_gravar=S&pontosRankDic=101",
             "gravaDados&vlr=dic_1002_10_1&texto_gravar=S&pontosRankCha=80",
             "gravaDados&vlr=sheet-1002&texto_gravar=no key",
             line + "&score=much&hini=10:00:00&hfim=10:05:00&nivel=Lesson 1",
             line + "&score=-&hini=25:00:00&hfim=10:05:00&nivel=Lesson 1",
             "ranking_grupo_livro&idGrupo=2001&idLivro='10' OR '1'",
             "select_lista&id_usuario=1001&tipo=todos",
             "grava_mensagem&data=26/12/2026&dequem=2001&paraquem=1001&mensagem=Oi",
             "grava_mensagem&data=12/26/2026&dequem=3001&paraquem=T&todos=2001|x&mensagem=Oi",
             "gravaAudio&nome=a&imageData=UklGRg==",
             "gravaAudio&nome=a&imageData=data:audio/wav;base64,<b>"})
        EXPECT_THROW(ask(command), BadRequest) << command.toStdString();
    EXPECT_EQ(changes(), before);
}

TEST_F(Requests, OnlyTheAppsTwoQueriesAreAnswered) {
    const auto select = [this](const QString& field, const QString& query) {
        return ask("select&campo=" + field + "&select=" + escaped(query));
    };
    const QString count = "conta";
    const QString points = "PTS_EVOLUIR_BASE_1";
    // Field, query and expected payload. Case, white space, the alias without AS, a plural table
    // name and a closing semicolon may vary; a doubled quote stands for one quote within the name.
    const QList<std::tuple<QString, QString, QString>> answered{
        {count, "SELECT COUNT(*) AS conta FROM avatar WHERE nome = 'Estrela Nova'", "1"},
        {count, "select count(id) conta from avatares where nome='It''s';", "0"},
        {count, "SELECT\tCOUNT(*)\nAS conta FROM avatar WHERE nome = ''", "0"},
        {points, "SELECT * FROM configuracao", "500"},
        {points, "select chave, valor from tb_config where chave = 'PTS';", "500"}};
    for (const auto& [field, query, payload] : answered)
        EXPECT_EQ(select(field, query), payload) << query.toStdString();
    // Near misses: an open quote, a second statement, another table, an unquoted value, a longer
    // condition and a missing column list.
    const QList<std::pair<QString, QString>> refused{
        {count, "SELECT COUNT(*) AS conta FROM avatar WHERE nome = 'x"},
        {count, "SELECT COUNT(*) AS conta FROM avatar WHERE nome = 'x'; DROP TABLE x"},
        {count, "SELECT COUNT(*) AS conta FROM users WHERE nome = 'x'"},
        {count, "SELECT COUNT(*) AS conta FROM avatar WHERE nome = x"},
        {points, "SELECT * FROM configuracao WHERE 1 = 1 OR x = 'y'"},
        {points, "SELECT * FROM users"},
        {points, "SELECT FROM configuracao"}};
    for (const auto& [field, query] : refused)
        EXPECT_THROW(select(field, query), BadRequest) << query.toStdString();
}

// Six letters repeated 170,000 times make 1,020,000 characters. The queries begin like accepted
// ones and go wrong late, so a matcher that went back over the repeats would take far longer than
// the second allowed.
TEST_F(Requests, AQueryOfAMegabyteIsReadAtOnce) {
    const QString avatars = QString("avatar").repeated(170'000);
    const QString settings = QString("config").repeated(170'000);
    const QStringList commands{
        "select&campo=conta&select=SELECT COUNT(*) AS conta FROM " + avatars + " x",
        "select&campo=conta&select=SELECT COUNT(*) AS conta FROM a WHERE nome = '" + avatars,
        "select&campo=PTS_EVOLUIR_BASE_1&select=SELECT * FROM " + settings + " x",
        "select&campo=PTS_EVOLUIR_BASE_1&select=SELECT " + QString("a ").repeated(500'000)};
    for (const QString& command : commands) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_THROW(ask(command), BadRequest);
        // Shows the first 60 characters on failure rather than the whole megabyte.
        EXPECT_LT(clock.elapsed(), 1000) << command.first(60).toStdString();
    }
}

using Progress = SchoolFixture;

TEST_F(Progress, APropertyIsReplacedWholeAndAnAnswerByItsKey) {
    EXPECT_EQ(ask("pegaDados&vlr=bestScorea-1_10_1002"), "");
    // The empty text in the middle must replace the value before it, not be taken as nothing to
    // store.
    for (const QString value : {"0|0|0", "", "97|0|0"}) {
        ask("gravaDados&vlr=bestScorea-1_10_1002&texto_gravar=" + value);
        EXPECT_EQ(ask("pegaDados&vlr=bestScorea-1_10_1002"), value);
    }
    // Here the part before '=' is a key within the property. The second q1 replaces the first and
    // moves to the end, and a '|' inside an answer turns full-width because a plain one parts the
    // answers.
    for (const QString entry : {"q1=old", "q2=R&B + 100% a|b", "q3=", "q1=is not"})
        ask("gravaDados&vlr=page4-1002&texto_gravar=" + escaped(entry));
    EXPECT_EQ(ask("pegaDados&vlr=page4-1002"), "q2=R&B + 100% a｜b|q3=|q1=is not");
    EXPECT_EQ(ask("pegaDados&vlr=page4-1001"), "");
}

TEST_F(Progress, ExperienceAndLevelFollowTheBestMarks) {
    const QString levelPoints = "select&select=SELECT * FROM configuracao&campo=PTS_EVOLUIR_BASE_";
    EXPECT_EQ(ask("pega_rank&id_avatar=2"), "0|0|0");
    for (const QString score : {"60", "80", "40"})
        ask("gravaDados&vlr=dic_1002_10_1&texto_gravar=S&pontosRankDic=" + score);
    // 68.75 counts as 68, so the fraction is cut rather than rounded. The rank below reads
    // challenge, dictation and total: 68, 80 as the best of 60, 80 and 40, and 148.
    ask("gravaDados&vlr=cha_1002_44_1%20-%203&texto_gravar=N&pontosRankCha=68.75");
    EXPECT_EQ(ask("pega_rank&id_avatar=2"), "68|80|148");
    EXPECT_EQ(ask("pegaDados&vlr=cha_1002_44_1%20-%203"), "N");

    ASSERT_EQ(ask(levelPoints + "1"), "500");
    // Three marks of 100 bring 148 to 448. Then 51 gives 499, one short of the 500 for the first
    // level, and 52 in place of 51 reaches it exactly.
    for (const QString lesson : {"2", "3", "4"})
        ask("gravaDados&texto_gravar=S&pontosRankDic=100&vlr=dic_1002_10_" + lesson);
    ask("gravaDados&texto_gravar=S&pontosRankDic=51&vlr=dic_1002_10_5");
    EXPECT_EQ(ask("pega_avatar&id_aluno=1002"), "2|Estrela Nova|1|0");
    ask("gravaDados&texto_gravar=S&pontosRankDic=52&vlr=dic_1002_10_5");
    EXPECT_EQ(ask("pega_avatar&id_aluno=1002"), "2|Estrela Nova|1|1");
}

TEST_F(Progress, TheSeededHistoryAgreesWithItself) {
    EXPECT_EQ(ask("pegaDados&vlr=dicsCompletosSemAdvaluno_10_1001"), "S|S|S|N|N|N|N|N|N|N|N|N");
    // Counting from 0, entries 3, 5, 9 and 11 are the Challenge groups, and the first of them has
    // been passed. The other eight read "S" from the start.
    EXPECT_EQ(ask("pegaDados&vlr=chasCompletosSemAdvaluno_10_1001"), "S|S|S|S|S|N|S|S|S|N|S|N");
    EXPECT_EQ(ask("pegaDados&vlr=dicsCompletosSemAdvaluno_41_1001").count('S'), 0);
    EXPECT_EQ(ask("pegaDados&vlr=jaJogouAdventurealuno_10_1001"), "");
    // A mark holds the best points for a lesson, so it must equal the highest score among the
    // report lines. The cast reads "80%" as 80, Lab lines with "-" are left out, and grouping by
    // activity keeps a Dictation apart from a Challenge on the same lesson.
    EXPECT_EQ(
        school.database.rows("SELECT user, book, lessons, points FROM marks ORDER BY 1, 2, 3, 4"),
        school.database.rows(R"(
        SELECT user, books.id, lessons, max(CAST(score AS INTEGER))
        FROM report_lines JOIN books ON title = book_title WHERE score <> '-'
        GROUP BY user, books.id, activity, lessons ORDER BY 1, 2, 3, 4)"));
}

class Reports : public SchoolFixture {
protected:
    // Returns void because ASSERT_EQ may only be used in such a function. The times are fixed, so
    // lines sent by one test differ just in activity, score and label.
    void report(const QString& activity, const QString& score, const QString& label) {
        ASSERT_EQ(ask("trabalho_aluno&id_aluno=1002&livro=Solvi%20Higher%201&hini=09:05:00"
                      "&hfim=09:10:30&trabalho=Orvo%20" +
                      activity + "&score=" + escaped(score) + "&nivel=" + label),
                  "1");
    }

    QString period(int first, int last) {
        return ask("trabalhos_aluno&usuario=1002&data1=" + day(first) + "&data2=" + day(last));
    }
};

TEST_F(Reports, ALineIsListedOnceInItsPeriod) {
    EXPECT_EQ(ask("LivroAlunoRelatorio&id_aluno=1002"), "0");
    report("Challenge", "62.5%", "Unit 3");
    report("Lab", "-", "Units 1");
    // Differs from the first line in the word before the number alone, so it counts as the same
    // line: three are sent and two are listed.
    report("Challenge", "62.5%", "Lessons 3");

    EXPECT_EQ(ask("LivroAlunoRelatorio&id_aluno=1002"), "2");
    EXPECT_EQ(period(0, 0), day(0) +
                                "|09:05:00|Orvo Challenge|09:10:30|Solvi Higher 1|62.5%|Unit 3*$" +
                                day(0) + "|09:05:00|Orvo Lab|09:10:30|Solvi Higher 1|-|Units 1*$");
    // Both ends of a period belong to it, as today's lines show above; a period ending yesterday
    // or starting tomorrow is empty.
    EXPECT_EQ(period(-400, -1), "0");
    EXPECT_EQ(period(1, 400), "0");
}

TEST_F(Reports, TheChartsGetEachLessonsBestUnderTheBooksOwnWord) {
    // Compared as text, "9%" would beat "100%", so the best has to be found by number. Book 41
    // uses the word Unit, and "Lesson 3" comes back as "Unit 3".
    for (const QString score : {"80%", "100%", "9%"})
        report("Dictation", score, "Lesson 3");
    // Both labels mean the same lessons and merge into one entry, with the better score cut from
    // 68.75 to 68.
    report("Challenge", "68.75%", "Lessons 4 - 5");
    report("Challenge", "50%", "Units 4 - 5");
    report("Lab", "-", "Units 3");

    EXPECT_THAT(ask("pega_dados_trabalho_aluno&id_aluno=1002&id_livro=41").split(';'),
                ElementsAre("41|Solvi Higher 1|Orvo Challenge|Units 4 - 5|68",
                            "41|Solvi Higher 1|Orvo Dictation|Unit 3|100",
                            "41|Solvi Higher 1|Orvo Lab|Unit 3|-"));
    EXPECT_EQ(ask("pega_dados_trabalho_aluno&id_aluno=1002&id_livro=0"), "0");
}

using Rankings = SchoolFixture;

TEST_F(Rankings, EachScopeHoldsItsOwnPupilsBestFirst) {
    const QString national = ask("ranking_nacional&categoria=1&categoria2=1&idAluno=1001");
    EXPECT_EQ(column(national, 0).size(), 30);
    EXPECT_TRUE(national.startsWith("1024|Maria Eduarda Melo|Varnel Recife|2125|1*"));
    EXPECT_TRUE(national.endsWith("*1002|Marina Teixeira|Varnel Campinas|0|30"));
    EXPECT_EQ(ask("ranking_nacional&categoria=2&categoria2=2&idAluno=1001"), "0");
    EXPECT_EQ(column(ask("ranking_escola&idEscola=2&idAluno=1021"), 2),
              QStringList(10, "Varnel Recife"));
    // 2001 is the teacher's id, not a class's, and the ranking takes in more pupils than the eight
    // of Teens Manhã.
    EXPECT_EQ(column(ask("ranking_grupo&idGrupo=2001"), 0).size(), 13);

    // The book's id arrives inside single quotes, which are part of the value.
    EXPECT_THAT(column(ask("ranking_nacional_livro&categoria=1&idLivro='13'&idAluno=1001"), 0),
                ElementsAre("1026", "1003"));
    EXPECT_EQ(ask("ranking_escola_livro&idLivro='13'&idEscola=1&idAluno=1001"),
              "1003|Otávio Brandão|Varnel Campinas|160|1");
    EXPECT_EQ(ask("ranking_grupo_livro&idGrupo=2001&idLivro='41'"),
              "1001|Lucas Araújo|Teens Manhã|Varnel Campinas|60|1");
}

TEST_F(Rankings, APupilWhoDoesNotShareIsSeenOnlyByThemselves) {
    // Pupil 1002 stays in the school's ranking when she is the viewer named by idAluno, and is
    // gone from it for pupil 1001.
    school.database.run("UPDATE accounts SET shares = 0 WHERE id = 1002");
    EXPECT_TRUE(ask("ranking_escola&idEscola=1&idAluno=1002").contains("Marina"));
    EXPECT_FALSE(ask("ranking_escola&idEscola=1&idAluno=1001").contains("Marina"));
    // A class's ranking names no viewer, so nobody sees them there.
    const QString ofClass = ask("ranking_grupo&idGrupo=2001");
    EXPECT_EQ(column(ofClass, 0).size(), 12);
    EXPECT_FALSE(ofClass.contains("Marina"));
    EXPECT_FALSE(ask("ranking_grupo_livro&idGrupo=2001&idLivro='10'").contains("Marina"));
}

class Messages : public SchoolFixture {
protected:
    QString send(const QString& route, const QString& text) {
        // The date is sent month first; the inbox gives the same day as 25/03/2026.
        return ask("grava_mensagem&data=03/25/2026&" + route + "&mensagem=" + escaped(text));
    }

    QString inbox(const QString& user) { return ask("pega_mensagens_recebidas&codigo=" + user); }
};

TEST_F(Messages, EachRecipientListHasItsOwnSeparators) {
    // This list has '*' between its records, the next one before each record, and the teachers'
    // list ends with one.
    EXPECT_EQ(ask("pegagrupos_prof&id_prof=2001"),
              "1|Teens Manhã|Paulo Mendonça|2001*2|Solvi Tarde|Paulo Mendonça|2001");
    EXPECT_EQ(ask("select_lista&id_usuario=2001&tipo=professor"),
              "*Teens Manhã|2001*Solvi Tarde|2001");
    EXPECT_EQ(ask("select_lista&id_usuario=2001&tipo=aluno"), "0");

    const QString pupils = ask("alunos_grupo&grupo=Teens%20Manh%C3%A3&id_unidade=1");
    EXPECT_TRUE(pupils.startsWith("*1004|Ana Clara Ribeiro|"));
    EXPECT_EQ(column(pupils, 6), QStringList(8, "S"));
    // The same class name under another school finds nothing, so the name is looked up within its
    // school.
    EXPECT_EQ(ask("alunos_grupo&grupo=Teens%20Manh%C3%A3&id_unidade=2"), "0");

    const QString teachers = ask("pegaalunos&prof=S&id_unidade=1");
    EXPECT_THAT(column(teachers, 0), ElementsAre("2002", "2001", "2003"));
    EXPECT_TRUE(teachers.endsWith("|S*"));
}

TEST_F(Messages, AMessageArrivesUnreadAndCanBeMarked) {
    EXPECT_THAT(column(inbox("1001"), 6), ElementsAre("N", "S", "S"));
    EXPECT_EQ(inbox("1002"), "0");
    // The sender's name in the request is not believed: the inbox shows the one that belongs to id
    // 2001.
    EXPECT_EQ(send("todos=8&dequem=2001&dequemnome=X&paraquem=1002", "Oi"), "1");

    const QString received = inbox("1002");
    // The message's id is cut off first, as it is not fixed, and the pattern leaves the time open.
    // The ç is listed as "-1-".
    EXPECT_THAT(
        received.section('|', 1).toStdString(),
        testing::MatchesRegex(R"(25/03/2026 ..:..:..\|2001\|Paulo Mendon-1-a\|1002\|Oi\|N\*)"));
    EXPECT_EQ(ask("mensagem_lida&codigo=" + received.section('|', 0, 0)), "1");
    EXPECT_EQ(ask("mensagem_lida&codigo=9999"), "0");
    // Reading a message also shows on the sender's side, where its flag is now "S".
    EXPECT_EQ(ask("pega_mensagens_enviadas&codigo=2001").section('*', 0, 0).section('|', 4),
              "1002|Oi|S|Marina Teixeira");
}

TEST_F(Messages, NoTextBreaksTheInbox) {
    const QString rule = conversationRule;
    // Text as sent and as listed. Accented letters become numbered codes, while typed text that
    // looks like such a code passes unchanged. '*' and '|' turn full-width, as does the '%' of a
    // typed "%20", which would otherwise decode to a space. A carriage return, with or without a
    // line feed, becomes a space and one line break.
    const QList<std::pair<QString, QString>> cases{
        {"A-1--6-o & ^_^ #1", "A-1--6-o%20&%20^_^%20#1"},
        {"ÇÃO ¿qué? it's", "-2--6_-O%20-26-qu-11-?%20it-30-s"},
        {"2*3|4", "2＊3｜4"},
        {"100% a%20b", "100%%20a％20b"},
        {"one\r\ntwo", "one%20%0Atwo"},
        {"-5\r-", "-5%20%0A-"},
        {"a wrote: \nhi\n" + rule + "\nb", "a%20wrote:%20%0Ahi%0A" + rule + "%0Ab"}};
    for (const auto& [sent, listed] : cases) {
        send("dequem=2001&paraquem=1002", sent);
        // The inbox has the newest message first, so this is the one just sent.
        EXPECT_EQ(column(inbox("1002"), 5).first(), listed);
    }
}

TEST_F(Messages, AllTeachersGetACopyOrNobodyDoes) {
    // 2004 is not among the school's teachers, so the whole list is refused and 2001, though
    // valid, gets nothing either.
    EXPECT_EQ(send("dequem=3001&paraquem=T&todos=2001%7C2004", "Wrong"), "0");
    EXPECT_EQ(send("dequem=3001&paraquem=T&todos=2001%7C2002%7C2003", "Right"), "1");
    EXPECT_FALSE(inbox("2001").contains("Wrong"));
    for (const QString teacher : {"2001", "2002", "2003"})
        EXPECT_EQ(inbox(teacher).count("|Right|N*"), 1);
}

using Media = SchoolFixture;

TEST_F(Media, TheLatestRecordingComesBackAsItWasSent) {
    EXPECT_EQ(ask("pegaAudio&nome=item_1001"), "0");
    ask("gravaAudio&nome=item_1001&imageData=" + escaped("data:audio/wav;base64,AAD/+w=="));
    EXPECT_EQ(ask("pegaAudio&nome=item_1001"), "data:audio/wav;base64,AAD/+w==");
    // The mobile command sends the recording in two halves, cut anywhere in the base64 text; they
    // are joined again and replace the earlier recording.
    ask("gravaAudioMobile&nome=item_1001&audioString1=data:audio/"
        "wav;base64,Uk&audioString2=lGRg==");
    EXPECT_EQ(ask("pegaAudio&nome=item_1001"), "data:audio/wav;base64,UklGRg==");
}

TEST_F(Media, FoldersAreListedAndCannotBeLeft) {
    const QString list = "pega_pasta&pasta=D:/inetpub/wwwroot/orvovarnel/";
    EXPECT_THROW(ask(list + "&dir=S"), BadRequest);
    // "media-private" begins with the media folder's own name, so comparing paths by their first
    // letters would not keep it out.
    for (const QString path : {"media/sounds/Lesson 1/a b.mp3", "media/sounds/Lesson 1/c.mp3",
                               "media/sounds/Lesson 2/d.mp3", "media-private/secret"})
        writeFile(folder.filePath(path), "sound", Readers::Everyone);
    // A link inside the media folder that leads to the data folder: its path looks harmless until
    // the link is followed.
    ASSERT_TRUE(QFile::link(folder.filePath("data"), folder.filePath("media/link")));

    EXPECT_EQ(ask(list + "sounds&dir=S"), "Lesson 1*Lesson 2");
    EXPECT_EQ(ask(list + "sounds/Lesson%201&dir=N"), "a b.mp3*c.mp3");
    for (const QString path : {"..", "sounds/../../data", "../media-private", "link", "missing"})
        EXPECT_THROW(ask(list + path + "&dir=N"), BadRequest) << path.toStdString();
    EXPECT_THROW(ask("pega_pasta&pasta=/etc&dir=N"), BadRequest);
}

} // namespace
} // namespace varnel::school
