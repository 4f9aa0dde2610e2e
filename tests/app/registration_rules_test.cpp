/*
 * Checks the rules for birth dates, e-mail addresses and names with texts to accept and texts to
 * refuse, most of them close to a limit.
 */
#include "support/journey.h"

#include "app/registration/rules.h"

namespace varnel::registration {
namespace {

TEST(RegistrationRules, ABirthDateIsADayThatExistsFrom1900To2030) {
    // Day and month may have one digit, as in "1/2/2012", but the year needs four: "1/1/01" is
    // refused below.
    for (const char* date : {"31/12/2030", "01/01/1900", "1/2/2012", "29/02/2012"})
        EXPECT_TRUE(isBirthDate(date)) << date;
    for (const char* date :
         {"", "00/00/2000", "31/02/2010", "32/01/2000", "01/13/2000", "01/01/1899", "01/01/2031",
          "1/1/01", "-1/01/2000", "aa/bb/cccc", "01/01/2000/1", "01012000"})
        EXPECT_FALSE(isBirthDate(date)) << date;
}

TEST(RegistrationRules, EmailAddresses) {
    for (const char* address :
         {"a@ab.co", "joão.d-a_1@escola.com.br", "12@x1.info", "ana@192.168.001.255", "1.2@ab.org"})
        EXPECT_TRUE(isEmailAddress(address)) << address;
    for (const char* address :
         {"", "ana", "1@ab.co", "ana.@ab.co", "ana+1@ab.co", "ana@a.co", "ana@1ab.co", "ana@ab.c",
          "ana@ab.school", "ana@1.2.3.256", "ana@ab.co\n", " ana@ab.co"})
        EXPECT_FALSE(isEmailAddress(address)) << address;
    EXPECT_FALSE(isEmailAddress(QString(10'000, 'a') + "@example.com"));
    // 254 characters are allowed, however many UTF-16 units they take.
    const QString letter = QString::fromUcs4(U"\U0001D400");
    // The letter takes two UTF-16 units. With the 12 characters of "@example.com", 242 of them
    // make 254 characters in 496 units; one letter more is too long.
    EXPECT_TRUE(isEmailAddress(letter.repeated(242) + "@example.com"));
    EXPECT_FALSE(isEmailAddress(letter.repeated(243) + "@example.com"));
}

TEST(RegistrationRules, ANameIsMeasuredInCharacters) {
    EXPECT_TRUE(isLongEnoughName("Joana"));
    EXPECT_FALSE(isLongEnoughName("João"));
    // Four emoji are eight UTF-16 units, which would pass as a length of five; counted as
    // characters they are as short as "João".
    EXPECT_FALSE(isLongEnoughName("😀😀😀😀"));
}

} // namespace
} // namespace varnel::registration
