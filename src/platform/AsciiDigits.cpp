#include "AsciiDigits.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Accepts everything: it only rewrites digits, it refuses nothing.
class AsciiDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override
    {
        const QString folded = asciiDigits(input);
        if (folded != input) {
            position = int(asciiDigits(input.left(position)).size());
            input = folded;
        }
        return Acceptable;
    }
};

} // namespace

QString asciiDigits(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair)
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
        // Only decimal digits: superscripts, circled digits and other
        // numbers with a digit value are no digits of a date.
        if (character >= 0x80 && QChar::category(character) == QChar::Number_DecimalDigit) {
            result.append(QLatin1Char(char('0' + QChar::digitValue(character))));
        } else {
            result.append(text[i]);
            if (pair)
                result.append(text[i + 1]);
        }
        if (pair)
            ++i;
    }
    return result;
}

void keepDigitsAscii(QLineEdit *edit)
{
    edit->setValidator(new AsciiDigitsValidator(edit));
}
