/*
 * Holds the parsers of reply pages, report records, sound files, message and ranking lists, menu
 * replies and leaf pages to rules that apply whatever the input. Constructing a FuzzTarget
 * constant enters it in FuzzTarget::all() before main() runs, so defining the constant is all that
 * a new target takes. The runner calls the target's seed function, checks each seed, then passes
 * damaged copies to the check. A broken rule throws through expect() and ends the run, while a
 * returned true puts the damaged input into the pool for further damage.
 */
#include "app/service/command.h"
#include "fuzz/fuzz.h"
#include "menu/replies.h"
#include "platform/audio/wav.h"
#include "platform/storage/leaf_pages.h"
#include "progress/report_record.h"
#include "school/payload.h"
#include "social/messages/conversation.h"
#include "social/messages/message_escape.h"
#include "social/messages/recipients.h"
#include "social/rank/ranking.h"
#include "social/records.h"
#include "social/report/chart_scores.h"
#include "social/report/report_lines.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>

// Each check states what its parser promises of any input whatever.

namespace varnel {
namespace {

using progress::ReportRecord;

bool checkPayload(const QByteArray& page) {
    const std::optional<QString> payload = payloadOf(page);
    // The equality works both ways: a page with the marker must give a payload, even an empty one,
    // and a page without it must give none. The last seed has the word Label1 without the quote
    // and bracket, so it must be refused.
    expect(payload.has_value() == page.contains("\"Label1\">"), "the marker was missed");
    expect(!payload || !payload->contains('<'), "the payload runs on past a tag");
    return payload.has_value();
}

QByteArrayList pages() {
    return {
        school::replyPage("1001*N*Ana Souza*1*1*1*05/03/2014*1*1*S*aluno@example.com#10|Tamble 1"),
        school::replyPage("1|Ana|Sul|90|1*3|Caio|Norte|70"),
        school::replyPage("0"),
        R"(<span id="Label1">1|é</span>)",
        R"("Label1">a<"Label1">b<)",
        "<html>Label1</html>"};
}

const FuzzTarget payload("payload", "the cut of a reply page to its payload", pages,
                         {"\"Label1\">", "<span id=", "</span>"}, checkPayload);

QStringList fieldsOf(const ReportRecord& record) {
    return {record.book, record.label, record.score, record.date, record.start, record.end};
}

bool checkRecord(const QByteArray& input) {
    using enum progress::Sender;
    const QString entry = QString::fromUtf8(input);
    const std::optional<ReportRecord> record = ReportRecord::parse(entry);
    // Five bars make six fields, and further bars do not spoil a record. The seed 10|cut|short has
    // two bars and must be refused.
    expect(record.has_value() == (entry.count('|') >= 5), "a record of six fields was refused");
    if (!record)
        return false;
    // The fields are compared, not the text, so toEntry() may spell an entry otherwise than it
    // came, as long as the same six values read back.
    const std::optional<ReportRecord> stored = ReportRecord::parse(record->toEntry());
    expect(stored && fieldsOf(*stored) == fieldsOf(*record), "a stored record reads otherwise");
    for (const auto sender : {bookMenu, activityList, stage}) {
        expect(QStringList{"S", "N"}.contains(markFlag(*record, sender)), "an unknown flag");
        for (const auto activity : {progress::Activity::challenge, progress::Activity::dictation})
            expect(levelText(*record, activity, sender).endsWith(' ' + record->label),
                   "the level text lost its label");
    }
    return true;
}

QByteArrayList entries() {
    return {"10|7|60|01/03/2026|09:05:00|09:10:30",
            "43|4%20-%205|87,5|01/03/2026|09:05:00|09:10:30",
            "41|1%20-%203|69.9|01/03/2026|09:05:00|09:10:30", "10|cut|short"};
}

const FuzzTarget record("record", "a finished game as its report queue keeps it", entries,
                        {"%20", " - ", "01/03/2026", "09:05:00", "|"}, checkRecord);

/// Resampling a long sound costs seconds; shorter ones show the same faults.
constexpr std::size_t longestResampling = 1 << 20;

bool checkWav(const QByteArray& file) {
    const std::optional<Pcm> sound = readWav(file);
    if (!sound)
        return false;
    // The count of moments below divides by the channels, so a zero must be caught before it.
    expect(sound->channels >= 1 && sound->rate > 0, "an impossible format");
    // Whole division leaves out an incomplete last sample, so a file cut in the middle of one may
    // not gain a sample by it.
    expect(std::ssize(sound->samples) <= file.size() / wavBytesPerSample, "samples from nowhere");
    // NaN is caught here too, since each comparison with it is false.
    for (const float sample : sound->samples)
        expect(sample >= -1 && sample <= 1, "a sample out of range");
    const Pcm mono = toMono(*sound);
    // A moment is one sample from each channel, and an incomplete last one does not count: 7
    // samples on 2 channels must give 3.
    expect(mono.samples.size() == sound->samples.size() / sound->channels, "a moment was lost");
    // The first channel may keep a sample of the incomplete moment: of 7 samples on 2 channels it
    // owns numbers 0, 2, 4 and 6, four against the three of the mono sound.
    expect(channelOf(*sound, 0).samples.size() >= mono.samples.size(), "a channel was cut short");
    expect(std::isfinite(durationOf(*sound)), "an endless sound");
    expect(trimmed(*sound, 0.5F).samples.size() <= sound->samples.size(), "trimming added sound");
    constexpr int speechRate = 16000;
    // Estimates the length after resampling, which a low rate in a damaged header can blow up: 100
    // samples at a rate of 1 would become 1600000, over the limit of 1048576, and are left out.
    if (mono.samples.size() * speechRate / mono.rate < longestResampling)
        for (const float sample : resampled(mono, speechRate).samples)
            expect(std::abs(sample) <= 1, "resampling made a sound louder");
    // Only the format and the number of samples must survive the round trip; the sample values are
    // not compared.
    const std::optional<Pcm> again = readWav(writeWav(*sound));
    expect(again && again->rate == sound->rate && again->channels == sound->channels &&
               again->samples.size() == sound->samples.size(),
           "a written sound reads otherwise");
    return true;
}

QByteArrayList sounds() {
    Pcm stereo{{0, 0.5F, -1, 1, 0.25F, -0.25F}, 22050, 2};
    QByteArray withList = writeWav(stereo);
    // Byte 12 lies just behind the RIFF header and its WAVE mark, so the extra chunk comes before
    // the format. Its size says 3, and a padding byte follows because RIFF chunks start at even
    // offsets. The explicit length of 12 keeps the zero bytes in the array.
    withList.insert(12, QByteArray("LIST\003\0\0\0abc\0", 12));
    return {writeWav({{0.1F, -0.2F, 0.3F}, 16000, 1}), writeWav(stereo), withList,
            writeWav({{}, 44100, 1}, 100)};
}

const FuzzTarget wav("wav", "16-bit sound files from the school and from disk", sounds,
                     {"RIFF", "WAVE", "fmt ", "data", "LIST", QByteArray("\001\000", 2)}, checkWav);

bool hasFullWidthSign(const QString& text) {
    // The range runs from U+FF01 to U+FF5E, the wide forms of the ASCII signs from ! to ~.
    return std::ranges::any_of(text, [](QChar each) { return each >= u'！' && each <= u'～'; });
}

bool hasDashOrDigit(const QString& text) {
    // isDigit() takes the decimal digits of every script, so this exempts more texts than those
    // with 0 to 9.
    return std::ranges::any_of(text, [](QChar each) { return each == '-' || each.isDigit(); });
}

/// Codes between letters and digits are ambiguous by design, and full-width signs are shown plain.
void checkEscapes(const QString& text) {
    const QString safe = withoutSeparators(text);
    expect(!safe.contains('*') && !safe.contains('|') && !safe.contains('<'),
           "a separator is left");
    expect(hasFullWidthSign(text) || withPlainSigns(safe) == text, "a sign is shown otherwise");
    expect(hasDashOrDigit(text) || decodeLetters(encodeLetters(text)) == text,
           "a letter is read otherwise");
}

// One payload goes through every parser of the social part, whichever format it was meant for, and
// counts as taken when at least one of them finds a record.
bool checkMessages(const QByteArray& input) {
    const QString payload = QString::fromUtf8(input);
    checkEscapes(payload);
    // The letter codes are decoded over the whole payload before it is cut into records, the same
    // order in which the school's Mailbox check reads an inbox.
    const QStringList records = terminatedRecords(decodeLetters(payload));
    qsizetype found = 0;
    // A message can be counted once with the owner and once without; that does no harm, as only a
    // count above zero matters.
    for (const auto& owner : {std::optional<QString>("Ana"), std::optional<QString>()}) {
        for (const MensagemT& message : parseMessages(records, owner)) {
            expect(message.foiLida == "S" || message.foiLida == "N", "an unknown read flag");
            for (const QString& part : message.mensagemEnviada)
                expect(shownPart(part).endsWith('\n'), "a part runs into the next");
            // Each part must add at least two line breaks to the quotation, so three parts need
            // six or more.
            expect(quotedConversation(message.mensagemEnviada).count('\n') >=
                       2 * message.mensagemEnviada.size(),
                   "a quoted part was lost");
            ++found;
        }
    }
    found += parseGroups(payload, "1").size() + parsePupils(payload, "A").size() +
             parseTeachers(payload).size() + parseRanking(payload, true).size() +
             parseRanking(payload, false).size() + parseReport(payload, teenageTitles()).size();
    // BookScores::parse() has no way to refuse, so its scores are checked but add nothing to
    // `found`.
    const BookScores scores = BookScores::parse(payload);
    for (const int score : scores.atividadesDIC.of(dictationLabels(41)) +
                               scores.atividadesCHA.of(challengeLabels(43)))
        expect(score >= 0 && score <= 100, "a score out of range");
    const double passed = scores.atividadesLAB.percentPassed(8);
    expect(passed >= 0 && passed <= 100, "a share out of range");
    return found > 0;
}

QByteArrayList messagePayloads() {
    const QByteArray dashes(50, '-');
    // Some lists hold a broken record, such as "broken" or "oops|x", between whole ones, so that
    // damage also starts from mixed input.
    return {
        "9|05/03/2025 10:00:00|2|Bia|1|Bia:%20%0AAt%2010:30%0A" + dashes + "%0Ano%20colon|S*",
        "1|d|1|Ana|2|A-1--6-o|N|Bia*2|d|1|-26-Qu-11-?|2|x|S|-2--3_-*",
        "1|A|T|7*broken*2|B|T|7",
        "*5|Ana|e|u|c|A|S*6|short",
        "7|T|e|u|c|S*8|U|e|u|c|S*",
        "1|Ana|Sul|90|1*oops|x*3|Caio|Norte|70",
        "1|Ana|Teens|Sul||4*",
        "d1|in|Orvo Lab|out|Pallomar 1|-|Lessons 2*$d4|in|Orvo Dictation|out|Solvi "
        "Advanced|80%|Lesson 3*$",
        "41|t|Orvo Dictation|Lesson 3|80|;41|t|Orvo Challenge|Lessons%204%20-%205|87,5;41|t|Orvo "
        "Lab|Lessons 1|-"};
}

const FuzzTarget messages("messages",
                          "the letter codes and the message, recipient, ranking and report records",
                          messagePayloads,
                          {"-1-", "-3_-", "-26-", "-30-", "*$", "%20", "%0A", QByteArray(50, '-'),
                           "Orvo Dictation", "Orvo Challenge", "Orvo Lab", "Lesson 3",
                           "Units 1 - 2", "Tamble 1", "\xEF\xBD\x9C"},
                          checkMessages);

bool checkReplies(const QByteArray& input) {
    const QString payload = QString::fromUtf8(input);
    const std::optional<menu::AvatarRecord> avatar = menu::parseAvatar(payload);
    // The reply's fourth field counts from 0 and Evolucao from 1: "2|estrela nova|2|3" must give
    // 4. Subtracting on the left keeps this check from overflowing, as adding 1 to a field of
    // 2147483647 would.
    expect(!avatar || avatar->Evolucao - 1 == payload.section('|', 3, 3).toInt(),
           "the level was misread");
    const std::optional<menu::Experience> experience = menu::parseExperience(payload);
    const std::optional<int> unread = menu::countUnread(payload);
    // Records are parted by stars, so n stars make at most n + 1 of them.
    expect(!unread || (*unread >= 0 && *unread <= payload.count('*') + 1), "unread from nowhere");
    return avatar || experience || menu::wholeNumber(payload);
}

QByteArrayList menuPayloads() {
    return {"2|estrela nova|2|3", "1101|aluno|1|0", "40|25|65", "0",
            "9|d|2|Bia|1|text|N*8|d|2|Bia|1|text|S*"};
}

// The two large tokens are the greatest int and the one below it, the edge at which the step from
// field to level overflows.
const FuzzTarget replies("replies", "the book menu's avatar, experience and inbox replies",
                         menuPayloads, {"2147483647", "2147483646", "+1", " 1"}, checkReplies);

constexpr int leafPageBytes = 512; // The smallest the format allows, so that pages are many.

bool checkLeafPages(const QByteArray& file) {
    const LeafScan scan = scanTableLeaves(file, leafPageBytes);
    // SQLite numbers pages from 1, so page n starts at byte (n - 1) * 512, and page 2 needs a file
    // of more than 512 bytes. Only the start must lie inside, which admits a last page cut short.
    // Page 1 is ruled out because it holds the file header and the schema.
    for (const PageRow& row : scan.rows)
        expect(row.page >= 2 && qsizetype(row.page - 1) * leafPageBytes < file.size(),
               "a row from a page outside the file");
    return !scan.rows.isEmpty();
}

/// A table as SQLite writes it, with leaves under an interior page, an overflow chain and a
/// freelist.
QByteArrayList tableFiles() {
    const QTemporaryDir folder;
    const QString path = folder.filePath("table.sqlite");
    {
        // The connection and its query live in this block alone, since Qt warns of a connection
        // still in use when removeDatabase() finds either alive.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "fuzz leaf pages");
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query(database);
        // SQLite fixes the page size when it first writes the database, so this must precede
        // CREATE TABLE.
        query.exec(QString("PRAGMA page_size = %1").arg(leafPageBytes));
        query.exec("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
        // A value of 1500 characters cannot fit a page of 512 bytes and spills into overflow
        // pages; the others have 120, so a few fill a leaf.
        for (int index = 0; index < 12; ++index)
            query.exec(QString("INSERT INTO preferences VALUES ('key%1', '%2')")
                           .arg(index)
                           .arg(QString(index == 3 ? 1500 : 120, QChar('a' + index))));
        // The value column has no declared type, so this stays an integer among the texts.
        query.exec("INSERT INTO preferences VALUES ('number', -70000)");
        // These rows were inserted one after another, so the gap opens inside the table rather
        // than at its end.
        query.exec("DELETE FROM preferences WHERE key IN ('key5', 'key6', 'key7')");
    }
    QSqlDatabase::removeDatabase("fuzz leaf pages");
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // The bytes are read before `folder` goes out of scope and deletes the file.
    return {file.readAll()};
}

const FuzzTarget leafPages("leaf-pages", "the rows of a damaged preferences file, page by page",
                           tableFiles, {"\x0D", "\x05", "\xFF\xFF", "\x81\x80\x80"},
                           checkLeafPages);

} // namespace
} // namespace varnel
