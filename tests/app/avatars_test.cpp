/*
 * Checks how a gender and a number become the path of an avatar's drawing, and that the drawings
 * behind those paths exist and differ. The first test compares paths alone; the second mounts the
 * resources and reads the files.
 */
#include "support/journey.h"

#include "app/avatars.h"
#include "platform/storage/files.h"

namespace varnel::avatars {
namespace {

// A number outside 1 to 3, such as 0, 4 or -1, falls back to 1. An empty gender gets the girls'
// drawings and keeps its number: 2 gives girl2.
TEST(Avatars, EachGenderHasItsOwnAndAnUnknownChoiceShowsItsFirst) {
    const struct {
        const char* gender;
        int number;
        const char* figure;
    } cases[] = {
        {"1", 1, "avatars/boy1"},   {"1", 3, "avatars/boy3"},  {"2", 2, "avatars/girl2"},
        {"1", 0, "avatars/boy1"},   {"2", 4, "avatars/girl1"}, {"", 2, "avatars/girl2"},
        {"2", -1, "avatars/girl1"},
    };
    for (const auto& [gender, number, figure] : cases) {
        EXPECT_EQ(avatars::figure(gender, number), figure) << gender << ' ' << number;
        EXPECT_EQ(avatars::head(gender, number), QString(figure) + "_head");
    }
}

TEST(Avatars, EveryAvatarIsADrawingOfItsOwn) {
    resources::mount();
    QSet<QByteArray> drawings;
    for (const char* gender : {"1", "2"}) {
        for (int number = 1; number <= perGender; ++number) {
            for (const QString& path : {figure(gender, number), head(gender, number)}) {
                const auto drawing = resources::read("art/" + path + ".svg");
                ASSERT_TRUE(drawing) << path.toStdString();
                drawings << *drawing;
            }
        }
    }
    // A set holds equal contents once, so the full count, a figure and a head for each avatar of
    // both genders, proves that no two files are the same.
    EXPECT_EQ(drawings.size(), 2 * perGender * 2);
    // Shown until the school names the avatar, so it must be one of them.
    EXPECT_EQ(resources::read("art/Imagens/capacetePersonagem2.svg"),
              resources::read("art/" + head("2", 1) + ".svg"));
}

} // namespace
} // namespace varnel::avatars
