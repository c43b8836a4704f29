#pragma once

#include <QString>

#include "ClickableWidget.h"

// A panel in the button-face colour framed by a raised outer bevel, a band of
// the panel colour and a lowered inner bevel. It holds other controls and may
// show a caption centred both ways.
class BevelPanel : public ClickableWidget {
    Q_OBJECT

public:
    BevelPanel(int bandWidth, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_bandWidth = 0;
    QString m_caption;
};
