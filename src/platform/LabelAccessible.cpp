/*
 * Answers assistive technology's questions about one label. Role, parent, table and position all
 * turn on grid(), which asks LabelGrid::of() afresh: with a grid the label is a cell under that
 * grid, without one it is static text under the usual widget parent. The name and the press action
 * are read from the label at each call.
 */
#include "LabelAccessible.h"

#include "Label.h"
#include "LabelGrid.h"

LabelAccessible::LabelAccessible(Label *label) : QAccessibleWidget(label, QAccessible::StaticText)
{
}

Label *LabelAccessible::label() const
{
    return static_cast<Label *>(widget());
}

// Looked up each time: a label may become a cell after its interface is made.
LabelGrid *LabelAccessible::grid() const
{
    return LabelGrid::of(label());
}

QAccessibleInterface *LabelAccessible::parent() const
{
    // Pairs with LabelGridAccessible::child(), so that walking up and down the tree meets the same
    // table.
    if (LabelGrid *cellOf = grid())
        return QAccessible::queryAccessibleInterface(cellOf);
    return QAccessibleWidget::parent();
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return shownText(*label());
    return QAccessibleWidget::text(t);
}

QAccessible::Role LabelAccessible::role() const
{
    return grid() ? QAccessible::Cell : QAccessible::StaticText;
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

void *LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Null outside a grid, in step with role(). The cast is needed because the cell interface is a
    // second base with its own address in the object, which a void pointer no longer tells.
    if (type == QAccessible::TableCellInterface)
        return grid() ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    return QAccessibleWidget::interface_cast(type);
}

QStringList LabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (label()->isClickable() && label()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void LabelAccessible::doAction(const QString &actionName)
{
    // Checked again here, as the label may have been disabled since the names were read.
    if (actionName == pressAction() && label()->isClickable() && label()->isEnabled())
        emit label()->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}

int LabelAccessible::columnIndex() const
{
    const LabelGrid *cellOf = grid();
    // With 4 columns, index 6 is column 2 of row 1, both counted from 0.
    return cellOf ? cellOf->indexOf(label()) % cellOf->columnCount() : -1;
}

int LabelAccessible::rowIndex() const
{
    const LabelGrid *cellOf = grid();
    return cellOf ? cellOf->indexOf(label()) / cellOf->columnCount() : -1;
}

QAccessibleInterface *LabelAccessible::table() const
{
    LabelGrid *cellOf = grid();
    return cellOf ? QAccessible::queryAccessibleInterface(cellOf) : nullptr;
}

QString LabelAccessible::shownText(const Label &label)
{
    return label.showsMnemonic() ? shownText(label.text()) : label.text();
}

QString LabelAccessible::shownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Steps over the mark and takes the next character as it is: "A&&B" gives "A&B", "&Open"
        // gives "Open". A lone "&" at the end is dropped.
        if (text.at(i) == QLatin1Char('&') && ++i >= text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}
