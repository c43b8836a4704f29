#pragma once

#include <QAccessibleWidget>
#include <QList>

class BevelPanel;

// A BevelPanel as assistive technology reads it: a pane named by its caption,
// holding its controls. The outlines of a square (Shape) only decorate and
// are left out, and labels that are cells of a LabelGrid are read through
// that grid's table, which takes the place of its first cell.
class BevelPanelAccessible : public QAccessibleWidget {
public:
    explicit BevelPanelAccessible(BevelPanel *panel);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;

private:
    // The panel's controls and grids, in the order of its child widgets.
    QList<QObject *> readChildren() const;
};
