#pragma once

#include <QString>
#include <QWidget>

#include "ClickTracker.h"

// A panel in the button-face colour framed by a raised outer bevel, a band of
// the panel colour and a lowered inner bevel. It holds other controls and may
// show a caption centred both ways.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    BevelPanel(int bandWidth, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_bandWidth = 0;
    QString m_caption;
    ClickTracker m_click;
};
