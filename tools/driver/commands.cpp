/*
 * Turns one line of JSON into a call on the driver, and what comes of it into one line of JSON.
 * `answerLine` is the way in: `carryOut` parses the line, looks up its first element in `queries`
 * and then in `actions`, and passes the whole array on as `Arguments`, so that index 0 stays the
 * command's name. A query's value goes into the answer; an action's answer holds null. A
 * DriverError thrown on the way, by a bad argument as much as by the driver, becomes an answer
 * with `ok` false, and other exceptions pass through to the caller.
 */
#include "driver/commands.h"

#include "driver/driver.h"
#include "driver/shifted_runs.h"
#include "driver/tap_windows.h"
#include "platform/storage/prefs.h"
#include "progress/property.h"
#include "worlds/adventure/script_geral_adv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace varnel {
namespace {

/// A command's arguments, counted from 1.
class Arguments {
public:
    // Round brackets, because braces could choose QJsonArray's list constructor and wrap the line
    // as the single element of a new array.
    explicit Arguments(QJsonArray line) : line_(std::move(line)) {}

    QString text(int index) const { return checked(index, QJsonValue::String, "text").toString(); }
    double number(int index) const {
        return checked(index, QJsonValue::Double, "number").toDouble();
    }
    bool isText(int index) const { return line_.at(index).isString(); }
    // Empty when the line has no argument at that index, so trailing arguments may be left out.
    QVariantList from(int index) const { return line_.toVariantList().mid(index); }

private:
    // A missing argument fails here too: past its end a QJsonArray gives an Undefined value, whose
    // type matches none that is asked for.
    QJsonValue checked(int index, QJsonValue::Type type, const char* kind) const {
        if (line_.at(index).type() != type)
            throw DriverError(QString("Argument %1 must be a %2").arg(index).arg(kind));
        return line_.at(index);
    }

    QJsonArray line_;
};

using Action = void (*)(Driver&, const Arguments&);
using Query = QVariant (*)(Driver&, const Arguments&);
using In = const Arguments&;

// The JSON type of the second argument decides what is stored: "7" goes in as a string, 7 as an
// integer, and 7.9 loses its fraction.
void setPref(Driver& app, In in) {
    if (in.isText(2))
        prefs::setString(in.text(1), in.text(2));
    else
        prefs::setInt(in.text(1), static_cast<int>(in.number(2)));
    app.frame();
}

QVariant listNodes(Driver& app, In) {
    QVariantList nodes;
    for (const auto& [name, text, area, enabled] : app.nodes())
        nodes.append(QVariantMap{{"name", name},
                                 {"text", text},
                                 {"x", qRound(area.x())},
                                 {"y", qRound(area.y())},
                                 {"width", qRound(area.width())},
                                 {"height", qRound(area.height())},
                                 {"enabled", enabled}});
    return nodes;
}

// JSON numbers arrive as doubles, so 2.5 must be refused before the cast would turn it into stage
// 2.
int stageNumber(double number) {
    if (number != std::floor(number) || number < 1 || number > progress::stageCount)
        throw DriverError(QString("There is no stage %1").arg(number));
    return int(number);
}

/// Plays the loaded stage by its recorded run as far as x, or until the run is halted.
void playRun(Driver& app, In in) {
    const ScriptGeralAdv* stage = Component::find<ScriptGeralAdv>();
    if (!stage)
        throw DriverError("No stage is loaded");
    // A recording in the third argument stands in for the stage's own: a run played with other
    // timings.
    const QString recording = in.isText(2) ? in.text(2) : RecordedRun::ofStage(stage->faseAtual);
    RecordedRun(app, recording).play(in.number(1));
}

QVariant tapWindows(Driver& app, In in) {
    const int stage = stageNumber(in.number(1));
    const QList<TapWindow> windows = measureTapWindows(app, stage);
    const auto described = [](const TapWindow& window) {
        // The window's ends are counted in frames; multiplied by the length of a frame they become
        // seconds.
        return QVariantMap{{"cue", window.cue},
                           {"from", window.earliest * frameSeconds},
                           {"to", window.latest * frameSeconds},
                           {"seconds", window.seconds()},
                           {"isCut", window.isCut}};
    };
    QVariantList all;
    for (const TapWindow& window : windows)
        all.append(described(window));
    const std::optional<TapWindow> least = narrowest(windows);
    return QVariantMap{
        {"stage", stage}, {"narrowest", least ? described(*least) : QVariant()}, {"windows", all}};
}

/// ["shiftedRuns", stage, count, seed]: plays the stage that many times with every tap a tenth of a
/// second off either way, and lists the runs that do not finish.
QVariant shiftedRuns(Driver& app, In in) {
    const int stage = stageNumber(in.number(1));
    const QList<ShiftedRun> runs = playShiftedRuns(app, stage, static_cast<int>(in.number(2)), {},
                                                   static_cast<unsigned>(in.number(3)));
    // Only the runs that fell short are described, and the finished ones follow by subtraction: 20
    // runs with 3 listed leave 17.
    QVariantList failed;
    for (const ShiftedRun& run : runs)
        if (!run.isFinished)
            failed.append(QVariantMap{{"x", run.x},
                                      {"setOffSeconds", run.setOffSeconds},
                                      {"gateSeconds", run.gateSeconds},
                                      {"recording", run.recording}});
    return QVariantMap{{"stage", stage},
                       {"runs", runs.size()},
                       {"finished", runs.size() - failed.size()},
                       {"failed", failed}};
}

// clang-format off
const QHash<QString, Action> actions{
    {"wait",    [](Driver& app, In in) { app.wait(in.number(1)); }},
    {"tap",     [](Driver& app, In in) { app.tap(in.text(1)); }},
    {"tapAt",   [](Driver& app, In in) { app.tapAt({in.number(1), in.number(2)}); }},
    {"drag",    [](Driver& app, In in) { app.drag(in.text(1), in.text(2)); }},
    {"key",     [](Driver& app, In in) { app.key(in.text(1)); }},
    {"type",    [](Driver& app, In in) { app.type(in.text(1), in.text(2)); }},
    {"paste",   [](Driver& app, In in) { app.paste(in.text(1), in.text(2)); }},
    {"choose",  [](Driver& app, In in) { app.choose(in.text(1), int(in.number(2))); }},
    {"load",    [](Driver& app, In in) { app.load(in.text(1)); }},
    {"add",     [](Driver& app, In in) { app.add(in.text(1)); }},
    {"shot",    [](Driver& app, In in) { app.shot(in.text(1)); }},
    {"setPref", setPref},
    {"playRun", playRun},
};

const QHash<QString, Query> queries{
    {"scenes", [](Driver& app, In)    { return QVariant(app.scenes()); }},
    {"sounds", [](Driver& app, In)    { return QVariant(app.sounds()); }},
    {"log",    [](Driver& app, In)    { return QVariant(app.log()); }},
    {"text",   [](Driver& app, In in) { return QVariant(app.text(in.text(1))); }},
    {"get",    [](Driver& app, In in) { return app.get(in.text(1), in.text(2)); }},
    {"call",   [](Driver& app, In in) { return app.call(in.text(1), in.text(2), in.from(3)); }},
    {"pref",   [](Driver&, In in)     { return prefs::value(in.text(1)); }},
    {"nodes",  listNodes},
    {"tapWindows", tapWindows},
    {"shiftedRuns", shiftedRuns},
};
// clang-format on

QVariant carryOut(Driver& driver, const QByteArray& line) {
    // Text that is no JSON array parses to an empty one. Its name is then empty, neither table has
    // it, and the line ends as "Not a command".
    const QJsonArray command = QJsonDocument::fromJson(line).array();
    const QString name = command.at(0).toString();
    // A name that the table lacks gives a null function pointer, which lets the lookup go on to
    // the actions.
    if (const Query query = queries.value(name))
        return query(driver, Arguments(command));
    const Action action = actions.value(name);
    if (!action)
        throw DriverError("Not a command: " + QString::fromUtf8(line));
    action(driver, Arguments(command));
    return {};
}

// A QJsonDocument holds an array or an object but no bare value, so the value is wrapped in an
// array and the brackets are cut off again: "a" is written as ["a"] and leaves "a". The compact
// form adds no line breaks, which keeps the answer on one line.
QByteArray json(const QVariant& value) {
    const QJsonArray wrapped{QJsonValue::fromVariant(value)};
    return QJsonDocument(wrapped).toJson(QJsonDocument::Compact).chopped(1).sliced(1);
}

} // namespace

QByteArray answerLine(Driver& driver, const QByteArray& line) try {
    return R"({"ok":true,"value":)" + json(carryOut(driver, line)) + '}';
} catch (const DriverError& error) {
    return R"({"ok":false,"error":)" + json(QString(error.what())) + '}';
}

} // namespace varnel
