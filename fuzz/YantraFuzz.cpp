// Fuzzes the yantra arithmetic against a second, plainly written model of the
// program's rules kept here, and against the magic sums of the square.
//
// Input layout: two header bytes (person, partner), each giving the lengths of
// day, month and year as h % 3, h / 3 % 3 and h / 9 % 5; then the person's day,
// month and year bytes, the partner's, and the rest is one free text. Missing
// bytes shorten the fields.

#include "MagicGroups.h"
#include "Yantra.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using namespace amuletta;

namespace {

// Ends the process through abort, which libFuzzer treats as a crash, so the input that caused the
// mismatch is kept. Being noreturn, it lets the callers go on as if the checked condition held.
[[noreturn]] void mismatch(const char *what, std::string_view detail)
{
    // The precision carries the length because a string_view need not end in a NUL. Printing still
    // stops at a NUL inside the text.
    std::fprintf(stderr, "mismatch: %s [%.*s]\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

// A failed check aborts instead of throwing, so the catch blocks around the calls below can never
// swallow it, and a pointer or optional may be dereferenced right after the check that proves it
// filled.
void check(bool ok, const char *what, std::string_view detail = {})
{
    if (!ok)
        mismatch(what, detail);
}

// --- The model -------------------------------------------------------------

constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";
constexpr std::string_view DecimalDigits = "0123456789";

// Validates by character classes, then lets from_chars read the significant
// digits; the core instead accumulates digit by digit.
std::optional<int32_t> modelNumber(std::string_view text)
{
    // Only spaces are skipped, not tabs. A text of nothing but spaces becomes an empty view and is
    // refused further down as having no digits.
    const std::size_t start = text.find_first_not_of(' ');
    std::string_view s = start == std::string_view::npos ? std::string_view{} : text.substr(start);

    // The prefix must come straight after the blanks. In "-$5" the sign sends the text to the
    // decimal branch, where the '$' is refused.
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (!s.starts_with(prefix))
            continue;
        const std::string_view digits = s.substr(prefix.size());
        if (digits.empty() || digits.find_first_not_of(HexDigits) != std::string_view::npos)
            return std::nullopt;
        // Leading zeros are dropped so that the length limit counts significant digits only:
        // "$0000000001" is 1 although it has ten digits. A run of zeros alone has no significant
        // digit left and is answered here.
        const std::size_t first = digits.find_first_not_of('0');
        if (first == std::string_view::npos)
            return 0;
        const std::string_view significant = digits.substr(first);
        // Eight hexadecimal digits fill 32 bits exactly, so from_chars cannot overflow below.
        if (significant.size() > 8)
            return std::nullopt;
        uint32_t pattern = 0;
        std::from_chars(significant.data(), significant.data() + significant.size(), pattern, 16);
        // The digits are a bit pattern, not a magnitude: "$7FFFFFFF" is 2147483647, while
        // "$FFFFFFFF" is -1.
        return std::bit_cast<int32_t>(pattern);
    }

    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // This refuses an empty text, a sign on its own, a second sign, and blanks after the sign or
    // after the digits.
    if (s.empty() || s.find_first_not_of(DecimalDigits) != std::string_view::npos)
        return std::nullopt;
    const std::size_t first = s.find_first_not_of('0');
    if (first == std::string_view::npos)
        return 0;
    const std::string_view significant = s.substr(first);
    // INT32_MAX has ten digits, so a longer number is out of range anyway, and ten digits always
    // fit the 64-bit magnitude.
    if (significant.size() > 10)
        return std::nullopt;
    int64_t magnitude = 0;
    std::from_chars(significant.data(), significant.data() + significant.size(), magnitude);
    const int64_t value = negative ? -magnitude : magnitude;
    // The range is tested after the sign is applied, since the two ends differ: "-2147483648" is
    // accepted and "2147483648" is not.
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Collects the digits from the lowest up and returns them reversed: -120 is gathered as "021-" and
// comes out as "-120".
std::string modelText(int32_t number)
{
    // Widened before negating, because -INT32_MIN does not fit 32 bits.
    int64_t magnitude = number < 0 ? -int64_t{number} : int64_t{number};
    std::string reversed;
    // The body runs once even for zero, which gives "0" and not an empty text.
    do {
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        reversed += '-';
    return {reversed.rbegin(), reversed.rend()};
}

// Values up to 9, zero and negative ones included, stay as they are. Above that the result is the
// repeated digit sum, found through the remainder by 9: 1994 gives 5, and 18 gives 9 where the
// plain remainder would be 0.
int32_t modelNineReduce(int32_t n)
{
    if (n <= 9)
        return n;
    return n % 9 == 0 ? 9 : n % 9;
}

// Together with bits this gives 32-bit sums that wrap around. Signed overflow is undefined in C++,
// so sums are made on unsigned values and turned back here: 2147483647 plus 1 becomes -2147483648.
int32_t wrapped(uint32_t value)
{
    return std::bit_cast<int32_t>(value);
}

uint32_t bits(int32_t value)
{
    return std::bit_cast<uint32_t>(value);
}

// Boxes 1 to 16; boxes 5 to 16 as (base row entry, multiple of the step).
using Square = std::array<int32_t, 16>;
// The enumerators index the base arrays directly, so their order must stay month, day, year, root,
// the order of boxes 1 to 4.
enum BaseEntry { Month, Day, Year, Root };
// Each run of four entries, boxes 5 to 8, 9 to 12 and 13 to 16, uses every base entry once with
// multiples that cancel out, such as -2, 2, -2 and 2. That is why those rows add up to the same
// sum as boxes 1 to 4, and an edit to one entry must keep this balance.
constexpr std::array<std::pair<BaseEntry, int>, 12> FilledBoxes{{{Year, -2},
                                                                 {Root, 2},
                                                                 {Month, -2},
                                                                 {Day, 2},
                                                                 {Root, 1},
                                                                 {Year, 1},
                                                                 {Day, -1},
                                                                 {Month, -1},
                                                                 {Day, 1},
                                                                 {Month, -3},
                                                                 {Root, 3},
                                                                 {Year, -1}}};

// Base 7, 15, 94, 9 with step 1 gives boxes 5 to 8 as 94 - 2 = 92, 9 + 2 = 11, 7 - 2 = 5 and 15 +
// 2 = 17. They add up to 125, as the base row does.
Square modelSquare(const std::array<int32_t, 4> &base, int step)
{
    Square square{base[0], base[1], base[2], base[3]};
    for (std::size_t i = 0; i < FilledBoxes.size(); ++i) {
        const auto [entry, multiple] = FilledBoxes[i];
        // A negative offset turns into its unsigned pattern, and adding that subtracts modulo
        // 2^32.
        square[i + 4] = wrapped(bits(base[entry]) + bits(multiple * step));
    }
    return square;
}

// The sum wraps before it is reduced, so a base row that overflows into a negative number is
// returned unreduced. For 7, 15, 94, 9 the sum 125 reduces to 8.
int32_t modelAdded(const std::array<int32_t, 4> &base)
{
    return modelNineReduce(wrapped(bits(base[0]) + bits(base[1]) + bits(base[2]) + bits(base[3])));
}

// Either the square's texts or the text the conversion error names.
struct ModelYantra {
    // Texts and not numbers, because a personal square shows its first three boxes as typed: a
    // month "07" must not become "7".
    std::array<std::string, 16> boxes;
    std::string added;
    int32_t dateRoot = 0;
    std::string joined;
};
using Outcome = std::variant<ModelYantra, std::string>;

// The fields exactly as cut from the input: they may be empty or hold any bytes.
struct Date {
    std::string day, month, year;
};

// Signs and blanks count against it, so "+199" and " 199" are not four digits although both
// convert to a number.
bool isFourDigits(const std::string &year)
{
    return year.size() == 4 && year.find_first_not_of(DecimalDigits) == std::string::npos;
}

// The year as the square shows it: the last two of four digits, else as typed.
std::string modelYearInCentury(const Date &date)
{
    return isFourDigits(date.year) ? date.year.substr(2) : date.year;
}

// The century goes last and nothing is padded: 1, 2, 2005 joins to "1" + "2" + "05" + "20",
// "120520". A year in any other form gets "19", so 15, 7, 94 and 15, 7, 1994 both give "1579419".
std::string modelJoined(const Date &date)
{
    const std::string century = isFourDigits(date.year) ? date.year.substr(0, 2) : "19";
    return date.day + date.month + modelYearInCentury(date) + century;
}

// The first field that does not make a real date, judged by the standard
// calendar; or the text whose conversion fails first.
using DateOutcome = std::variant<std::optional<DateField>, std::string>;

// 29/2 shows how the year matters: with "00", read as 1900, the day is at fault; with "2000" the
// date is real; with an empty year the day passes and the year is at fault.
DateOutcome modelInvalidField(const Date &date)
{
    // A piece with anything but decimal digits after its leading blanks is
    // its field's fault, never converted; plain digits beyond 32 bits fail
    // to convert, the day's before the month's.
    const auto plain = [](std::string_view text) {
        // Stricter than modelNumber: "+5" and "$5" convert to numbers but are not plain, and
        // neither is an empty or blank text.
        const std::size_t start = text.find_first_not_of(' ');
        return start != std::string_view::npos &&
               text.substr(start).find_first_not_of("0123456789") == std::string_view::npos;
    };
    const bool dayPlain = plain(date.day), monthPlain = plain(date.month);
    if (dayPlain && !modelNumber(date.day))
        return date.day;
    if (monthPlain && !modelNumber(date.month))
        return date.month;
    // A three-character year is at fault whatever it holds. An empty one has the right shape but
    // fails the plain test below.
    const bool yearShape = date.year.size() <= 2 || isFourDigits(date.year);
    const std::string yearText = modelYearInCentury(date);
    // Zero stands for a part that is not plain and then fails the range tests. The dereference
    // holds because a plain text that does not convert has already returned.
    const int64_t day = dayPlain ? *modelNumber(date.day) : 0;
    const int64_t month = monthPlain ? *modelNumber(date.month) : 0;
    std::optional<int> year;
    if (!plain(date.year) || !yearShape)
        year = std::nullopt;
    else if (isFourDigits(date.year))
        year = std::stoi(date.year);
    else if (*modelNumber(yearText) >= 0 && *modelNumber(yearText) <= 99)
        year = 1900 + *modelNumber(yearText);

    using namespace std::chrono;
    // Worked out before the day, whose test depends on it: with an unusable month the day need
    // only lie within 1 to 31. So 32/13 blames the day and 31/13 the month.
    const bool monthValid = month >= 1 && month <= 12;
    // With no year to go by, February may have its 29th.
    const int calendarYear = year.value_or(2000);
    // The range tests come first, so the casts to unsigned and the calendar types only ever see
    // small positive values.
    const bool dayValid =
        dayPlain && day >= 1 && day <= 31 &&
        (!monthValid || year_month_day{std::chrono::year{calendarYear},
                                       std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}
                            .ok());
    if (!dayValid)
        return DateField::Day;
    if (!monthValid)
        return DateField::Month;
    if (!year)
        return DateField::Year;
    // The empty optional means a real date. It has to be told apart from the string alternative,
    // which means a conversion error.
    return std::optional<DateField>{};
}

// Converts the texts in the order given; the first failure is the outcome.
template <std::size_t N>
std::optional<std::string> firstInvalid(const std::array<std::string_view, N> &texts)
{
    // The text is returned as a copy, because the views can point at locals of the calling model
    // function.
    for (const std::string_view text : texts)
        if (!modelNumber(text))
            return std::string(text);
    return std::nullopt;
}

// The joined date is converted first, so a stray letter in the day is reported with the whole
// joined text. With day "5", an empty month and year "94" the joined "59419" converts, and the
// error names the empty month instead.
Outcome modelPersonal(const Date &date)
{
    const std::string joined = modelJoined(date);
    const std::string year = modelYearInCentury(date);
    if (const auto bad = firstInvalid<4>({joined, year, date.month, date.day}))
        return *bad;
    const int32_t root = modelNineReduce(*modelNumber(joined));
    // The texts were all converted once above, so these dereferences cannot meet an empty
    // optional.
    const std::array<int32_t, 4> base{*modelNumber(date.month), *modelNumber(date.day),
                                      *modelNumber(year), root};
    const Square square = modelSquare(base, 1);
    ModelYantra yantra;
    yantra.boxes[0] = date.month;
    yantra.boxes[1] = date.day;
    yantra.boxes[2] = year;
    // Starts at box 4, the root, which nobody typed; from there on the boxes show numbers.
    for (std::size_t i = 3; i < 16; ++i)
        yantra.boxes[i] = modelText(square[i]);
    yantra.added = modelText(modelAdded(base));
    yantra.dateRoot = root;
    yantra.joined = joined;
    return yantra;
}

// The composite is built box by box as the sum of both personal squares.
Outcome modelComposite(const Date &person, const Date &partner)
{
    // The order of conversion alternates between person and partner, and it decides which of
    // several bad texts the error must name.
    const std::string joined1 = modelJoined(person), joined2 = modelJoined(partner);
    const std::string year1 = modelYearInCentury(person), year2 = modelYearInCentury(partner);
    if (const auto bad = firstInvalid<8>(
            {joined1, joined2, person.month, partner.month, person.day, partner.day, year1, year2}))
        return *bad;
    const auto personal = [](const Date &date, int32_t root) {
        return modelSquare({*modelNumber(date.month), *modelNumber(date.day),
                            *modelNumber(modelYearInCentury(date)), root},
                           1);
    };
    const int32_t root1 = modelNineReduce(*modelNumber(joined1));
    const int32_t root2 = modelNineReduce(*modelNumber(joined2));
    // Adding two squares of step 1 doubles each offset: box 5 becomes (year1 - 2) + (year2 - 2).
    // Box 4 is the plain sum of both roots, so 9 and 5 give 14, not reduced again.
    const Square a = personal(person, root1), b = personal(partner, root2);
    ModelYantra yantra;
    // Unlike in a personal square, the first three boxes are sums too, so no typed text survives
    // here.
    for (std::size_t i = 0; i < 16; ++i)
        yantra.boxes[i] = modelText(wrapped(bits(a[i]) + bits(b[i])));
    yantra.added =
        modelText(modelAdded({wrapped(bits(a[0]) + bits(b[0])), wrapped(bits(a[1]) + bits(b[1])),
                              wrapped(bits(a[2]) + bits(b[2])), wrapped(bits(a[3]) + bits(b[3]))}));
    // The root and joined date expected from a composite are the partner's, not a combination of
    // both.
    yantra.dateRoot = root2;
    yantra.joined = joined2;
    return yantra;
}

// --- Comparing the core with the model --------------------------------------

std::string expectedMessage(std::string_view text)
{
    return std::string("'").append(text).append("' is not a valid integer value");
}

// what() is a C string, so it ends at the first NUL of the text.
void checkError(const ConversionError &error, std::string_view text)
{
    // text() is compared over its full length, including what follows a NUL, while the message can
    // only be compared up to it.
    check(error.text() == text, "error text", text);
    check(std::strcmp(error.what(), expectedMessage(text).c_str()) == 0, "error message", text);
}

// Whichever way the conversion goes, the model must agree: a value needs an equal model value, and
// an exception needs a model refusal. The number's text is compared with modelText and not with
// the input, since "+07" rightly prints as "7".
void checkNumber(std::string_view text)
{
    const std::optional<int32_t> expected = modelNumber(text);
    try {
        const int32_t value = TextToNumber(text);
        check(expected.has_value(), "accepted an invalid text", text);
        check(value == *expected, "converted value", text);
        check(NumberToText(value) == modelText(value), "number to text", text);
        check(NineReduce(value) == modelNineReduce(value), "nine-reduction", text);
    } catch (const ConversionError &error) {
        check(!expected.has_value(), "rejected a valid text", text);
        checkError(error, text);
    }
}

// The joining itself is compared outside the try block, so the conversion error expected here can
// only come from DateRoot.
void checkDateRoot(const Date &date)
{
    const std::string joined = modelJoined(date);
    check(JoinedDate({date.day, date.month, date.year}) == joined, "joined date", joined);
    const std::optional<int32_t> number = modelNumber(joined);
    try {
        const int32_t root = DateRoot({date.day, date.month, date.year});
        check(number.has_value() && root == modelNineReduce(*number), "date root", joined);
    } catch (const ConversionError &error) {
        check(!number.has_value(), "rejected a valid date", joined);
        checkError(error, joined);
    }
}

// The square is checked twice: box by box against the model, and by its sums, which would also
// show a mistake in the model's own table.
void checkSquare(const std::array<int32_t, 4> &base)
{
    for (const Step step : {Step::Personal, Step::Composite}) {
        const auto filled = FillBoxes({base[0], base[1], base[2], base[3]}, step);
        Square square{base[0], base[1], base[2], base[3]};
        std::copy(filled.begin(), filled.end(), square.begin() + 4);
        check(square == modelSquare(base, static_cast<int>(step)), "filled boxes");
        // Both sides are summed modulo 2^32, so the groups must still agree when the base row
        // overflows.
        const uint32_t magic = bits(base[0]) + bits(base[1]) + bits(base[2]) + bits(base[3]);
        for (const auto &group : MagicGroups) {
            uint32_t sum = 0;
            // The groups name boxes from 1, the array counts from 0.
            for (const int box : group)
                sum += bits(square[static_cast<std::size_t>(box - 1)]);
            check(sum == magic, "magic sum");
        }
    }
    check(AddedValue({base[0], base[1], base[2], base[3]}) == modelAdded(base), "added value");
}

// Takes a callable and not a finished yantra, so that the construction runs inside the try block
// and its conversion error can be compared.
void checkYantra(const Outcome &expected, const auto &build, std::string_view what)
{
    try {
        const Yantra yantra = build();
        const auto *model = std::get_if<ModelYantra>(&expected);
        check(model != nullptr, "built from invalid texts", what);
        check(yantra.square.boxes == model->boxes, "square boxes", what);
        check(yantra.square.added == model->added, "added", what);
        check(yantra.dateRoot == model->dateRoot, "yantra date root", what);
        check(yantra.joinedDate == model->joined, "yantra joined date", what);
    } catch (const ConversionError &error) {
        const auto *named = std::get_if<std::string>(&expected);
        check(named != nullptr, "rejected valid texts", what);
        checkError(error, *named);
    }
}

void checkRealDate(const Date &date)
{
    const DateOutcome expected = modelInvalidField(date);
    const std::string what = date.day + "/" + date.month + "/" + date.year;
    check(IsYearText(date.year) == (date.year.size() <= 2 || isFourDigits(date.year)), "year shape",
          what);
    try {
        const std::optional<DateField> field = InvalidDateField({date.day, date.month, date.year});
        const auto *model = std::get_if<std::optional<DateField>>(&expected);
        // When the model holds a text, the core must throw; returning any judgement, even that the
        // date is real, is a mismatch.
        check(model != nullptr, "judged a date whose texts do not convert", what);
        check(field == *model, "invalid date field", what);
    } catch (const ConversionError &error) {
        const auto *named = std::get_if<std::string>(&expected);
        check(named != nullptr, "date check rejected valid texts", what);
        checkError(error, *named);
    }
}

// Box texts in the order box 1 to box 4; the core converts box 3, 4, 1, 2.
void checkRefill(const std::array<std::string_view, 4> &texts, Step step)
{
    const auto bad = firstInvalid<4>({texts[2], texts[3], texts[0], texts[1]});
    try {
        const SquareTexts square = RefillSquare({texts[0], texts[1], texts[2], texts[3]}, step);
        check(!bad.has_value(), "refilled from invalid texts", texts[0]);
        const std::array<int32_t, 4> base{*modelNumber(texts[0]), *modelNumber(texts[1]),
                                          *modelNumber(texts[2]), *modelNumber(texts[3])};
        const Square model = modelSquare(base, static_cast<int>(step));
        // All four first boxes must come back as given, box 4 included, whereas a personal yantra
        // writes box 4 from the number.
        for (std::size_t i = 0; i < 4; ++i)
            check(square.boxes[i] == texts[i], "refill keeps first boxes", texts[i]);
        for (std::size_t i = 4; i < 16; ++i)
            check(square.boxes[i] == modelText(model[i]), "refilled box", square.boxes[i]);
        check(square.added == modelText(modelAdded(base)), "refilled added", square.added);
    } catch (const ConversionError &error) {
        check(bad.has_value(), "refill rejected valid texts", texts[0]);
        checkError(error, *bad);
    }
}

// Reads the fields from the front of the input as the header lengths say.
struct Reader {
    // Borrowed from the fuzzer and valid for one run only. The pointer and the size move together,
    // so size is always what is left.
    const uint8_t *data;
    std::size_t size;

    std::string take(std::size_t count)
    {
        // Clamped to what is left, so a short input gives shorter or empty fields and never a read
        // past the end.
        count = std::min(count, size);
        std::string text(reinterpret_cast<const char *>(data), count);
        data += count;
        size -= count;
        return text;
    }
    uint8_t header()
    {
        // A missing header counts as zero, which makes all three fields of its date empty.
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};

// Header 44 gives 44 % 3 = 2, 14 % 3 = 2 and 4 % 5 = 4, a full date of two, two and four bytes.
// The calls must stay separate statements in this order, since each one moves the reader on.
Date readDate(Reader &reader, uint8_t header)
{
    Date date;
    date.day = reader.take(header % 3u);
    date.month = reader.take(header / 3u % 3u);
    date.year = reader.take(header / 9u % 5u);
    return date;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    Reader reader{data, size};
    // Both headers come off before any field, as the input layout has them side by side.
    const uint8_t personHeader = reader.header();
    const uint8_t partnerHeader = reader.header();
    const Date person = readDate(reader, personHeader);
    const Date partner = readDate(reader, partnerHeader);
    const std::string free = reader.take(reader.size);

    checkNumber(free);
    for (const std::string_view piece :
         {person.day, person.month, person.year, partner.day, partner.month, partner.year})
        checkNumber(piece);
    checkDateRoot(person);
    checkDateRoot(partner);
    checkRealDate(person);
    checkRealDate(partner);

    // A base row from whatever the texts hold, so wrapping sums get exercised
    // through the free text ("$7FFFFFFF", "-2147483648").
    const int32_t fallback = modelNumber(free).value_or(static_cast<int32_t>(size));
    // The fourth entry is the joined number itself and not its reduced root, which brings larger
    // values into the sums.
    const std::array<int32_t, 4> base{modelNumber(person.month).value_or(fallback),
                                      modelNumber(person.day).value_or(fallback),
                                      modelNumber(person.year).value_or(fallback),
                                      modelNumber(modelJoined(person)).value_or(fallback)};
    checkSquare(base);
    // Using the fallback twice makes overflow easy to reach: with "$7FFFFFFF" as the free text the
    // two copies alone wrap to -2.
    checkSquare({fallback, base[0], fallback, base[3]});

    // The free text serves as box 4, so longer and odder texts reach the refill than a date field
    // can hold.
    checkRefill({person.month, person.day, person.year, free}, Step::Personal);
    checkRefill({partner.month, partner.day, partner.year, free}, Step::Composite);

    const std::string what = person.day + "/" + person.month + "/" + person.year + " with " +
                             partner.day + "/" + partner.month + "/" + partner.year;
    checkYantra(
        modelPersonal(person),
        [&] {
            return PersonalYantra({person.day, person.month, person.year});
        },
        what);
    checkYantra(
        modelComposite(person, partner),
        [&] {
            return CompositeYantra({person.day, person.month, person.year},
                                   {partner.day, partner.month, partner.year});
        },
        what);
    return 0;
}
