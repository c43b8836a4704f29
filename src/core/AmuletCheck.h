#pragma once

// The check of one amulet's typed inputs, shared by the main window's
// Calculate, the command line and the client book's import. It takes the
// texts as typed (name, birth date, the mode, the partner's name and date, and
// optionally a number of one's own for box 4) and applies the window's rules
// in the window's order: the person's empty boxes, year shape, conversion and
// real date; then, in composite mode, the same for the partner; then box 4 as
// the customisation dialog takes it. It hands back either the first problem
// (a code and the text the message needs) or the finished square. Words are
// the callers' business: this file gives codes and values only.

#include <optional>
#include <string>

#include "Yantra.h"

namespace amuletta {

struct AmuletInputs {
    std::string name, day, month, year;
    bool composite = false;
    std::string partnerName, partnerDay, partnerMonth, partnerYear;
    // The customisation dialog's number for box 4, when one is given.
    std::optional<std::string> box4;
};

// What is wrong, in the order the checks run.
enum class InputProblem {
    NoName,
    NoDay,
    NoMonth,
    NoYear,
    BadDay,
    BadMonth,
    BadYear,
    NoPartnerName,
    NoPartnerDay,
    NoPartnerMonth,
    NoPartnerYear,
    BadPartnerDay,
    BadPartnerMonth,
    BadPartnerYear,
    NotAnInteger, // problemText holds the text that did not convert
    NoBox4,
};

struct AmuletCheck {
    std::optional<InputProblem> problem;
    std::string problemText;
    // The square the window shows after the check: the finished one; the
    // personal one when only the partner's part or box 4 failed; none when
    // the person's part failed.
    std::optional<Yantra> yantra;
    // Whether the composite pass made the square.
    bool composite = false;
    bool ok() const { return !problem; }
};

AmuletCheck CheckAmulet(const AmuletInputs &inputs);

} // namespace amuletta
