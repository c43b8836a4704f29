/*
 * Answers accessibility queries about a panel from a list that readChildren rebuilds from the
 * widget tree on each call. Count, lookup by index and search by object all go through that list,
 * so their indexes agree as long as the panel's children stay the same between calls.
 */
#include "BevelPanelAccessible.h"

#include "BevelPanel.h"
#include "Label.h"
#include "LabelAccessible.h"
#include "LabelGrid.h"
#include "Shape.h"

BevelPanelAccessible::BevelPanelAccessible(BevelPanel *panel)
    : QAccessibleWidget(panel, QAccessible::Pane)
{
}

QList<QObject *> BevelPanelAccessible::readChildren() const
{
    QList<QObject *> result;
    for (QObject *object : widget()->children()) {
        auto *control = qobject_cast<QWidget *>(object);
        if (!control || control->isWindow() || qobject_cast<Shape *>(control))
            continue;
        if (auto *label = qobject_cast<Label *>(control)) {
            // The first cell met puts the grid in the list and later cells find it there: children
            // label, cell, cell, edit box read as label, grid, edit box, so childCount gives 3.
            if (LabelGrid *grid = LabelGrid::of(label)) {
                if (!result.contains(grid))
                    result << grid;
                continue;
            }
        }
        result << control;
    }
    return result;
}

int BevelPanelAccessible::childCount() const
{
    return int(readChildren().size());
}

QAccessibleInterface *BevelPanelAccessible::child(int index) const
{
    const QList<QObject *> children = readChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int BevelPanelAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    return int(readChildren().indexOf(child->object()));
}

QString BevelPanelAccessible::text(QAccessible::Text t) const
{
    const QString caption = static_cast<BevelPanel *>(widget())->caption();
    // An accessible name set on the widget wins over the caption.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && !caption.isEmpty())
        return LabelAccessible::shownText(caption);
    return QAccessibleWidget::text(t);
}
