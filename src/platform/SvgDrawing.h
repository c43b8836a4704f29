#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

class SvgPaintEngine;

// A paint device that keeps what is painted on it as an SVG 1.1 drawing.
// Text becomes the outlines of its glyphs, so every viewer shows the glyphs
// of the font it was drawn with, whether or not it has that font; lines and
// fills stay vector paths. Every text in the file (title, description) is
// written as XML text, escaped. Clipping is left out: what is drawn here
// stays inside its controls.
class SvgDrawing : public QPaintDevice {
public:
    // The drawing's size in pixels of `dpi` per inch, which is also its
    // physical size (written in millimetres).
    SvgDrawing(const QSize &pixels, int dpi);
    ~SvgDrawing() override;
    SvgDrawing(const SvgDrawing &) = delete;
    SvgDrawing &operator=(const SvgDrawing &) = delete;

    void setTitle(const QString &title) { m_title = title; }
    void setDescription(const QString &description) { m_description = description; }

    // The whole file, once the painter has ended.
    QByteArray svg() const;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_pixels;
    int m_dpi;
    QString m_title;
    QString m_description;
    std::unique_ptr<SvgPaintEngine> m_engine;
};
