/*
 * Maps a flat list of labels to rows and columns, and finds the grid a label belongs to. The grid
 * is a child object of the host widget, which is how of() reaches it: label and grid must share
 * the same direct parent. Once a cell is destroyed the list is emptied, and lookups then find
 * nothing.
 */
#include "LabelGrid.h"

#include <QAccessible>
#include <QWidget>

#include "Label.h"

LabelGrid::LabelGrid(QWidget *host, int columns, const QList<Label *> &cells, const QRect &area)
    : QObject(host), m_columns(columns), m_cells(cells), m_area(area)
{
    // A window takes its labels down before the grid: from the first one on,
    // the grid is empty rather than holding labels that are gone.
    for (Label *cell : cells)
        connect(cell, &QObject::destroyed, this, [this] { m_cells.clear(); });
}

void LabelGrid::setDescription(const QString &description)
{
    // Setting the same text again raises no event, so a screen reader isn't told twice.
    if (description == m_description)
        return;
    m_description = description;
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QWidget *LabelGrid::host() const
{
    return static_cast<QWidget *>(parent());
}

Label *LabelGrid::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return nullptr;
    // With 3 columns, row 2, column 1 is index 7.
    return m_cells.at(row * m_columns + column);
}

LabelGrid *LabelGrid::of(const Label *label)
{
    const QWidget *host = label->parentWidget();
    if (!host)
        return nullptr;
    for (LabelGrid *grid : host->findChildren<LabelGrid *>(Qt::FindDirectChildrenOnly)) {
        if (grid->indexOf(label) >= 0)
            return grid;
    }
    return nullptr;
}
