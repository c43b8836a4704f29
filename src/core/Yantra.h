#pragma once

// The yantra arithmetic. A yantra is a four-by-four square whose rows, columns,
// diagonals, quadrants, centre block and corners all add up to one sum. It is
// built from a base row (month, day, two-digit year, date root) and an offset
// step: one for one person, two for a couple. A year typed with four digits gives
// its last two to the square and its first two, the century, to the date
// root. The windows hand in the texts of their boxes exactly as typed;
// everything here converts them, computes, checks that a date exists, and hands
// back number texts, so a window only copies results into its controls.
// Nothing here knows about Qt.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace amuletta {

// Raised for a text that is not a number; what() is the message the user sees.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
    const std::string &text() const { return m_text; }

private:
    std::string m_text;
};

// The offset between the numbers of a square: 1 for one person, 2 for a couple.
enum class Step : int { Personal = 1, Composite = 2 };

// Boxes 1 to 4 of a square as numbers: the month, the day, the year in its
// century and the date root.
struct BaseRow {
    int32_t month = 0;
    int32_t day = 0;
    int32_t year = 0;
    int32_t root = 0;
};

// The same four boxes as typed, before they are converted.
struct BaseRowTexts {
    std::string_view month;
    std::string_view day;
    std::string_view year;
    std::string_view root;
};

// One person's birth date as typed into the day, month and year boxes.
struct BirthDate {
    std::string_view day;
    std::string_view month;
    std::string_view year;
};

// Leading blanks, then an optional sign and decimal digits, or one of the
// prefixes $ x X 0x 0X and up to eight significant hexadecimal digits read as a
// 32-bit two's complement pattern. Nothing may follow the digits.
int32_t TextToNumber(std::string_view text);
std::string NumberToText(int32_t number);

// Subtracts 9 while the value is above 9; 9 or less comes back unchanged.
int32_t NineReduce(int32_t number);

// A year as typed, split into the two digits the square shows and the century
// the date root counts. Exactly four decimal digits are a century and a year in
// it ("2005" is "05" in "20"); any other text is a year of the 1900s, kept whole.
struct YearParts {
    std::string_view inCentury;
    std::string_view century;
};
YearParts SplitYear(std::string_view year);

// One or two characters, or four decimal digits: the shapes a year may have.
bool IsYearText(std::string_view year);

// The texts of a date joined as the date root reads them: day, month, the year
// in its century and the century ("19" unless the year names another).
std::string JoinedDate(const BirthDate &date);
int32_t DateRoot(const BirthDate &date);

// Boxes 5 to 16 from the base row. Sums wrap around in 32 bits.
std::array<int32_t, 12> FillBoxes(const BaseRow &base, Step step);
// The sum of the base row, nine-reduced.
int32_t AddedValue(const BaseRow &base);

// A whole square as the windows show it: box 1 to box 16 and "Added".
struct SquareTexts {
    std::array<std::string, 16> boxes;
    std::string added;
};

// Keeps the texts of boxes 1 to 4 and fills the rest. The boxes are converted
// in the order box 3, box 4, box 1, box 2, so a bad text is named in that order.
SquareTexts RefillSquare(const BaseRowTexts &base, Step step);

struct Yantra {
    SquareTexts square;
    int32_t dateRoot = 0;
    std::string joinedDate;
};

// A field of a birth date, in the order they are checked.
enum class DateField { Day, Month, Year };

// The first field of a birth date that does not name a real day: each piece
// must be plain decimal digits after any leading blanks (no sign, no
// hexadecimal), the day must lie in its month (29 February only in a leap
// year; a one- or two-character year is 19yy), the month between 1 and 12,
// the year must be 0 to 99 or four digits. A piece of digits beyond 32 bits
// throws ConversionError; the yantras below convert every piece first, in
// their own order.
std::optional<DateField> InvalidDateField(const BirthDate &date);

// The personal yantra: boxes 1 to 3 are the month, day and year in its century
// as typed, box 4 the date root. Converts the joined date first, then year,
// month and day.
Yantra PersonalYantra(const BirthDate &person);

// The composite yantra of two people: the sum of their personal yantras, built
// with offset step 2; box 3 adds the years in their centuries. dateRoot and
// joinedDate are the partner's. Converts the person's date, then the partner's
// joined date, then month, partner's month, day, partner's day, year, partner's
// year.
Yantra CompositeYantra(const BirthDate &person, const BirthDate &partner);

} // namespace amuletta
