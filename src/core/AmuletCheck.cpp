/*
 * Takes the typed inputs through the checks in a fixed order and stops at the first failure,
 * leaving in the result the last square that passed. The person comes first, then the partner in
 * composite mode, then box 4; both dates go through one template that is handed the step building
 * the square. A text that does not convert arrives as an exception from the arithmetic and becomes
 * a problem code at the outermost call.
 */
#include "AmuletCheck.h"

#include <initializer_list>
#include <utility>

namespace amuletta {

namespace {

// Only a reference is held, so a Required must not outlive the inputs it was made from.
struct Required {
    const std::string &text;
    InputProblem problem;
};

// The order of the list decides: with name and day both empty the name is reported. A text of one
// blank is not empty and passes on to the conversion.
std::optional<InputProblem> firstEmpty(std::initializer_list<Required> inputs)
{
    for (const Required &input : inputs)
        if (input.text.empty())
            return input.problem;
    return std::nullopt;
}

struct DateProblems {
    InputProblem day, month, year;
};

// A year of three characters, or of four that are not all digits, cannot be
// split into a century and a year, so it is refused before anything converts.
// A yantra is made (and converted) before the date is checked for being real.
template <typename Make>
std::optional<InputProblem> checkDate(const BirthDate &date, const DateProblems &problems,
                                      Make &&make)
{
    if (!IsYearText(date.year))
        return problems.year;
    // Converting first decides which problem is named: a day "abc" throws and ends as
    // NotAnInteger, while day "31" in month "4" converts and ends as BadDay.
    make();
    const std::optional<DateField> invalid = InvalidDateField(date);
    if (!invalid)
        return std::nullopt;
    switch (*invalid) {
    case DateField::Day:
        return problems.day;
    case DateField::Month:
        return problems.month;
    case DateField::Year:
        return problems.year;
    }
    return std::nullopt;
}

constexpr DateProblems PersonProblems{InputProblem::BadDay, InputProblem::BadMonth,
                                      InputProblem::BadYear};
constexpr DateProblems PartnerProblems{InputProblem::BadPartnerDay, InputProblem::BadPartnerMonth,
                                       InputProblem::BadPartnerYear};

void check(const AmuletInputs &in, AmuletCheck &result)
{
    // The assignment is also the test: an empty optional is false, so the checks go on with no
    // problem set.
    if ((result.problem = firstEmpty({{in.name, InputProblem::NoName},
                                      {in.day, InputProblem::NoDay},
                                      {in.month, InputProblem::NoMonth},
                                      {in.year, InputProblem::NoYear}})))
        return;
    const BirthDate person{in.day, in.month, in.year};
    Yantra personal;
    if ((result.problem =
             checkDate(person, PersonProblems, [&] { personal = PersonalYantra(person); })))
        return;
    // Stored only once the date has passed, and before the partner is looked at, so a failure
    // there still leaves the personal square.
    result.yantra = std::move(personal);

    if (in.composite) {
        if ((result.problem = firstEmpty({{in.partnerName, InputProblem::NoPartnerName},
                                          {in.partnerDay, InputProblem::NoPartnerDay},
                                          {in.partnerMonth, InputProblem::NoPartnerMonth},
                                          {in.partnerYear, InputProblem::NoPartnerYear}})))
            return;
        const BirthDate partner{in.partnerDay, in.partnerMonth, in.partnerYear};
        Yantra composite;
        if ((result.problem = checkDate(partner, PartnerProblems,
                                        [&] { composite = CompositeYantra(person, partner); })))
            return;
        // Replaced together with the flag, so the flag tells which pass made the square held.
        result.yantra = std::move(composite);
        result.composite = true;
    }

    if (in.box4) {
        // A missing box 4 skips this step; one given but empty is a problem.
        if (in.box4->empty()) {
            result.problem = InputProblem::NoBox4;
            return;
        }
        // The dialog keeps boxes 1 to 3 as shown and refills with the
        // personal step whatever made the square.
        const auto &boxes = result.yantra->square.boxes;
        // The arguments view texts of the square being replaced. RefillSquare returns a new square
        // before the assignment, so they stay valid while it reads, and a throw leaves the old
        // square whole.
        result.yantra->square = RefillSquare(boxes[0], boxes[1], boxes[2], *in.box4, PersonalStep);
    }
}

} // namespace

AmuletCheck CheckAmulet(const AmuletInputs &inputs)
{
    AmuletCheck result;
    try {
        // The result is filled by reference, so what was stored before a throw is kept.
        check(inputs, result);
    } catch (const ConversionError &error) {
        result.problem = InputProblem::NotAnInteger;
        result.problemText = error.text();
    }
    return result;
}

} // namespace amuletta
