/*
 * Covers the mask functions on plain strings, then the components that act on a text field in a
 * small QML scene. The scene tests type or set a text and read back the field or the log.
 */
#include "support/journey.h"

#include "shared/masks/mascara_input.h"
#include "shared/masks/masked_input.h"

#include <QCoreApplication>
#include <QInputMethodQueryEvent>

namespace varnel {
namespace {

TEST(Masks, PlaceholdersTakeTheCharacterAtTheirOwnPosition) {
    struct Case {
        QString text, mask;
        bool digitsOnly;
        QString shown;
    };
    // Text and mask are matched index by index. In 12a4 the a falls on a slash and is dropped,
    // while the 4 keeps index 3; a character that does not fit leaves an underscore. Letters come
    // out as capitals, even the mask's own x.
    const Case cases[] = {{"", "###-####", false, "___-____"},
                          {"12a4", "##/##/####", true, "12/4_/____"},
                          {"1a", "##", true, "1_"},
                          {"a-#xb", "###-#", false, "A__-B"},
                          {"abcdef", "A0x", false, "ABX"}};
    for (const Case& each : cases)
        EXPECT_EQ(masked(each.text, each.mask, each.digitsOnly), each.shown);
}

TEST(Masks, EightDigitsInARowBecomeADate) {
    // Seven digits are too few, and slashes break the row. The calendar is not consulted, so
    // 99/99/9999 is a result too.
    const std::pair<QString, QString> cases[] = {{"1234567", "unchanged"},
                                                 {"01/02/2012", "unchanged"},
                                                 {"a01022012b", "01/02/2012"},
                                                 {"999999999", "99/99/9999"}};
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(dateFromDigits(typed).value_or("unchanged"), shown);
}

using MaskedFields = SceneTest;

TEST_F(MaskedFields, KeysFillTheMaskFromTheCaret) {
    const InputField field = app.loadText(R"(Field { MascaraInput { mascara: "##-##" } })");
    field.focus();
    for (const char* key : {"a", "b", "-", "7"})
        app.key(key);
    EXPECT_EQ(field.text(), "AB-7_");
}

TEST_F(MaskedFields, TheLoggingMaskComparesWithTheFirstText) {
    const InputField field = app.loadText(R"(Field { text: "_/"; InputComMascara {} })");
    field.setText("1_x");
    // Drops the earlier lines, so that the exact list below holds just what Digitou prints.
    app.log();
    app.call("InputComMascara", "Digitou");
    // The third character lies past the two of the first text, so only the start of its line is
    // fixed.
    EXPECT_THAT(app.log(), ElementsAre("1---_", "_---/", testing::Truly([](const QString& line) {
                                           return line.startsWith("x---");
                                       })));
    EXPECT_EQ(app.call("InputComMascara", "limpa").toString(), "1x");

    app.loadText("Item { InputComMascara {} }");
    EXPECT_THAT(app.log(), Contains("Componente sem InputField"));
}

TEST_F(MaskedFields, AFieldWithoutKeyboardTurnsTheInputMethodDownButTakesKeys) {
    const InputField field = app.loadText("Field { InputFieldWithoutKeyboard {} }");
    field.focus();
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(field.object(), &query);
    EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
    app.key("a");
    EXPECT_EQ(field.text(), "a");
}

} // namespace
} // namespace varnel
