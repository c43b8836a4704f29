/*
 * Puts a table node between the host widget and the labels in the accessibility tree. It keeps no
 * table data of its own: answers are read from the grid at the time of the call, and the
 * interfaces of host, caption and cells are looked up through QAccessible. The flat child list and
 * the row and column lookup lead to the same labels.
 */
#include "LabelGridAccessible.h"

#include <QWidget>

#include "Label.h"
#include "LabelAccessible.h"
#include "LabelGrid.h"

LabelGridAccessible::LabelGridAccessible(LabelGrid *grid) : QAccessibleObject(grid) {}

LabelGrid *LabelGridAccessible::grid() const
{
    return static_cast<LabelGrid *>(object());
}

bool LabelGridAccessible::isValid() const
{
    // The base's test comes first, since grid() needs a living object. The host counts too,
    // because other methods use it without a check.
    return QAccessibleObject::isValid() && grid()->host();
}

QWindow *LabelGridAccessible::window() const
{
    const QWidget *top = grid()->host()->window();
    // Null until the top-level widget has a native window.
    return top ? top->windowHandle() : nullptr;
}

QAccessibleInterface *LabelGridAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(grid()->host());
}

QAccessibleInterface *LabelGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return QAccessible::queryAccessibleInterface(grid()->cells().at(index));
}

int LabelGridAccessible::childCount() const
{
    return int(grid()->cells().size());
}

int LabelGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // An object that is no Label casts to null, which matches no cell and gives -1.
    return int(grid()->cells().indexOf(qobject_cast<Label *>(child->object())));
}

QString LabelGridAccessible::text(QAccessible::Text t) const
{
    // Mnemonic marks are taken out, so a caption "&Name" reads "Name". With the caption gone the
    // name is empty.
    if (t == QAccessible::Name && grid()->caption())
        return LabelAccessible::shownText(*grid()->caption());
    if (t == QAccessible::Description)
        return grid()->description();
    return {};
}

QAccessible::State LabelGridAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    // The grid is no widget, so its visibility is the host's.
    state.invisible = !grid()->host()->isVisible();
    return state;
}

QRect LabelGridAccessible::rect() const
{
    const QRect area = grid()->area();
    // Only the corner needs mapping from host to screen coordinates; the size stays.
    return QRect(grid()->host()->mapToGlobal(area.topLeft()), area.size());
}

void *LabelGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return nullptr;
}

QAccessibleInterface *LabelGridAccessible::caption() const
{
    Label *caption = grid()->caption();
    return caption ? QAccessible::queryAccessibleInterface(caption) : nullptr;
}

QAccessibleInterface *LabelGridAccessible::cellAt(int row, int column) const
{
    Label *cell = grid()->cellAt(row, column);
    return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
}

int LabelGridAccessible::columnCount() const
{
    return grid()->columnCount();
}

int LabelGridAccessible::rowCount() const
{
    return grid()->rowCount();
}
