#pragma once

#include <QAccessibleTableCellInterface>
#include <QAccessibleWidget>

class Label;
class LabelGrid;

// What assistive technology reads of a Label: its text as static text, or,
// for a label that is a cell of a LabelGrid, a table cell inside that grid's
// table. A label that acts on clicks offers a press action.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit LabelAccessible(Label *label);

    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

    // The text as the label shows it: a single "&" marks a mnemonic and "&&"
    // shows one "&".
    static QString shownText(const QString &text);
    // The label's text as it is drawn: with or without its mnemonic marks.
    static QString shownText(const Label &label);

private:
    Label *label() const;
    LabelGrid *grid() const;
};
