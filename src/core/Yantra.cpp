/*
 * Turns the texts of a birth date into the texts of a sixteen-box square. The date is joined into
 * one string, converted and nine-reduced to a root; month, day, year and root form the base row,
 * and the other twelve boxes are offsets from it. The personal and the composite square differ in
 * how they make that row and in the step, and both finish in the same refill. Whether the date
 * exists is a separate question that neither of them asks. No state is kept, and the order of the
 * conversions decides which text an error names.
 */
#include "Yantra.h"

#include <algorithm>
#include <limits>

namespace amuletta {

namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Compared by hand rather than with isdigit, which depends on the locale and is undefined for
// negative char values.
bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Two's complement wrap, as the 32-bit boxes have always behaved.
int32_t wrap(int64_t value)
{
    // Going through unsigned types drops the upper bits: 2147483648 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// The number of characters to skip, 0 meaning decimal. A sign hides the prefix, so "-0x10" is read
// as decimal and refused at the x.
std::size_t hexPrefixLength(std::string_view rest)
{
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return 2;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return 1;
    return 0;
}

} // namespace

namespace {

std::string conversionMessage(std::string_view text)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on chained operator+.
    std::string message;
    // The fixed words and quotes take 31 characters, so one allocation is enough.
    message.reserve(text.size() + 32);
    message.append("'").append(text).append("' is not a valid integer value");
    return message;
}

} // namespace

// The text is copied because the view may point into a temporary, such as a joined date, that is
// gone when the error is caught.
ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(conversionMessage(text)), m_text(text)
{
}

int32_t TextToNumber(std::string_view text)
{
    // For an empty or all-blank text the search gives npos; min() turns that into the size, so the
    // rest is empty and is refused below instead of substr throwing out_of_range.
    std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));

    if (const std::size_t prefix = hexPrefixLength(rest)) {
        const std::string_view digits = rest.substr(prefix);
        if (digits.empty())
            throw ConversionError(text);
        uint32_t value = 0;
        int significant = 0;
        for (const char c : digits) {
            const int digit = hexDigitValue(c);
            if (digit < 0)
                throw ConversionError(text);
            // Leading zeros are not counted: "$00000000FF" is 255, while a ninth digit after the
            // first non-zero one is refused.
            if (value != 0 || digit != 0)
                ++significant;
            if (significant > 8)
                throw ConversionError(text);
            value = value << 4 | static_cast<uint32_t>(digit);
        }
        // The bits are kept as they are, so "$FFFFFFFF" is -1.
        return static_cast<int32_t>(value);
    }

    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty())
        throw ConversionError(text);
    // The negative side reaches one further: "-2147483648" is accepted and "2147483648" is not.
    // The magnitude is held positive in 64 bits, where both limits fit.
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                   : int64_t{std::numeric_limits<int32_t>::max()};
    int64_t magnitude = 0;
    for (const char c : rest) {
        if (!isDecimalDigit(c))
            throw ConversionError(text);
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (magnitude > limit)
            throw ConversionError(text);
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::string NumberToText(int32_t number)
{
    return std::to_string(number);
}

// One step in place of repeated subtraction: 18 gives 1 + 17 % 9 = 9, and 19 gives 1. Zero and
// negative numbers come back as they are.
int32_t NineReduce(int32_t number)
{
    return number > 9 ? 1 + (number - 1) % 9 : number;
}

namespace {

bool isFourDigitYear(std::string_view year)
{
    return year.size() == 4 && std::all_of(year.begin(), year.end(), isDecimalDigit);
}

} // namespace

// Both parts are views, the first into the caller's text, which must outlive them. "1985" and "85"
// both give "85" and "19".
YearParts SplitYear(std::string_view year)
{
    if (isFourDigitYear(year))
        return {year.substr(2), year.substr(0, 2)};
    return {year, "19"};
}

bool IsYearText(std::string_view year)
{
    // Only the shape is tested: an empty text and two letters pass, and the conversion or the date
    // check must refuse them.
    return year.size() <= 2 || isFourDigitYear(year);
}

// Nothing is trimmed or padded: day "1" with month "12" joins like day "11" with month "2", and a
// blank before the month lands inside the text, where the conversion refuses it. The century comes
// last: 10, 05, 1985 give "10058519".
std::string JoinedDate(const BirthDate &date)
{
    const YearParts parts = SplitYear(date.year);
    std::string joined;
    joined.reserve(date.day.size() + date.month.size() + parts.inCentury.size() +
                   parts.century.size());
    joined.append(date.day).append(date.month).append(parts.inCentury).append(parts.century);
    return joined;
}

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// February counts 29 days when the year is unknown, so that only the year is
// named for 29/2 of a year that is not one.
int daysInMonth(int month, std::optional<int> year)
{
    constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && (!year || isLeapYear(*year)))
        return 29;
    // The month must be 1 to 12, or this reads outside the table; InvalidDateField tests it before
    // calling.
    return Days[static_cast<std::size_t>(month - 1)];
}

// Leading blanks, then one or more decimal digits and nothing else: no sign,
// no hexadecimal prefix. A date is written in plain numbers.
bool isPlainNumber(std::string_view text)
{
    const std::string_view digits = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), isDecimalDigit);
}

// The year in full, or nothing when the text is no year: "85" is 1985, "2005" is 2005.
std::optional<int> fullYear(std::string_view year)
{
    if (!isPlainNumber(year) || !IsYearText(year))
        return std::nullopt;
    const YearParts parts = SplitYear(year);
    const int32_t inCentury = TextToNumber(parts.inCentury);
    if (inCentury < 0 || inCentury > 99)
        return std::nullopt;
    // Both characters are digits: the century is either "19" or the front of a year already found
    // to be four digits.
    const int century = (parts.century[0] - '0') * 10 + (parts.century[1] - '0');
    return century * 100 + inCentury;
}

} // namespace

std::optional<DateField> InvalidDateField(const BirthDate &date)
{
    const bool dayPlain = isPlainNumber(date.day);
    const bool monthPlain = isPlainNumber(date.month);
    // A piece that is not plain becomes 0 and fails its range test below. All pieces are converted
    // before any verdict, so a month too long for 32 bits throws even when the day is wrong too.
    const int32_t day = dayPlain ? TextToNumber(date.day) : 0;
    const int32_t month = monthPlain ? TextToNumber(date.month) : 0;
    const std::optional<int> year = fullYear(date.year);
    const bool monthValid = month >= 1 && month <= 12;
    // A bad month allows 31 days, so that 31/13 is blamed on the month, while 31/4 is blamed on
    // the day.
    const int lastDay = monthValid ? daysInMonth(month, year) : 31;
    if (!dayPlain || day < 1 || day > lastDay)
        return DateField::Day;
    if (!monthValid)
        return DateField::Month;
    if (!year)
        return DateField::Year;
    return std::nullopt;
}

int32_t DateRoot(const BirthDate &date)
{
    return NineReduce(TextToNumber(JoinedDate(date)));
}

// In each row the offsets cancel, so it adds up to the base row. With month 5, day 10, year 85,
// root 2 and step 1 the rows are 83 4 3 12, then 3 86 9 4, then 11 2 5 84, each making 102 like
// the first.
std::array<int32_t, 12> FillBoxes(const BaseRow &base, Step step)
{
    // Widened to 64 bits so that no offset can overflow before wrap() cuts the result.
    const int64_t m = base.month, d = base.day, y = base.year, r = base.root;
    const int64_t k = static_cast<int>(step);
    return {wrap(y - 2 * k), wrap(r + 2 * k), wrap(m - 2 * k), wrap(d + 2 * k),
            wrap(r + k),     wrap(y + k),     wrap(d - k),     wrap(m - k),
            wrap(d + k),     wrap(m - 3 * k), wrap(r + 3 * k), wrap(y - k)};
}

int32_t AddedValue(const BaseRow &base)
{
    // The first operand makes the whole sum 64-bit. The row 5, 10, 85, 2 gives 102, reduced to 3.
    return NineReduce(wrap(int64_t{base.month} + base.day + base.year + base.root));
}

SquareTexts RefillSquare(const BaseRowTexts &base, Step step)
{
    BaseRow numbers;
    numbers.year = TextToNumber(base.year);
    numbers.root = TextToNumber(base.root);
    numbers.month = TextToNumber(base.month);
    numbers.day = TextToNumber(base.day);

    SquareTexts square;
    // The base texts are kept as given, so a typed "05" stays "05" though the other boxes are
    // computed from 5.
    square.boxes[0] = base.month;
    square.boxes[1] = base.day;
    square.boxes[2] = base.year;
    square.boxes[3] = base.root;
    const auto rest = FillBoxes(numbers, step);
    for (std::size_t i = 0; i < rest.size(); ++i)
        square.boxes[i + 4] = NumberToText(rest[i]);
    square.added = NumberToText(AddedValue(numbers));
    return square;
}

Yantra PersonalYantra(const BirthDate &person)
{
    Yantra yantra;
    yantra.joinedDate = JoinedDate(person);
    // The whole date converts before its pieces, so a bad day is reported with the complete joined
    // text.
    yantra.dateRoot = NineReduce(TextToNumber(yantra.joinedDate));
    const std::string root = NumberToText(yantra.dateRoot);
    yantra.square = RefillSquare({person.month, person.day, SplitYear(person.year).inCentury, root},
                                 Step::Personal);
    return yantra;
}

Yantra CompositeYantra(const BirthDate &person, const BirthDate &partner)
{
    const int32_t personRoot = DateRoot(person);

    Yantra yantra;
    yantra.joinedDate = JoinedDate(partner);
    yantra.dateRoot = NineReduce(TextToNumber(yantra.joinedDate));

    // Each sum converts the person's piece before the partner's.
    const auto sum = [](std::string_view own, std::string_view partners) {
        // A statement of its own, because C++ leaves the order of the operands of + open and the
        // first bad text must be the person's.
        const int64_t first = TextToNumber(own);
        return NumberToText(wrap(first + TextToNumber(partners)));
    };
    // The sum is not reduced again: roots 7 and 8 put 15 in box 4. In the same way the years 85
    // and 90 put 175 in box 3.
    const std::string root = NumberToText(wrap(int64_t{personRoot} + yantra.dateRoot));
    const std::string month = sum(person.month, partner.month);
    const std::string day = sum(person.day, partner.day);
    const std::string year =
        sum(SplitYear(person.year).inCentury, SplitYear(partner.year).inCentury);
    // Step 2 makes each computed box the sum of the two personal ones: box 5 is (y1 - 2) + (y2 -
    // 2), the summed year less 4.
    yantra.square = RefillSquare({month, day, year, root}, Step::Composite);
    return yantra;
}

} // namespace amuletta
