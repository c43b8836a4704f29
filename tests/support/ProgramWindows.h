#pragma once

// The program's windows made and released the way the program does it, and
// what tests type into the main window and read back from its square.

#include <QString>
#include <QStringList>

#include <cstdint>

#include "CreateWindows.h"
#include "MagicGroups.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Yantra.h"

inline void createWindows()
{
    createProgramWindows();
}

// The main window owns the others.
inline void destroyWindows()
{
    destroyProgramWindows();
}

// A name and birth date as typed into the main window.
struct Person {
    QString name, day, month, year;
};

inline void typePerson(const Person &person)
{
    Form1->Edit4->setText(person.name);
    Form1->Edit1->setText(person.day);
    Form1->Edit2->setText(person.month);
    Form1->Edit3->setText(person.year);
}

inline void typePartner(const Person &partner)
{
    Form1->Edit9->setText(partner.name);
    Form1->Edit6->setText(partner.day);
    Form1->Edit7->setText(partner.month);
    Form1->Edit8->setText(partner.year);
}

// A square written as its sixteen box texts separated by single blanks.
inline QStringList squareOf(const char *boxes)
{
    return QString::fromLatin1(boxes).split(QLatin1Char(' '));
}

// Box 1 to box 16 of the main window.
inline QStringList boxTexts()
{
    QStringList texts;
    for (const Label *box : Form1->boxes())
        texts << box->text();
    return texts;
}

// Every row, column, diagonal, quadrant, the centre block and the corners add
// up to one sum, reading the boxes as the program reads them.
inline bool isMagicSquare(const QStringList &boxes)
{
    if (boxes.size() != 16)
        return false;
    int64_t value[16] = {};
    try {
        for (int i = 0; i < 16; ++i)
            value[i] = amuletta::TextToNumber(boxes.at(i).toStdString());
    } catch (const amuletta::ConversionError &) {
        return false;
    }
    const auto sumOf = [&](const std::array<int, 4> &group) {
        return static_cast<int32_t>(value[group[0] - 1] + value[group[1] - 1] +
                                    value[group[2] - 1] + value[group[3] - 1]);
    };
    for (const auto &group : MagicGroups) {
        if (sumOf(group) != sumOf(MagicGroups[0]))
            return false;
    }
    return true;
}
