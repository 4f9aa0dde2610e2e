/*
 * Checks how the payload is cut out of a page from the service, and which text a label shows when
 * the language changes.
 */
#include "support/journey.h"

#include "app/language.h"
#include "app/service/command.h"

namespace varnel {
namespace {

// The payload starts after `"Label1">` and ends before the next `<`. An empty payload is still a
// result; a page without the marker gives none.
TEST(Payload, RunsFromTheFirstMarkerToTheNextTag) {
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {R"(<span id="Label1">1|é</span>)", "1|é"}, {R"(<span id="Label1"></span>)", ""},
        {R"("Label1">a<"Label1">b<)", "a"},         {R"(^ "Label1">^_^<)", "^_^"},
        {"<html>Label1</html>", std::nullopt},
    };
    for (const auto& [page, payload] : cases)
        EXPECT_EQ(payloadOf(page), payload) << page;
}

TEST_F(SceneTest, ALabelKeepsItsSceneTextForItsOwnLanguage) {
    const Label label = app.loadText(
        R"(Heading { text: "own"; Dialogo { idiomaDoMeuCara: 1; textos: ["pt", "en", "es"] } })");
    // The label's own language is 1, so index 1 shows "own" and not "en". Index 7 has no text and
    // falls back to the first one.
    for (const auto& [index, text] : {std::pair{2, "es"}, {1, "own"}, {7, "pt"}}) {
        DLgs::SetaIdioma(index);
        app.frame();
        EXPECT_EQ(label.text(), text);
    }
}

} // namespace
} // namespace varnel
