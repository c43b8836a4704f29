/*
 * Checks the yantra arithmetic from the bottom up: text to number and back, the nine-reduction,
 * the joined date and its root, the calendar check, the filled square, and then the personal and
 * composite yantras built from these. Valid input is compared with exact results, mostly from
 * tables of named cases, while bad input goes through conversionErrorOf, whose result is compared
 * with invalidMessage. Where several texts are bad at once, the text quoted in the message shows
 * which conversion ran first, so the order of conversions is pinned too. Random and range tests
 * compare with plain reference helpers or with sums taken modulo 2^32.
 */
#include "Yantra.h"
#include "MagicGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace amuletta;

namespace {

constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();

// Builds the exact message expected for a text, with its blanks, signs and prefix kept between the
// quotes. An empty text gives a message that starts with two quotes in a row.
std::string invalidMessage(std::string_view text)
{
    return std::string("'").append(text).append("' is not a valid integer value");
}

// The message of the ConversionError that f raises, or a marker when it raises
// none; any other exception escapes and fails the test.
template <typename F> std::string conversionErrorOf(F &&f)
{
    try {
        f();
    } catch (const ConversionError &error) {
        return error.what();
    }
    // An expected message starts with a quote, so this marker cannot equal one, and a conversion
    // that wrongly succeeds fails the comparison.
    return "(no ConversionError)";
}

// Case texts for test names, with tabs and other control bytes made visible.
std::string shown(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Plain char may be signed, so without the cast a byte such as 0xc2 would be negative and
        // count as a control byte. A tab (0x09) comes out as \x09, its high half first.
        if (static_cast<unsigned char>(c) < 0x20) {
            const char *hex = "0123456789abcdef";
            out += "\\x";
            out += hex[(c >> 4) & 0xf];
            out += hex[c & 0xf];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Square boxes are numbered 1 to 16 row by row, as the windows show them.
using Square = std::array<int32_t, 16>;

// Builds a whole square in numbers. The base row goes into boxes 1 to 4 in the order month, day,
// year, root, and the twelve values from FillBoxes follow from index 4, which is box 5.
Square squareFrom(const BaseRow &base, Step step)
{
    Square square{base.month, base.day, base.year, base.root};
    const auto rest = FillBoxes(base, step);
    std::copy(rest.begin(), rest.end(), square.begin() + 4);
    return square;
}

// Reads a square of texts back into numbers, so that boxes kept as typed, such as "05", compare by
// value. A box that does not convert raises ConversionError, which escapes and fails the calling
// test.
Square numbersOf(const SquareTexts &texts)
{
    Square square{};
    for (std::size_t i = 0; i < square.size(); ++i)
        square[i] = TextToNumber(texts.boxes[i]);
    return square;
}

// Boxes hold 32-bit values whose sums wrap, so the magic sum is compared modulo 2^32.
uint32_t wrappedSum(const Square &square, const std::array<int, 4> &boxes)
{
    // Unsigned addition wraps by definition, whereas adding the boxes as int32_t could overflow,
    // which is undefined. Box numbers count from 1, hence the index box - 1.
    uint32_t sum = 0;
    for (const int box : boxes)
        sum += static_cast<uint32_t>(square[static_cast<std::size_t>(box - 1)]);
    return sum;
}

// Adds with the same wrap-around that the boxes have, by way of unsigned arithmetic: Int32Max plus
// 1 gives Int32Min instead of undefined behaviour.
int32_t wrappedAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The nine-reduction exactly as the program defines it.
int32_t nineReduceByLoop(int32_t number)
{
    // The test is "above 9", so a multiple of nine ends at 9 and not at 0: 27, 18, 9. Zero and
    // negative numbers do not enter the loop and come back unchanged.
    while (number > 9)
        number -= 9;
    return number;
}

// ---------------------------------------------------------------------------
// Text to number

struct ValidText {
    // Becomes part of the test name, so it has to be unique within its table and hold just
    // letters, digits and underscores. The same goes for the name field of the other case types.
    const char *name;
    std::string text;
    int32_t value;
};

// GoogleTest finds this overload by the argument's type, so it has to stay in the same namespace
// as ValidText. Without it a failure would show the parameter in a generic form instead of its
// text.
void PrintTo(const ValidText &c, std::ostream *os)
{
    *os << shown(c.text);
}

// Carries no state of its own. Each table gets its own fixture class, because a TEST_P body runs
// for the tables instantiated under its fixture's name.
class TextToNumberValid : public testing::TestWithParam<ValidText> {};

TEST_P(TextToNumberValid, ConvertsToValue)
{
    EXPECT_EQ(TextToNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Pins what is accepted: leading blanks, then either one optional sign with decimal digits, or a
// prefix ($, x or 0x in either case) with hex digits. Up to eight significant hex digits are taken
// as a 32-bit pattern, so $FFFFFFFF is -1 and x89ABCDEF, 2309737967 unsigned, becomes 2309737967 -
// 2^32 = -1985229329. Leading zeros do not count towards the eight.
INSTANTIATE_TEST_SUITE_P(
    Yantra, TextToNumberValid,
    testing::Values(
        ValidText{"zero", "0", 0}, ValidText{"single_digit", "7", 7},
        ValidText{"leading_zero", "05", 5}, ValidText{"all_zeros", "000", 0},
        ValidText{"plus_sign", "+5", 5}, ValidText{"minus_sign", "-5", -5},
        ValidText{"minus_zero", "-0", 0}, ValidText{"minus_leading_zeros", "-007", -7},
        ValidText{"leading_blanks", "   42", 42}, ValidText{"blanks_then_sign", "  -42", -42},
        ValidText{"max", "2147483647", Int32Max}, ValidText{"plus_max", "+2147483647", Int32Max},
        ValidText{"min", "-2147483648", Int32Min},
        ValidText{"max_after_many_zeros", "0000000000002147483647", Int32Max},
        ValidText{"min_after_many_zeros", "-0000000000002147483648", Int32Min},
        ValidText{"dollar_prefix", "$1F", 31}, ValidText{"lower_x_prefix", "x1f", 31},
        ValidText{"upper_x_prefix", "X1F", 31}, ValidText{"zero_lower_x_prefix", "0x1F", 31},
        ValidText{"zero_upper_x_prefix", "0X1f", 31}, ValidText{"mixed_case_hex", "$aBcD", 43981},
        ValidText{"hex_zero", "$0", 0}, ValidText{"hex_only_zeros", "0x00000000000", 0},
        ValidText{"blanks_then_hex", "  $10", 16},
        ValidText{"eight_digit_hex_max", "$7FFFFFFF", Int32Max},
        ValidText{"eight_digit_hex_min", "$80000000", Int32Min},
        ValidText{"eight_digit_hex_minus_one", "$FFFFFFFF", -1},
        ValidText{"eight_digit_hex_minus_two", "0xfffffffe", -2},
        ValidText{"eight_digit_hex_pattern", "x89ABCDEF", -1985229329},
        ValidText{"leading_zeros_not_significant", "$0000FFFFFFFF", -1},
        ValidText{"hex_leading_zeros", "0x0001", 1}),
    [](const auto &info) { return std::string(info.param.name); });

struct InvalidText {
    const char *name;
    // The text to convert and also what the error has to quote, unchanged.
    std::string text;
};

void PrintTo(const InvalidText &c, std::ostream *os)
{
    *os << shown(c.text);
}

class TextToNumberInvalid : public testing::TestWithParam<InvalidText> {};

// Needs both the exception and the full text in its message. Quoting a trimmed text or just the
// offending character would fail here.
TEST_P(TextToNumberInvalid, RaisesErrorNamingWholeText)
{
    const std::string &text = GetParam().text;
    EXPECT_EQ(conversionErrorOf([&] { TextToNumber(text); }), invalidMessage(text));
}

// Each row breaks one rule of the accepted forms. Blanks may stand at the front but not after a
// sign, after a prefix or at the end; a tab is no blank; a sign and a hex prefix exclude each
// other; decimal values one past either 32-bit limit are refused, not wrapped. In hex the limit is
// the digit count, so $100000000 fails with nine significant digits.
INSTANTIATE_TEST_SUITE_P(
    Yantra, TextToNumberInvalid,
    testing::Values(InvalidText{"empty", ""}, InvalidText{"one_blank", " "},
                    InvalidText{"blanks", "    "}, InvalidText{"lone_plus", "+"},
                    InvalidText{"lone_minus", "-"}, InvalidText{"blanks_then_minus", "  -"},
                    InvalidText{"lone_dollar", "$"}, InvalidText{"lone_lower_x", "x"},
                    InvalidText{"lone_upper_x", "X"}, InvalidText{"lone_zero_x", "0x"},
                    InvalidText{"lone_zero_upper_x", "0X"},
                    InvalidText{"blanks_then_lone_prefix", "  0x"}, InvalidText{"two_signs", "+-1"},
                    InvalidText{"double_minus", "--1"}, InvalidText{"blank_after_sign", "- 1"},
                    InvalidText{"trailing_blank", "1 "}, InvalidText{"trailing_point", "1."},
                    InvalidText{"decimal_fraction", "1.0"}, InvalidText{"trailing_comma", "1,"},
                    InvalidText{"thousands_comma", "1,000"}, InvalidText{"leading_tab", "\t1"},
                    InvalidText{"trailing_tab", "1\t"}, InvalidText{"inner_blank", "1 2"},
                    InvalidText{"exponent", "1e3"}, InvalidText{"hex_letter_in_decimal", "12a"},
                    InvalidText{"letters", "abc"}, InvalidText{"minus_before_dollar", "-$1"},
                    InvalidText{"plus_before_zero_x", "+0x1"}, InvalidText{"minus_before_x", "-x1"},
                    InvalidText{"blank_after_prefix", "$ 1"},
                    InvalidText{"trailing_blank_after_hex", "$1 "},
                    InvalidText{"non_hex_letter", "$1G"}, InvalidText{"zero_x_non_hex", "0xg"},
                    InvalidText{"double_prefix", "$0x1"}, InvalidText{"two_dollars", "$$1"},
                    InvalidText{"zero_before_zero_x", "00x1"}, InvalidText{"minus_in_hex", "$-1"},
                    InvalidText{"nine_significant_hex_digits", "$100000000"},
                    InvalidText{"nine_hex_digits_after_zeros", "0x000123456789"},
                    InvalidText{"above_max", "2147483648"}, InvalidText{"below_min", "-2147483649"},
                    InvalidText{"above_max_after_zeros", "0002147483648"},
                    InvalidText{"far_above_max", "99999999999999999999"},
                    InvalidText{"non_ascii_digit", "\xc2\xb2"},
                    InvalidText{"full_width_digit", "\xef\xbc\x91"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TextToNumber, ErrorKeepsWholeTextIncludingNul)
{
    // The literal is split because "\03" would be read as one octal escape. The length 4 is passed
    // because a constructor taking just the pointer would stop at the NUL and leave "12".
    const std::string text("12\0"
                           "3",
                           4);
    try {
        TextToNumber(text);
        // Reached if nothing was thrown. FAIL also returns from the test, so a missing exception
        // cannot pass unnoticed.
        FAIL() << "no ConversionError";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.text(), text);
    }
}

// ---------------------------------------------------------------------------
// Number to text

TEST(NumberToText, WritesPlainDecimal)
{
    // Int32Min is the case to watch: its magnitude does not fit in int32_t, so code that negates
    // the number before writing its digits would overflow.
    const std::vector<std::pair<int32_t, std::string>> cases{{0, "0"},
                                                             {7, "7"},
                                                             {-7, "-7"},
                                                             {10, "10"},
                                                             {-100, "-100"},
                                                             {Int32Max, "2147483647"},
                                                             {Int32Min, "-2147483648"}};
    for (const auto &[number, text] : cases)
        EXPECT_EQ(NumberToText(number), text);
}

TEST(NumberToText, RoundTripsThroughTextToNumber)
{
    // The fixed seed repeats the same draws from run to run. The distribution's algorithm is left
    // to the standard library, so another library may draw other numbers from the same seed.
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int32_t> any(Int32Min, Int32Max);
    for (int i = 0; i < 10000; ++i) {
        const int32_t number = any(random);
        // ASSERT stops at the first mismatch; with EXPECT a broken conversion could report up to
        // 10000 failures.
        ASSERT_EQ(TextToNumber(NumberToText(number)), number);
    }
}

// ---------------------------------------------------------------------------
// Nine-reduction

TEST(NineReduce, KnownValues)
{
    // Covers the edges of the reduction: 9 stays, 10 is the first number to change, and zero and
    // negatives pass through. For 1257519 the digits add up to 30, and 30 - 27 = 3.
    const std::vector<std::pair<int32_t, int32_t>> cases{{10, 1},
                                                         {18, 9},
                                                         {19, 1},
                                                         {9, 9},
                                                         {1, 1},
                                                         {0, 0},
                                                         {-5, -5},
                                                         {-100, -100},
                                                         {27, 9},
                                                         {28, 1},
                                                         {1257519, 3},
                                                         {Int32Max, 1},
                                                         {Int32Min, Int32Min}};
    for (const auto &[number, reduced] : cases)
        EXPECT_EQ(NineReduce(number), reduced) << number;
}

// Compares with the literal loop across zero and the first few thousand multiples of nine. The
// second range starts at the lowest int32_t, where the number has to come back unchanged and a
// shortcut using negation or a remainder would show.
TEST(NineReduce, MatchesSubtractionLoopOverRange)
{
    for (int32_t n = -2000; n <= 30000; ++n)
        ASSERT_EQ(NineReduce(n), nineReduceByLoop(n)) << n;
    for (int32_t n = Int32Min; n < Int32Min + 1000; ++n)
        ASSERT_EQ(NineReduce(n), nineReduceByLoop(n)) << n;
}

TEST(NineReduce, MatchesSubtractionLoopForLargeValues)
{
    // Each of these runs the loop some 2 * 10^8 times.
    for (const int32_t n : {Int32Max, Int32Max - 4})
        EXPECT_EQ(NineReduce(n), nineReduceByLoop(n)) << n;
}

TEST(NineReduce, MatchesDigitSumOfLargeValues)
{
    // The loop's result for a positive number is its repeated digit sum, which
    // lets random large values be checked without running the loop.
    const auto repeatedDigitSum = [](int64_t n) {
        // A number and its digit sum leave the same remainder when divided by nine, and for a
        // positive number both ways end between 1 and 9, so they agree. Int32Max shows it:
        // 2147483647 gives 46, then 10, then 1.
        while (n > 9) {
            int64_t sum = 0;
            for (; n > 0; n /= 10)
                sum += n % 10;
            n = sum;
        }
        return static_cast<int32_t>(n);
    };
    std::mt19937 random(7);
    // Starts at 1 because the agreement with the digit sum is claimed for positive numbers; zero
    // and negatives are covered by the tests above.
    std::uniform_int_distribution<int32_t> positive(1, Int32Max);
    for (int i = 0; i < 100000; ++i) {
        const int32_t n = positive(random);
        ASSERT_EQ(NineReduce(n), repeatedDigitSum(n)) << n;
    }
}

// ---------------------------------------------------------------------------
// Date root

struct DateCase {
    const char *name;
    std::string day, month, year;
    // Day, month and the last two characters of the year, followed by the two century digits: 12,
    // 5, 2005 gives "12" "5" "05" "20". A year that is not four characters long is kept whole and
    // followed by "19".
    std::string joined;
    // The nine-reduced value of the joined text. The rows for DateRootInvalid put 0 here, and
    // their test does not read it.
    int32_t root;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << '"' << c.day << '/' << c.month << '/' << c.year << '"';
}

class DateRootValid : public testing::TestWithParam<DateCase> {};

// Checks the joined text apart from the root, so a failure tells whether the joining or the
// reduction went wrong.
TEST_P(DateRootValid, ReducesJoinedDate)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(JoinedDate({c.day, c.month, c.year}), c.joined);
    EXPECT_EQ(DateRoot({c.day, c.month, c.year}), c.root);
}

// The pieces are converted as one text, so the day decides how the rest is read. "$1", "a", "bc"
// join to $1abc19, which is 1752089, with digit sum 32 and root 5. A day of "-" makes the entire
// date negative, so it is not reduced, and three empty pieces still leave "19" with root 1.
INSTANTIATE_TEST_SUITE_P(
    Yantra, DateRootValid,
    testing::Values(DateCase{"may_1975", "12", "5", "75", "1257519", 3},
                    DateCase{"reduces_to_nine", "18", "1", "70", "1817019", 9},
                    DateCase{"new_year_1980", "1", "1", "80", "118019", 2},
                    DateCase{"last_day_of_century", "31", "12", "99", "31129919", 8},
                    DateCase{"leading_zeros", "05", "05", "05", "05050519", 7},
                    DateCase{"day_with_leading_blank", " 1", "5", "75", " 157519", 1},
                    DateCase{"negative_day_unchanged", "-1", "5", "75", "-157519", -157519},
                    DateCase{"lone_minus_day", "-", "5", "75", "-57519", -57519},
                    DateCase{"lone_blank_day", " ", "5", "75", " 57519", 9},
                    DateCase{"dollar_day_makes_hex", "$1", "a", "bc", "$1abc19", 5},
                    DateCase{"x_day_makes_hex", "x1", "F", "FF", "x1FFF19", 2},
                    DateCase{"lone_zero_x_day", "0x", "1", "2", "0x1219", 7},
                    DateCase{"hex_date_seven_digits", "$F", "FF", "FF", "$FFFFF19", 1},
                    DateCase{"all_boxes_empty", "", "", "", "19", 1},
                    DateCase{"four_digit_year_in_1900s", "12", "5", "1975", "1257519", 3},
                    DateCase{"four_digit_year_names_century", "12", "5", "2005", "1250520", 6},
                    DateCase{"four_digit_year_of_century_zero", "12", "5", "0075", "1257500", 2},
                    DateCase{"three_character_year_kept_whole", "1", "1", "123", "1112319", 9}),
    [](const auto &info) { return std::string(info.param.name); });

class DateRootInvalid : public testing::TestWithParam<DateCase> {};

// The error has to quote the joined text, not the piece that spoils it, because joining comes
// before conversion.
TEST_P(DateRootInvalid, ErrorNamesJoinedText)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(conversionErrorOf([&] {
                  DateRoot({c.day, c.month, c.year});
              }),
              invalidMessage(c.joined));
}

// Most of these rows use a piece that would convert alone but lands where it is not allowed: " 5"
// is a valid month text, yet after the day it becomes an inner blank in "1 57519". The last two
// rows pass a limit by their joined length, nine hex digits and a value beyond 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Yantra, DateRootInvalid,
    testing::Values(DateCase{"month_with_leading_blank", "1", " 5", "75", "1 57519", 0},
                    DateCase{"year_with_leading_blank", "1", "5", " 7", "15 719", 0},
                    DateCase{"day_with_trailing_blank", "1 ", "5", "75", "1 57519", 0},
                    DateCase{"hex_letter_without_prefix", "12", "a", "75", "12a7519", 0},
                    DateCase{"sign_in_month", "1", "-5", "75", "1-57519", 0},
                    DateCase{"prefix_in_month", "1", "$5", "75", "1$57519", 0},
                    DateCase{"too_many_hex_digits", "$1", "2345", "67", "$123456719", 0},
                    DateCase{"beyond_32_bits", "21", "47", "483648", "214748364819", 0}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Real dates

struct RealDateCase {
    const char *name;
    std::string day, month, year;
    // Empty when the date is real; otherwise the single field to be reported, even if others are
    // bad too.
    std::optional<DateField> invalid;
};

void PrintTo(const RealDateCase &c, std::ostream *os)
{
    *os << '"' << c.day << '/' << c.month << '/' << c.year << '"';
}

class RealDate : public testing::TestWithParam<RealDateCase> {};

TEST_P(RealDate, NamesFirstInvalidField)
{
    const RealDateCase &c = GetParam();
    EXPECT_EQ(InvalidDateField({c.day, c.month, c.year}), c.invalid);
}

// The calendar check is stricter than TextToNumber: hex and plus signs are refused even where the
// value would fit. An impossible day such as 32 is reported before a bad month, but a day that
// depends on the month or year does not hide a bad one: 31 with month x4 names the month, and 29
// February with year -1 names the year. Two-digit years count from 1900, so "00" is 1900, which
// had no leap day, while "76" is 1976, which had one.
INSTANTIATE_TEST_SUITE_P(
    Yantra, RealDate,
    testing::Values(
        RealDateCase{"ordinary", "12", "5", "75", std::nullopt},
        RealDateCase{"last_of_december", "31", "12", "99", std::nullopt},
        RealDateCase{"thirty_first_of_april", "31", "4", "75", DateField::Day},
        RealDateCase{"leap_day_of_two_digit_non_leap_year", "29", "2", "75", DateField::Day},
        RealDateCase{"leap_day_of_two_digit_leap_year", "29", "2", "76", std::nullopt},
        RealDateCase{"two_digit_zero_is_1900_not_leap", "29", "2", "00", DateField::Day},
        RealDateCase{"leap_day_of_2000", "29", "2", "2000", std::nullopt},
        RealDateCase{"leap_day_of_1900", "29", "2", "1900", DateField::Day},
        RealDateCase{"day_zero", "0", "5", "75", DateField::Day},
        RealDateCase{"negative_day", "-5", "5", "75", DateField::Day},
        RealDateCase{"hex_day_thirty_one", "$1F", "5", "75", DateField::Day},
        RealDateCase{"hex_day_x_prefix", "x5", "5", "75", DateField::Day},
        RealDateCase{"hex_day_0x_prefix", "0x5", "5", "75", DateField::Day},
        RealDateCase{"day_with_plus_sign", "+5", "5", "75", DateField::Day},
        RealDateCase{"day_with_leading_zero", "05", "5", "75", std::nullopt},
        RealDateCase{"day_with_leading_blank", " 5", "5", "75", std::nullopt},
        RealDateCase{"day_of_blanks", "  ", "5", "75", DateField::Day},
        RealDateCase{"hex_month", "5", "$A", "75", DateField::Month},
        RealDateCase{"month_with_plus_sign", "5", "+5", "75", DateField::Month},
        RealDateCase{"hex_month_thirty_first_checks_day", "31", "x4", "75", DateField::Month},
        RealDateCase{"hex_two_character_year", "5", "5", "x5", DateField::Year},
        RealDateCase{"year_with_plus_sign", "5", "5", "+5", DateField::Year},
        RealDateCase{"year_with_leading_blank", "5", "5", " 5", std::nullopt},
        RealDateCase{"month_zero", "1", "0", "75", DateField::Month},
        RealDateCase{"month_thirteen", "1", "13", "75", DateField::Month},
        RealDateCase{"day_checked_before_month", "32", "13", "75", DateField::Day},
        RealDateCase{"negative_two_digit_year", "1", "1", "-5", DateField::Year},
        RealDateCase{"hex_year_above_99", "1", "1", "$FF", DateField::Year},
        RealDateCase{"three_digit_year", "1", "1", "123", DateField::Year},
        RealDateCase{"four_characters_not_all_digits", "1", "1", "19x5", DateField::Year},
        RealDateCase{"leap_day_when_only_year_is_bad", "29", "2", "-1", DateField::Year}),
    [](const auto &info) { return std::string(info.param.name); });

// Every month's last real day and the day after it, for a two-digit year and
// a four-digit one of the same leap kind.
struct MonthLengthCase {
    const char *name;
    int month;
    // The test also tries the day after this one, which has to be refused as a bad day.
    int lastDay;
    // Years in which the month has this length; each is tested on its own.
    std::vector<std::string> years;
};

void PrintTo(const MonthLengthCase &c, std::ostream *os)
{
    *os << "month " << c.month << " ends on " << c.lastDay;
}

class MonthLength : public testing::TestWithParam<MonthLengthCase> {};

TEST_P(MonthLength, LastDayIsRealAndNextIsNot)
{
    const MonthLengthCase &c = GetParam();
    const std::string month = std::to_string(c.month);
    for (const std::string &year : c.years) {
        // Adds the year to a failure message, since one test case covers several years.
        SCOPED_TRACE("year " + year);
        EXPECT_EQ(InvalidDateField({std::to_string(c.lastDay), month, year}), std::nullopt);
        EXPECT_EQ(InvalidDateField({std::to_string(c.lastDay + 1), month, year}), DateField::Day);
    }
}

// February needs two rows. "00" (1900) and 2100 divide by 100 but not by 400 and have 28 days,
// while 2000 divides by 400 and has 29, as do 1976 and 2024.
INSTANTIATE_TEST_SUITE_P(
    Yantra, MonthLength,
    testing::Values(MonthLengthCase{"january", 1, 31, {"75", "2023"}},
                    MonthLengthCase{"february", 2, 28, {"75", "2023", "00", "2100"}},
                    MonthLengthCase{"february_of_leap_year", 2, 29, {"76", "2024", "2000"}},
                    MonthLengthCase{"march", 3, 31, {"75", "2023"}},
                    MonthLengthCase{"april", 4, 30, {"75", "2023"}},
                    MonthLengthCase{"may", 5, 31, {"75", "2023"}},
                    MonthLengthCase{"june", 6, 30, {"75", "2023"}},
                    MonthLengthCase{"july", 7, 31, {"75", "2023"}},
                    MonthLengthCase{"august", 8, 31, {"75", "2023"}},
                    MonthLengthCase{"september", 9, 30, {"75", "2023"}},
                    MonthLengthCase{"october", 10, 31, {"75", "2023"}},
                    MonthLengthCase{"november", 11, 30, {"75", "2023"}},
                    MonthLengthCase{"december", 12, 31, {"75", "2023"}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The square

class MagicSquare : public testing::TestWithParam<Step> {};

// Tests the property that makes the square magic: the offsets within each listed group cancel and
// its four boxes come from the four different base values, so its sum equals the base row's for
// whatever numbers are drawn, including those that wrap.
TEST_P(MagicSquare, EveryGroupAddsUpToBaseRowSum)
{
    const Step step = GetParam();
    // The step goes into the seed, so the two instantiations draw different base rows while each
    // stays repeatable.
    std::mt19937 random(1975 + static_cast<unsigned>(step));
    std::uniform_int_distribution<int32_t> any(Int32Min, Int32Max);
    std::uniform_int_distribution<int32_t> small(-200, 200);
    for (int i = 0; i < 2000; ++i) {
        // Even rounds draw small numbers, where no sum wraps, and odd rounds draw from the full
        // range, where most do. A reference is taken because drawing is a non-const call on the
        // distribution.
        auto &distribution = i % 2 ? any : small;
        // Separate initialisers run from left to right, which fixes which draw becomes which value
        // for the seed.
        const int32_t m = distribution(random), d = distribution(random), y = distribution(random),
                      r = distribution(random);
        const Square square = squareFrom({m, d, y, r}, step);
        const uint32_t magic = wrappedSum(square, {1, 2, 3, 4});
        // Each group holds four box numbers counted from 1, as wrappedSum expects them.
        for (const auto &group : MagicGroups)
            ASSERT_EQ(wrappedSum(square, group), magic)
                << "boxes " << group[0] << ',' << group[1] << ',' << group[2] << ',' << group[3]
                << " of base row " << m << ',' << d << ',' << y << ',' << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Yantra, MagicSquare, testing::Values(Step::Personal, Step::Composite),
                         [](const auto &info) {
                             return info.param == Step::Personal ? "personal" : "composite";
                         });

// The third row down to the last follow the same pattern as the first filled one: a base value
// plus a multiple of the step. For the personal square box 5 is 75 - 2 = 73, box 14 is 5 - 3 = 2
// and box 15 is 3 + 3 = 6. The composite step doubles the offsets, so its box 14 is 6 - 6 = 0.
// Base values are passed by name here because the square shows month before day.
TEST(FillBoxes, LaysOutBoxesFiveToSixteen)
{
    EXPECT_EQ(FillBoxes({.month = 5, .day = 12, .year = 75, .root = 3}, Step::Personal),
              (std::array<int32_t, 12>{73, 5, 3, 14, 4, 76, 11, 4, 13, 2, 6, 74}));
    EXPECT_EQ(FillBoxes({.month = 6, .day = 13, .year = 155, .root = 5}, Step::Composite),
              (std::array<int32_t, 12>{151, 9, 2, 17, 7, 157, 11, 4, 15, 0, 11, 153}));
}

// The base values sit at the ends of the 32-bit range, so these offsets cross over: Int32Min + 1 -
// 4 lies three below the minimum and comes round to Int32Max - 2. Index i of the result is box i +
// 5.
TEST(FillBoxes, WrapsAroundAt32Bits)
{
    const auto boxes =
        FillBoxes({.month = Int32Min, .day = Int32Max, .year = Int32Min + 1, .root = Int32Max - 1},
                  Step::Composite);
    EXPECT_EQ(boxes[0], Int32Max - 2); // year - 4
    EXPECT_EQ(boxes[1], Int32Min + 2); // root + 4
    EXPECT_EQ(boxes[3], Int32Min + 3); // day + 4
    EXPECT_EQ(boxes[9], Int32Max - 5); // month - 6
}

// The added value is the sum of the four base values, reduced by nines: 5 + 12 + 75 + 3 = 95 gives
// 5, and 6 + 13 + 155 + 5 = 179 gives 8. A sum of exactly 9 stays 9, and a negative sum is left as
// it is.
TEST(AddedValue, NineReducesBaseRowSum)
{
    EXPECT_EQ(AddedValue({5, 12, 75, 3}), 5);
    EXPECT_EQ(AddedValue({6, 13, 155, 5}), 8);
    EXPECT_EQ(AddedValue({1, 2, 3, 3}), 9);
    EXPECT_EQ(AddedValue({-50, 12, 1, 3}), -34);
    // The sum wraps first, so this one comes out negative and stays unchanged.
    EXPECT_EQ(AddedValue({Int32Max, 1, 0, 0}), Int32Min);
}

// ---------------------------------------------------------------------------
// Refilling a square from its first four boxes

TEST(RefillSquare, KeepsFirstBoxesAsTypedAndFillsTheRest)
{
    // The four texts stand for 5, 12, 75 and 3, so the filled boxes match the personal square of
    // 12 May 1975. The typed forms have to survive in boxes 1 to 4 while the filled boxes are
    // plain decimal.
    const SquareTexts square = RefillSquare({" 05", "$C", "x4B", "+3"}, Step::Personal);
    const std::array<std::string, 16> expected{" 05", "$C", "x4B", "+3", "73", "5", "3", "14",
                                               "4",   "76", "11",  "4",  "13", "2", "6", "74"};
    EXPECT_EQ(square.boxes, expected);
    EXPECT_EQ(square.added, "5");
}

TEST(RefillSquare, WritesNegativeBoxesInDecimal)
{
    // $FFFFFFFF is read as -1, so box 5 is -1 - 4 = -5 and box 14 is 1 - 6 = -5. The base row adds
    // up to -3, which the reduction leaves alone.
    const SquareTexts square = RefillSquare({"1", "0", "$FFFFFFFF", "-3"}, Step::Composite);
    EXPECT_EQ(square.boxes[4], "-5");  // year - 4
    EXPECT_EQ(square.boxes[13], "-5"); // month - 6
    EXPECT_EQ(square.added, "-3");
}

struct RefillOrderCase {
    const char *name;
    std::string box1, box2, box3, box4;
    // The text the error has to quote, which identifies the box converted first among the bad
    // ones.
    std::string named;
};

void PrintTo(const RefillOrderCase &c, std::ostream *os)
{
    *os << '"' << c.box1 << '|' << c.box2 << '|' << c.box3 << '|' << c.box4 << '"';
}

class RefillSquareOrder : public testing::TestWithParam<RefillOrderCase> {};

// The conversion order is box 3, box 4, box 1, box 2. The rows mend one box at a time, so the next
// bad one in that order comes to light; reordering the conversions would change which box the user
// is told about.
TEST_P(RefillSquareOrder, NamesFirstBadBoxInConversionOrder)
{
    const RefillOrderCase &c = GetParam();
    EXPECT_EQ(conversionErrorOf([&] {
                  RefillSquare({c.box1, c.box2, c.box3, c.box4}, Step::Personal);
              }),
              invalidMessage(c.named));
}

INSTANTIATE_TEST_SUITE_P(Yantra, RefillSquareOrder,
                         testing::Values(RefillOrderCase{"box3_first", "a", "b", "c", "d", "c"},
                                         RefillOrderCase{"box4_second", "a", "b", "1", "d", "d"},
                                         RefillOrderCase{"box1_third", "a", "b", "1", "1", "a"},
                                         RefillOrderCase{"box2_last", "1", "b", "1", "1", "b"}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Personal yantra

TEST(PersonalYantra, BuildsSquareFromBirthDate)
{
    // Month, day and year go into boxes 1 to 3 and the date root into box 4. The joined date
    // 1257519 has digit sum 30, hence the root 3, and the remaining boxes follow from these four.
    const Yantra yantra = PersonalYantra({"12", "5", "75"});
    const std::array<std::string, 16> expected{"5", "12", "75", "3", "73", "5", "3", "14",
                                               "4", "76", "11", "4", "13", "2", "6", "74"};
    EXPECT_EQ(yantra.square.boxes, expected);
    EXPECT_EQ(yantra.square.added, "5");
    EXPECT_EQ(yantra.dateRoot, 3);
    EXPECT_EQ(yantra.joinedDate, "1257519");
}

// The century digits leave box 3 and turn up at the end of the joined date. The arithmetic uses
// the two-digit value too, so box 5 is 5 - 2 = 3 and not 2003.
TEST(PersonalYantra, ShowsFourDigitYearInItsCentury)
{
    const Yantra yantra = PersonalYantra({"12", "5", "2005"});
    EXPECT_EQ(yantra.square.boxes[2], "05");
    EXPECT_EQ(yantra.square.boxes[4], "3"); // box 5: year - 2
    EXPECT_EQ(yantra.joinedDate, "1250520");
}

// Box 2 keeps the typed "05", while box 8 is worked out from its value, 5 + 2 = 7.
TEST(PersonalYantra, KeepsDayAsTyped)
{
    const Yantra yantra = PersonalYantra({"05", "1", "80"});
    EXPECT_EQ(yantra.square.boxes[1], "05");
    EXPECT_EQ(yantra.square.boxes[7], "7"); // box 8: day + 2
}

struct PersonalOrderCase {
    const char *name;
    std::string day, month, year;
    // The quoted text: the joined date if that fails, otherwise the first single piece that does
    // not convert.
    std::string named;
};

void PrintTo(const PersonalOrderCase &c, std::ostream *os)
{
    *os << '"' << c.day << '/' << c.month << '/' << c.year << '"';
}

class PersonalYantraOrder : public testing::TestWithParam<PersonalOrderCase> {};

// The order is joined date, year, month, day. With "$1", "c", "ab" the joined $1cab19 is valid
// hex, and then the year "ab" is named although the month "c" is bad as well. A day of "-" or "$"
// passes inside the joined date and fails last, on its own.
TEST_P(PersonalYantraOrder, NamesFirstBadTextInConversionOrder)
{
    const PersonalOrderCase &c = GetParam();
    EXPECT_EQ(conversionErrorOf([&] {
                  PersonalYantra({c.day, c.month, c.year});
              }),
              invalidMessage(c.named));
}

INSTANTIATE_TEST_SUITE_P(
    Yantra, PersonalYantraOrder,
    testing::Values(
        // The joined date comes first, even when every piece is bad on its own.
        PersonalOrderCase{"joined_date_first", "a", "b", "c", "abc19"},
        // Hex days let bad months and years through the joined date.
        PersonalOrderCase{"then_year", "$1", "c", "ab", "ab"},
        PersonalOrderCase{"then_month", "$", "c", "75", "c"},
        PersonalOrderCase{"empty_year", "1", "5", "", ""},
        PersonalOrderCase{"day_lone_minus", "-", "5", "75", "-"},
        PersonalOrderCase{"day_lone_blank", " ", "5", "75", " "},
        PersonalOrderCase{"day_lone_dollar", "$", "5", "75", "$"},
        PersonalOrderCase{"day_lone_x", "x", "5", "75", "x"},
        PersonalOrderCase{"day_lone_zero_x", "0x", "5", "75", "0x"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Composite yantra

TEST(CompositeYantra, AddsTwoBirthDates)
{
    // The base rows are added box by box: 5 + 1, 12 + 1, 75 + 80, and the roots 3 + 2 = 5, which
    // are added without joining the dates. The root and joined date reported beside the square are
    // those of the second person, not of the pair.
    const Yantra yantra = CompositeYantra({"12", "5", "75"}, {"1", "1", "80"});
    const std::array<std::string, 16> expected{"6", "13",  "155", "5", "151", "9", "2",  "17",
                                               "7", "157", "11",  "4", "15",  "0", "11", "153"};
    EXPECT_EQ(yantra.square.boxes, expected);
    EXPECT_EQ(yantra.square.added, "8");
    EXPECT_EQ(yantra.dateRoot, 2);
    EXPECT_EQ(yantra.joinedDate, "118019");
}

// Years are added by their last two digits, 75 + 5 = 80, and the century 20 shows in the second
// person's joined date alone.
TEST(CompositeYantra, AddsYearsInTheirCenturies)
{
    const Yantra yantra = CompositeYantra({"12", "5", "1975"}, {"1", "1", "2005"});
    EXPECT_EQ(yantra.square.boxes[2], "80");
    EXPECT_EQ(yantra.joinedDate, "110520");
}

// A box is a base value plus a multiple of the step, and the composite step is twice the personal
// one, so two personal squares add up to the composite square. For the pair tested above, box 5 is
// 73 + 78 = 151.
TEST(CompositeYantra, IsSumOfTwoPersonalSquares)
{
    std::mt19937 random(19750512);
    // Captures the generator by reference so that each draw moves it on; a copy would repeat the
    // same number.
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Dates as people type them, now and then with a leading zero, a blank or a sign.
    const auto dayText = [&]() -> std::string {
        // No calendar check is made, so 31 with month 2 can come up; the arithmetic has to hold
        // regardless. The blank and minus forms keep just the last digit, so 30 gives " 0" or
        // "-0", and both count as zero.
        const int day = pick(1, 31);
        switch (pick(0, 5)) {
        case 0:
            return std::string(day < 10 ? "0" : "").append(std::to_string(day));
        case 1:
            return std::string(" ").append(std::to_string(day % 10));
        case 2:
            return std::string("-").append(std::to_string(day % 10));
        default:
            return std::to_string(day);
        }
    };
    // Puts a leading zero before about a quarter of the one-digit numbers. The second draw happens
    // just for those, so changing this condition shifts the later dates made from the seed.
    const auto numberText = [&](int low, int high) {
        const int number = pick(low, high);
        return std::string(number < 10 && pick(0, 3) == 0 ? "0" : "")
            .append(std::to_string(number));
    };

    for (int i = 0; i < 2000; ++i) {
        const std::string day1 = dayText(), month1 = numberText(1, 12), year1 = numberText(0, 99);
        const std::string day2 = dayText(), month2 = numberText(1, 12), year2 = numberText(0, 99);
        const BirthDate person{day1, month1, year1};
        const BirthDate partner{day2, month2, year2};
        // Names both dates in a failure message, without which a failing round of the loop could
        // not be told from the others.
        SCOPED_TRACE(day1 + "/" + month1 + "/" + year1 + " with " + day2 + "/" + month2 + "/" +
                     year2);

        const Yantra own = PersonalYantra(person);
        const Yantra partners = PersonalYantra(partner);
        const Yantra composite = CompositeYantra(person, partner);

        const Square a = numbersOf(own.square), b = numbersOf(partners.square);
        const Square sum = numbersOf(composite.square);
        for (std::size_t box = 0; box < sum.size(); ++box)
            ASSERT_EQ(sum[box], wrappedAdd(a[box], b[box])) << "box " << box + 1;
        // Plain signed addition is enough here: joined dates have at most seven digits when
        // negative, and other roots are reduced, so the four boxes stay far below the 32-bit
        // limit.
        ASSERT_EQ(TextToNumber(composite.square.added),
                  NineReduce(sum[0] + sum[1] + sum[2] + sum[3]));
        ASSERT_EQ(composite.dateRoot, partners.dateRoot);
        ASSERT_EQ(composite.joinedDate, partners.joinedDate);
    }
}

struct CompositeOrderCase {
    const char *name;
    std::string day1, month1, year1;
    std::string day2, month2, year2;
    // The joined date or single piece the error has to quote, out of several bad ones.
    std::string named;
};

void PrintTo(const CompositeOrderCase &c, std::ostream *os)
{
    *os << '"' << c.day1 << '/' << c.month1 << '/' << c.year1 << " with " << c.day2 << '/'
        << c.month2 << '/' << c.year2 << '"';
}

class CompositeYantraOrder : public testing::TestWithParam<CompositeOrderCase> {};

// The order goes back and forth between the two people: person's joined date, partner's joined
// date, then months, days and years, the person's before the partner's each time. Unlike in
// PersonalYantra, the year comes last. In the row with "$1", "a", "b" and "$1", "c", "d" both
// joined dates are valid hex, so the person's month "a" is the first to fail.
TEST_P(CompositeYantraOrder, NamesFirstBadTextInConversionOrder)
{
    const CompositeOrderCase &c = GetParam();
    EXPECT_EQ(conversionErrorOf([&] {
                  CompositeYantra({c.day1, c.month1, c.year1}, {c.day2, c.month2, c.year2});
              }),
              invalidMessage(c.named));
}

// Each row also holds bad texts that come later in the order, so only the
// right order names the expected one. Hex days and lone blanks or signs pass
// inside the joined dates but fail on their own.
INSTANTIATE_TEST_SUITE_P(
    Yantra, CompositeYantraOrder,
    testing::Values(
        CompositeOrderCase{"person_date_first", "12", " 5", "75", "1", " 1", "80", "12 57519"},
        CompositeOrderCase{"partner_date_second", "-", "5", "75", "1", " 1", "80", "1 18019"},
        CompositeOrderCase{"person_month", "$1", "a", "b", "$1", "c", "d", "a"},
        CompositeOrderCase{"partner_month", "$", "1", "b", "$1", "c", "d", "c"},
        CompositeOrderCase{"person_day", "x", "1", "b", " ", "3", "4", "x"},
        CompositeOrderCase{"partner_day", "$1", "1", "b", "$", "3", "c", "$"},
        CompositeOrderCase{"person_year", "$1", "1", "b", "$2", "3", "c", "b"},
        CompositeOrderCase{"partner_year", "$1", "1", "2", "$2", "3", "c", "c"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
