/*
 * Exercises CheckAmulet, which turns the texts typed for a person, an optional partner and an
 * optional fourth box into either a square or the first problem found. Small builders make inputs
 * that pass, and each test spoils or varies a field of them. Refusals run as a table through one
 * parameterised test that checks the problem, its text and the square still on show. The remaining
 * tests compare accepted inputs with PersonalYantra, CompositeYantra and RefillSquare called
 * directly, so they prove the wiring between the parts and not the arithmetic of the squares.
 */
#include "AmuletCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using namespace amuletta;

namespace {

// The name is filled in so that a case built from here fails on its date, unless the case spoils
// something else.
AmuletInputs personal(std::string day, std::string month, std::string year)
{
    AmuletInputs in;
    in.name = "Ann";
    in.day = std::move(day);
    in.month = std::move(month);
    in.year = std::move(year);
    return in;
}

// The arguments are the partner's date. The person stays at 5, 6, 1980, which passes, so a refusal
// comes from the partner's fields or from what a case changes afterwards.
AmuletInputs composite(std::string day, std::string month, std::string year)
{
    AmuletInputs in = personal("5", "6", "1980");
    in.composite = true;
    in.partnerName = "Ben";
    in.partnerDay = std::move(day);
    in.partnerMonth = std::move(month);
    in.partnerYear = std::move(year);
    return in;
}

// Works on its own copy and returns it, so a table row can spoil one field within a single
// expression.
template <typename Change> AmuletInputs with(AmuletInputs in, Change &&change)
{
    change(in);
    return in;
}

// What the window would show after Calculate: the square left on show is
// none, the personal one or the composite one.
enum class Shown { None, Personal, Composite };

struct RefusedCase {
    const char *name;
    AmuletInputs inputs;
    InputProblem problem;
    // The text that would not convert, expected with NotAnInteger and empty in the rows for other
    // problems.
    std::string problemText;
    Shown shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusedCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const RefusedCase &c, std::ostream *out)
{
    *out << c.name;
}

class RefusedInput : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInput, NamesTheFirstProblemAndKeepsTheWindowsSquare)
{
    const RefusedCase &c = GetParam();
    const AmuletCheck check = CheckAmulet(c.inputs);
    // Has to be an ASSERT: the next line dereferences the problem, which must not be empty.
    ASSERT_TRUE(check.problem);
    EXPECT_EQ(*check.problem, c.problem);
    EXPECT_EQ(check.problemText, c.problemText);
    EXPECT_FALSE(check.ok());
    switch (c.shown) {
    case Shown::None:
        EXPECT_FALSE(check.yantra);
        break;
    case Shown::Personal:
        ASSERT_TRUE(check.yantra);
        EXPECT_FALSE(check.composite);
        // The expected square is built from a fixed date, so a row marked Personal must keep the
        // person at 5, 6, 1980.
        EXPECT_EQ(check.yantra->square.boxes, PersonalYantra({"5", "6", "1980"}).square.boxes);
        break;
    case Shown::Composite:
        ASSERT_TRUE(check.yantra);
        // Just the flag is checked here; the boxes for these same dates are compared in
        // CompositeInputsGiveTheCompositeYantra.
        EXPECT_TRUE(check.composite);
        break;
    }
}

// Many rows hold two faults to pin the order of the checks: empty fields, shape of the year,
// conversion of the joined text, real date, then the partner, then box 4. The joined text is day,
// month and year, with 19 after a two-digit year: "1x", "6", "80" give "1x68019". In
// ConversionBeforeRealDate day 40 is impossible too, yet "40x8019" is reported first.
const RefusedCase refusedCases[] = {
    {"EmptyName", with(personal("5", "6", "80"), [](auto &in) { in.name.clear(); }),
     InputProblem::NoName, "", Shown::None},
    {"EmptyNameBeforeEmptyDay", with(personal("", "6", "80"), [](auto &in) { in.name.clear(); }),
     InputProblem::NoName, "", Shown::None},
    {"EmptyDay", personal("", "6", "80"), InputProblem::NoDay, "", Shown::None},
    {"EmptyMonth", personal("5", "", "80"), InputProblem::NoMonth, "", Shown::None},
    {"EmptyYear", personal("5", "6", ""), InputProblem::NoYear, "", Shown::None},
    {"BlankNameIsNotEmpty", with(personal("5", "6", "198"), [](auto &in) { in.name = " "; }),
     InputProblem::BadYear, "", Shown::None},
    {"YearShapeBeforeConversion", personal("x", "6", "198"), InputProblem::BadYear, "",
     Shown::None},
    {"FourCharacterYearNotDigits", personal("5", "6", "19a0"), InputProblem::BadYear, "",
     Shown::None},
    {"JoinedTextThatDoesNotConvert", personal("1x", "6", "80"), InputProblem::NotAnInteger,
     "1x68019", Shown::None},
    {"ConversionBeforeRealDate", personal("40", "x", "80"), InputProblem::NotAnInteger, "40x8019",
     Shown::None},
    {"DayNotInMonth", personal("31", "4", "80"), InputProblem::BadDay, "", Shown::None},
    {"MonthOutOfRange", personal("1", "13", "80"), InputProblem::BadMonth, "", Shown::None},
    {"LeapDayOfCommonYear", personal("29", "2", "1900"), InputProblem::BadDay, "", Shown::None},
    {"EmptyPartnerName", with(composite("1", "2", "82"), [](auto &in) { in.partnerName.clear(); }),
     InputProblem::NoPartnerName, "", Shown::Personal},
    {"EmptyPartnerDay", composite("", "2", "82"), InputProblem::NoPartnerDay, "", Shown::Personal},
    {"EmptyPartnerMonth", composite("1", "", "82"), InputProblem::NoPartnerMonth, "",
     Shown::Personal},
    {"EmptyPartnerYear", composite("1", "2", ""), InputProblem::NoPartnerYear, "", Shown::Personal},
    {"PartnerYearShape", composite("1", "2", "820"), InputProblem::BadPartnerYear, "",
     Shown::Personal},
    {"PartnerTextThatDoesNotConvert", composite("1", "2y", "82"), InputProblem::NotAnInteger,
     "12y8219", Shown::Personal},
    {"PartnerDayNotInMonth", composite("30", "2", "84"), InputProblem::BadPartnerDay, "",
     Shown::Personal},
    {"PartnerMonthOutOfRange", composite("1", "0", "82"), InputProblem::BadPartnerMonth, "",
     Shown::Personal},
    {"PersonFailsBeforePartnerIsRead", with(composite("", "", ""), [](auto &in) { in.day = "32"; }),
     InputProblem::BadDay, "", Shown::None},
    {"EmptyBox4", with(personal("5", "6", "1980"), [](auto &in) { in.box4 = ""; }),
     InputProblem::NoBox4, "", Shown::Personal},
    {"Box4ThatDoesNotConvert", with(personal("5", "6", "1980"), [](auto &in) { in.box4 = "ab"; }),
     InputProblem::NotAnInteger, "ab", Shown::Personal},
    {"Box4AfterPartner", with(composite("1", "2", "82"), [](auto &in) { in.box4 = ""; }),
     InputProblem::NoBox4, "", Shown::Composite},
};

// The row's name becomes the test's suffix, so names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(AmuletCheck, RefusedInput, testing::ValuesIn(refusedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AmuletCheck, PersonalInputsGiveThePersonalYantra)
{
    const AmuletCheck check = CheckAmulet(personal("5", "6", "1980"));
    ASSERT_TRUE(check.ok());
    ASSERT_TRUE(check.yantra);
    EXPECT_FALSE(check.composite);
    const Yantra expected = PersonalYantra({"5", "6", "1980"});
    EXPECT_EQ(check.yantra->square.boxes, expected.square.boxes);
    EXPECT_EQ(check.yantra->square.added, expected.square.added);
    EXPECT_EQ(check.yantra->dateRoot, expected.dateRoot);
}

TEST(AmuletCheck, PartnerInputsAreReadOnlyInCompositeMode)
{
    // An empty partner date is refused in composite mode, as EmptyPartnerDay shows, so passing
    // here proves the partner was skipped.
    AmuletInputs in = composite("", "", "");
    in.composite = false;
    const AmuletCheck check = CheckAmulet(in);
    ASSERT_TRUE(check.ok());
    EXPECT_FALSE(check.composite);
}

TEST(AmuletCheck, CompositeInputsGiveTheCompositeYantra)
{
    const AmuletCheck check = CheckAmulet(composite("1", "2", "82"));
    ASSERT_TRUE(check.ok());
    ASSERT_TRUE(check.yantra);
    EXPECT_TRUE(check.composite);
    // The first date repeats the one fixed in composite() and has to change with it.
    const Yantra expected = CompositeYantra({"5", "6", "1980"}, {"1", "2", "82"});
    EXPECT_EQ(check.yantra->square.boxes, expected.square.boxes);
    EXPECT_EQ(check.yantra->joinedDate, expected.joinedDate);
}

// The customisation dialog keeps boxes 1 to 3 of the square on show and
// refills around its number with the personal step, also for a composite one.
TEST(AmuletCheck, Box4RefillsAroundTheGivenNumber)
{
    for (AmuletInputs in : {personal("5", "6", "1980"), composite("1", "2", "82")}) {
        // Box 4 is still unset here, which is accepted, unlike the empty text refused as NoBox4.
        // The result is dereferenced unchecked, relying on both inputs being valid.
        const Yantra before = *CheckAmulet(in).yantra;
        in.box4 = "7";
        const AmuletCheck check = CheckAmulet(in);
        ASSERT_TRUE(check.ok());
        const auto &b = before.square.boxes;
        EXPECT_EQ(check.yantra->square.boxes,
                  RefillSquare({b[0], b[1], b[2], "7"}, Step::Personal).boxes);
        // Both sides above come from the same refill, so this checks separately that the given
        // number ends up in box 4, at index 3.
        EXPECT_EQ(check.yantra->square.boxes[3], "7");
    }
}

} // namespace
