#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

// Looks into a printed PDF file through poppler's command-line tools
// (poppler-utils): page count, text, where words are, and where the printed
// sheet and the square's outline lie on the first page. Lengths are in
// millimetres from the page's top left corner. A tool that is missing or
// fails gives an empty answer, which the test then reports.
class PdfProbe {
public:
    explicit PdfProbe(const QString &fileName) : m_fileName(fileName) {}

    struct Word {
        QString text;
        QRectF mm;
        int page = 1;
    };

    // Runs one of the tools; empty when it cannot run or fails.
    static QByteArray run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return {};
        return process.readAllStandardOutput();
    }

    int pages() const
    {
        const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {m_fileName}));
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                               QRegularExpression::MultilineOption)
                .match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // The text of every page, words separated by single blanks.
    QString text() const
    {
        const QString raw =
            QString::fromUtf8(run(QStringLiteral("pdftotext"), {m_fileName, QStringLiteral("-")}));
        return raw.simplified();
    }

    std::vector<Word> words() const
    {
        const QString html =
            QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), m_fileName, QStringLiteral("-")}));
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
            "([^<]*)</word>"));
        std::vector<Word> result;
        // Pages open with <page ...>; a word's page is the last one opened.
        std::vector<qsizetype> pageStarts;
        for (qsizetype at = html.indexOf(QStringLiteral("<page ")); at >= 0;
             at = html.indexOf(QStringLiteral("<page "), at + 1))
            pageStarts.push_back(at);
        for (const QRegularExpressionMatch &match : word.globalMatch(html)) {
            const int page =
                int(std::upper_bound(pageStarts.begin(), pageStarts.end(), match.capturedStart()) -
                    pageStarts.begin());
            const auto mm = [&](int group) { return match.captured(group).toDouble() * PointMm; };
            QString text = match.captured(5);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            result.push_back(
                {text, QRectF(QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4))), std::max(1, page)});
        }
        return result;
    }

    // What keeps the file from being one a print shop takes as it is: valid
    // for qpdf, asking viewers to print at actual size (the catalogue's
    // ViewerPreferences /PrintScaling /None) and with every font embedded.
    // Empty when nothing does.
    QString actualSizeFaults() const
    {
        QStringList faults;
        const QString check =
            QString::fromUtf8(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), m_fileName}));
        if (!check.contains(QStringLiteral("No syntax or stream encoding errors found")))
            faults << QStringLiteral("qpdf --check: ") + check;
        const QString trailer = QString::fromUtf8(
            run(QStringLiteral("qpdf"), {QStringLiteral("--show-object=trailer"), m_fileName}));
        const QRegularExpressionMatch root =
            QRegularExpression(QStringLiteral("/Root (\\d+) 0 R")).match(trailer);
        const QString catalogue =
            root.hasMatch()
                ? QString::fromUtf8(
                      run(QStringLiteral("qpdf"),
                          {QStringLiteral("--show-object=") + root.captured(1), m_fileName}))
                : QString();
        if (!catalogue.contains(QRegularExpression(
                QStringLiteral("/ViewerPreferences << [^>]*/PrintScaling /None"))))
            faults << QStringLiteral("catalogue without PrintScaling /None: ") + catalogue;
        const QStringList fonts = QString::fromUtf8(run(QStringLiteral("pdffonts"), {m_fileName}))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The dashes under the header mark the columns; "emb" is the fourth.
        const QList<QStringView> columns =
            fonts.size() > 1 ? QStringView(fonts.at(1)).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                             : QList<QStringView>();
        if (fonts.size() < 3 || columns.size() < 4) {
            faults << QStringLiteral("no fonts: ") + fonts.join(QLatin1Char('\n'));
        } else {
            const qsizetype embedded = columns.at(3).data() - QStringView(fonts.at(1)).data();
            for (qsizetype i = 2; i < fonts.size(); ++i) {
                if (fonts.at(i).mid(embedded, 3) != QStringLiteral("yes"))
                    faults << QStringLiteral("font not embedded: ") + fonts.at(i);
            }
        }
        return faults.join(QLatin1Char('\n'));
    }

    // A page (the first unless told) at RenderDpi, with a transparent page:
    // only what was painted, white included, is opaque.
    QImage render(int page = 1) const
    {
        QTemporaryDir dir;
        const QString prefix = dir.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftocairo"),
            {QStringLiteral("-png"), QStringLiteral("-transp"), QStringLiteral("-singlefile"),
             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-r"), QString::number(RenderDpi), m_fileName,
             prefix});
        return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
    }

    // Everything painted on the page: the sheet, whose background is white.
    static QRectF paintedMm(const QImage &page)
    {
        return boundsMm(page, [&](int x, int y) { return qAlpha(page.pixel(x, y)) > 128; });
    }

    // The square's outline: the lines that run through most of the grid.
    // Text strokes are far shorter, so they fall under the threshold.
    static QRectF gridMm(const QImage &page)
    {
        const auto dark = [&](int x, int y) {
            const QRgb pixel = page.pixel(x, y);
            return qAlpha(pixel) > 128 && qGray(pixel) < 128;
        };
        std::vector<int> columns(page.width()), rows(page.height());
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (dark(x, y)) {
                    ++columns[x];
                    ++rows[y];
                }
            }
        }
        const int longestColumn = *std::max_element(columns.begin(), columns.end());
        const int longestRow = *std::max_element(rows.begin(), rows.end());
        if (longestColumn == 0 || longestRow == 0)
            return {};
        return boundsMm(page, [&](int x, int y) {
            return columns[x] > longestColumn / 2 && rows[y] > longestRow / 2;
        });
    }

    static constexpr int RenderDpi = 300;
    static constexpr double PointMm = 25.4 / 72;
    static constexpr double PixelMm = 25.4 / 96; // one pixel of the sheet

private:
    template <typename Inside> static QRectF boundsMm(const QImage &page, Inside inside)
    {
        int left = page.width(), top = page.height(), right = -1, bottom = -1;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (inside(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0)
            return {};
        const double mm = 25.4 / RenderDpi;
        return QRectF(QPointF(left * mm, top * mm), QPointF((right + 1) * mm, (bottom + 1) * mm));
    }

    QString m_fileName;
};
