#pragma once

// The program's windows made and released the way the program does it, and
// what tests read back from the main window's square.

#include <QStringList>

#include <cstdint>

#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Yantra.h"

inline void createWindows()
{
    Form1 = new TForm1;
    Form3 = new TForm3(Form1);
    Form4 = new TForm4(*Form1);
    Form5 = new TForm5(Form1);
    Form6 = new TForm6(Form1);
}

// The main window owns the others.
inline void destroyWindows()
{
    delete Form1;
    Form1 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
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
    const int groups[][4] = {{1, 2, 3, 4},    {5, 6, 7, 8},     {9, 10, 11, 12}, {13, 14, 15, 16},
                             {1, 5, 9, 13},   {2, 6, 10, 14},   {3, 7, 11, 15},  {4, 8, 12, 16},
                             {1, 6, 11, 16},  {4, 7, 10, 13},   {1, 2, 5, 6},    {3, 4, 7, 8},
                             {9, 10, 13, 14}, {11, 12, 15, 16}, {6, 7, 10, 11},  {1, 4, 13, 16}};
    const auto sumOf = [&](const int(&group)[4]) {
        return static_cast<int32_t>(value[group[0] - 1] + value[group[1] - 1] +
                                    value[group[2] - 1] + value[group[3] - 1]);
    };
    for (const auto &group : groups) {
        if (sumOf(group) != sumOf(groups[0]))
            return false;
    }
    return true;
}
