#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class Label;

// Labels that together show one table, row by row, such as the boxes of a
// square. Painting is left to the labels; the grid only says which label is
// which cell, so that assistive technology reads them as one table named by
// its caption. It lives on the widget that holds the labels.
class LabelGrid : public QObject {
    Q_OBJECT

public:
    // cells: row by row; area: the table's outline on the host.
    LabelGrid(QWidget *host, int columns, const QList<Label *> &cells, const QRect &area);

    QWidget *host() const;
    int rowCount() const { return m_columns > 0 ? int(m_cells.size()) / m_columns : 0; }
    int columnCount() const { return m_columns; }
    Label *cellAt(int row, int column) const;
    // -1 when the label is no cell of this grid.
    int indexOf(const Label *label) const { return int(m_cells.indexOf(label)); }
    const QList<Label *> &cells() const { return m_cells; }
    QRect area() const { return m_area; }

    // The label whose text names the table; null once that label is gone,
    // which its window may delete before the grid.
    Label *caption() const { return m_caption; }
    void setCaption(Label *caption) { m_caption = caption; }

    // What a screen reader says of the table beside its name, such as
    // whether what it shows still holds; it hears of each change.
    QString description() const { return m_description; }
    void setDescription(const QString &description);

    // The grid the label is a cell of, if any.
    static LabelGrid *of(const Label *label);

private:
    int m_columns = 0;
    QList<Label *> m_cells;
    QRect m_area;
    QPointer<Label> m_caption;
    QString m_description;
};
