/*
 * Turns painter calls into a list of ready-made SVG elements and writes that list out as one XML
 * document. The device hands its own engine to the painter; paths and polygons meet in addPath(),
 * pixmaps go through drawPixmap(), and both append to the same list. Pen, brush, opacity and
 * transform are read from the painter's state at the moment of each call, so an element is final
 * once appended. The list is emptied when a painter begins and kept when it ends, so svg() has to
 * be called after the painting and before the next painter starts.
 */
#include "SvgDrawing.h"

#include <QBuffer>
#include <QList>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QXmlStreamWriter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

constexpr qreal MmPerInch = 25.4;

using Attributes = QList<std::pair<QString, QString>>;

// One childless SVG element; its attributes are written in the order they were appended, with
// values already formatted as text.
struct Element {
    QString name;
    Attributes attributes;
};

// Coordinates to a hundredth of a pixel, without trailing zeros.
QString number(qreal value)
{
    // Rounding comes first so that the two fixed decimals are exact: 2.499 becomes 2.5 and then
    // "2.50".
    QString text = QString::number(std::round(value * 100) / 100, 'f', 2);
    // The text always has a decimal point here, so the loop stops at it and cannot eat zeros of
    // the whole part: "100.00" becomes "100.", and the point goes next.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A small negative value such as -0.001 rounds to negative zero, which would otherwise be
    // written as "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString point(const QPointF &p)
{
    return number(p.x()) + QLatin1Char(' ') + number(p.y());
}

// Path data; a subpath that ends where it began is closed, as Qt's stroker
// takes it, so its corner is joined rather than capped.
QString pathData(const QPainterPath &path)
{
    QString data;
    QPointF start;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // A curve takes three elements, its first control point and two data elements, so the next
        // segment is three places on; a line or a move takes one. The subpath ends at the last
        // element or before a move.
        const bool endsSubpath = [&] {
            const int next = element.isCurveTo() ? i + 3 : i + 1;
            return next >= count || path.elementAt(next).isMoveTo();
        }();
        if (element.isMoveTo()) {
            start = element;
            data += QLatin1Char('M') + point(element);
        } else if (element.isLineTo()) {
            // The closing line is replaced by Z, which draws the same line: a square from the
            // origin gives "M0 0L10 0L10 10L0 10Z".
            if (endsSubpath && QPointF(element) == start)
                data += QLatin1Char('Z');
            else
                data += QLatin1Char('L') + point(element);
        } else if (element.isCurveTo() && i + 2 < count) {
            const QPointF end = path.elementAt(i + 2);
            data += QLatin1Char('C') + point(element) + QLatin1Char(' ') +
                    point(path.elementAt(i + 1)) + QLatin1Char(' ') + point(end);
            // Steps over the two data elements just used; the loop's own increment then reaches
            // the next segment.
            i += 2;
            // Unlike a closing line, a closing curve must be written in full, since Z only draws
            // straight; here Z adds just the join.
            if (endsSubpath && end == start)
                data += QLatin1Char('Z');
        }
    }
    return data;
}

// SVG lists the six values in the same order as Qt's m11, m12, m21, m22, dx, dy. The first four
// keep six significant digits because they are factors: to two decimals, a scale of 0.004 would
// become 0.
QString matrix(const QTransform &t)
{
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(QString::number(t.m11(), 'g', 6), QString::number(t.m12(), 'g', 6),
             QString::number(t.m21(), 'g', 6), QString::number(t.m22(), 'g', 6), number(t.dx()),
             number(t.dy()));
}

// A move, a turn and an even scale keep circles circles: such a transform
// can be applied to the coordinates, with the pen's width scaled alike.
bool keepsShapes(const QTransform &t)
{
    // A turn has equal diagonal terms and opposite off-diagonal ones. An uneven scale (2, 3) fails
    // the first test, and so does a mirroring (1, -1); both are then written as a transform
    // attribute.
    const auto same = [](qreal a, qreal b) { return std::abs(a - b) <= 1e-9; };
    return t.type() <= QTransform::TxRotate && same(t.m11(), t.m22()) && same(t.m12(), -t.m21());
}

// How a brush paints: its colour (gradients and patterns are drawn for the
// device by the painter, which this engine leaves to it), times the
// painter's opacity.
void addPaint(Attributes &attributes, const QString &name, const QBrush &brush, qreal opacity)
{
    if (brush.style() == Qt::NoBrush) {
        // Has to be said outright, because SVG fills a shape black when no fill is given.
        attributes.append({name, QStringLiteral("none")});
        return;
    }
    const QColor colour = brush.color();
    attributes.append({name, colour.name(QColor::HexRgb)});
    // A half-transparent colour under a painter opacity of 0.5 gives 0.25. A fully opaque paint
    // gets no attribute, 1 being SVG's default.
    const qreal alpha = colour.alphaF() * opacity;
    if (alpha < 1)
        attributes.append({name + QStringLiteral("-opacity"), number(alpha)});
}

// The width must be the final one, in the units of the path's coordinates, since the dash lengths
// are derived from it too.
void addStroke(Attributes &attributes, const QPen &pen, qreal width)
{
    attributes.append({QStringLiteral("stroke-width"), number(width)});
    switch (pen.capStyle()) {
    case Qt::FlatCap:
        attributes.append({QStringLiteral("stroke-linecap"), QStringLiteral("butt")});
        break;
    case Qt::RoundCap:
        attributes.append({QStringLiteral("stroke-linecap"), QStringLiteral("round")});
        break;
    default:
        attributes.append({QStringLiteral("stroke-linecap"), QStringLiteral("square")});
        break;
    }
    switch (pen.joinStyle()) {
    case Qt::RoundJoin:
        attributes.append({QStringLiteral("stroke-linejoin"), QStringLiteral("round")});
        break;
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin:
        attributes.append({QStringLiteral("stroke-linejoin"), QStringLiteral("miter")});
        // SVG does not allow a miter limit below 1, hence the lower bound.
        attributes.append(
            {QStringLiteral("stroke-miterlimit"), number(std::max<qreal>(1, pen.miterLimit()))});
        break;
    default:
        attributes.append({QStringLiteral("stroke-linejoin"), QStringLiteral("bevel")});
        break;
    }
    if (pen.style() != Qt::SolidLine) {
        // Qt gives dashes in pen widths.
        QStringList dashes;
        // SVG wants dash lengths in user units: a pattern of 4 2 with a width of 1.5 becomes "6
        // 3".
        for (const qreal dash : pen.dashPattern())
            dashes << number(dash * width);
        if (!dashes.isEmpty())
            attributes.append({QStringLiteral("stroke-dasharray"), dashes.join(QLatin1Char(' '))});
    }
}

} // namespace

// Keeps each painted shape as an element. Text reaches drawPath() as glyph
// outlines through QPaintEngine's own drawTextItem().
class SvgPaintEngine : public QPaintEngine {
public:
    // Claiming the transform features means shapes arrive in the painter's own coordinates, so
    // addPath() and drawPixmap() must apply the state's transform themselves.
    SvgPaintEngine()
        : QPaintEngine(PrimitiveTransform | PainterPaths | PixmapTransform | AlphaBlend |
                       Antialiasing | ConstantOpacity)
    {
    }

    bool begin(QPaintDevice *) override
    {
        // A second painter on the same device therefore replaces the drawing rather than adding to
        // it.
        m_elements.clear();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Read from the painter's state as each shape is drawn.
    void updateState(const QPaintEngineState &) override {}

    void drawPath(const QPainterPath &path) override { addPath(path, state->brush()); }

    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override
    {
        if (pointCount < 2)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < pointCount; ++i)
            path.lineTo(points[i]);
        if (mode == PolylineMode) {
            // A polyline is never filled, whatever the brush.
            addPath(path, Qt::NoBrush);
            return;
        }
        // Adds the line back to the first point, which pathData() then writes as Z.
        path.closeSubpath();
        // Convex polygons also take the odd-even branch; for them both rules fill the same area.
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        addPath(path, state->brush());
    }

    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override
    {
        // Only the part shown is embedded, with a fractional source rectangle rounded outwards to
        // whole pixels.
        const QPixmap part =
            source == QRectF(pixmap.rect()) ? pixmap : pixmap.copy(source.toAlignedRect());
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        part.save(&buffer, "PNG");
        // The image is stretched to the target rectangle, as the painter does; by default SVG
        // would keep its proportions instead.
        Element image{QStringLiteral("image"),
                      {{QStringLiteral("x"), number(target.x())},
                       {QStringLiteral("y"), number(target.y())},
                       {QStringLiteral("width"), number(target.width())},
                       {QStringLiteral("height"), number(target.height())},
                       {QStringLiteral("preserveAspectRatio"), QStringLiteral("none")}}};
        // The position and size above stay untransformed, so any transform has to go along as an
        // attribute, even a plain move.
        if (!state->transform().isIdentity())
            image.attributes.append({QStringLiteral("transform"), matrix(state->transform())});
        if (state->opacity() < 1)
            image.attributes.append({QStringLiteral("opacity"), number(state->opacity())});
        image.attributes.append(
            {QStringLiteral("xlink:href"),
             QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())});
        m_elements.append(image);
    }

    const QList<Element> &elements() const { return m_elements; }

private:
    void addPath(const QPainterPath &path, const QBrush &brush)
    {
        const QPen pen = state->pen();
        // A pen whose brush is empty paints nothing, so it counts as no pen.
        const bool stroked = pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush;
        if (path.isEmpty() || (!stroked && brush.style() == Qt::NoBrush))
            return;
        const QTransform transform = state->transform();
        const bool mapped = keepsShapes(transform);
        // For a turn with an even scale this is the exact factor; otherwise it is the mean one:
        // scaling by 2 and 8 has determinant 16 and gives 4.
        const qreal scale = std::sqrt(std::abs(transform.determinant()));

        Element shape{QStringLiteral("path"), {}};
        shape.attributes.append(
            {QStringLiteral("d"), pathData(mapped ? transform.map(path) : path)});
        if (!mapped)
            shape.attributes.append({QStringLiteral("transform"), matrix(transform)});
        addPaint(shape.attributes, QStringLiteral("fill"), brush, state->opacity());
        // Glyphs are filled by winding, SVG's default.
        if (brush.style() != Qt::NoBrush && path.fillRule() == Qt::OddEvenFill)
            shape.attributes.append({QStringLiteral("fill-rule"), QStringLiteral("evenodd")});
        if (stroked) {
            addPaint(shape.attributes, QStringLiteral("stroke"), pen.brush(), state->opacity());
            // A cosmetic pen is as wide on the device whatever the transform.
            const qreal deviceWidth = std::max<qreal>(pen.widthF(), 1);
            // Without mapping, the viewer's transform scales the stroke as well, so a cosmetic
            // width is divided beforehand: 2 at scale 4 is written as 0.5. Other pens are
            // multiplied only when the coordinates were mapped: 3 at scale 2 becomes 6. A scale of
            // 0 skips the division.
            const qreal width = pen.isCosmetic()
                                    ? (mapped || scale == 0 ? deviceWidth : deviceWidth / scale)
                                    : (mapped ? pen.widthF() * scale : pen.widthF());
            addStroke(shape.attributes, pen, width);
        }
        m_elements.append(shape);
    }

    QList<Element> m_elements;
};

SvgDrawing::SvgDrawing(const QSize &pixels, int dpi)
    : m_pixels(pixels), m_dpi(dpi), m_engine(std::make_unique<SvgPaintEngine>())
{
}

// Defined here because destroying the engine needs its full type, which the header only declares.
SvgDrawing::~SvgDrawing() = default;

QPaintEngine *SvgDrawing::paintEngine() const
{
    return m_engine.get();
}

// The painter lays out by these answers; the resolution, for one, decides how many pixels a font
// sized in points takes.
int SvgDrawing::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_pixels.width();
    case PdmHeight:
        return m_pixels.height();
    case PdmWidthMM:
        // Whole millimetres, as the metric is an int: 960 pixels at 96 dpi give 254. svg()
        // computes its own size with three decimals.
        return int(std::lround(m_pixels.width() * MmPerInch / m_dpi));
    case PdmHeightMM:
        return int(std::lround(m_pixels.height() * MmPerInch / m_dpi));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

QByteArray SvgDrawing::svg() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    // The DTD sets attributes' defaults, so the file is not standalone.
    writer.writeStartDocument(QStringLiteral("1.0"), false);
    writer.writeDTD(QStringLiteral("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                                   "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"));
    writer.writeStartElement(QStringLiteral("svg"));
    writer.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
    writer.writeAttribute(QStringLiteral("xmlns:xlink"),
                          QStringLiteral("http://www.w3.org/1999/xlink"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    // For example, 100 pixels at 96 dpi become "26.458mm".
    const auto mm = [this](int pixels) {
        return QString::number(pixels * MmPerInch / m_dpi, 'f', 3) + QStringLiteral("mm");
    };
    writer.writeAttribute(QStringLiteral("width"), mm(m_pixels.width()));
    writer.writeAttribute(QStringLiteral("height"), mm(m_pixels.height()));
    // Maps the pixel coordinates of the elements onto the physical size above, so they need no
    // conversion.
    writer.writeAttribute(QStringLiteral("viewBox"),
                          QStringLiteral("0 0 %1 %2").arg(m_pixels.width()).arg(m_pixels.height()));
    if (!m_title.isEmpty())
        writer.writeTextElement(QStringLiteral("title"), m_title);
    if (!m_description.isEmpty())
        writer.writeTextElement(QStringLiteral("desc"), m_description);
    // Painting order is kept, since later SVG elements cover earlier ones.
    for (const Element &element : m_engine->elements()) {
        writer.writeEmptyElement(element.name);
        for (const auto &[name, value] : element.attributes)
            writer.writeAttribute(name, value);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}
