#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

#include "ColorScheme.h"
#include "Image.h"
#include "ProgramStyle.h"

namespace {

// Qt's image-format plugins this process has loaded, from its memory map.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    const QString folder =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/");
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString text = QString::fromLocal8Bit(line);
        const qsizetype at = text.indexOf(folder);
        if (at >= 0 && !plugins.contains(text.mid(at)))
            plugins << text.mid(at);
    }
    return plugins;
}

// Where the ink of a row of a picture lies on average, weighed by its alpha.
double meanInkX(const QImage &image, int row)
{
    double weight = 0;
    double sum = 0;
    for (int x = 0; x < image.width(); ++x) {
        const double alpha = image.pixelColor(x, row).alphaF();
        weight += alpha;
        sum += alpha * x;
    }
    return weight > 0 ? sum / weight : -1;
}

} // namespace

// The program's style keeps Qt's image-format plugins out of start-up: a
// window with a menu bar and the window icon read through builtInPicture()
// load none of them.
class ProgramStyleTest : public QObject {
    Q_OBJECT

private slots:
    // First in this process: nothing before it may have loaded a plugin.
    void startUpLoadsNoImagePlugin()
    {
        QVERIFY2(loadedImagePlugins().isEmpty(), "loaded before the test began");
        installProgramStyle();
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("Print"));
        window.menuBar()->addMenu(QStringLiteral("&Help"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A 2 x 2 PNG of one colour.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("picture.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4"
                                          "nGM4oCAARAwQCgAdDgPBx8+UGgAAAABJRU5ErkJggg=="));
        file.close();
        const QImage picture = builtInPicture(file.fileName(), "png").toImage();
        QCOMPARE(picture.size(), QSize(2, 2));
        QCOMPARE(picture.pixelColor(1, 1), QColor(0xc0, 0x20, 0x10));

        const QStringList loaded = loadedImagePlugins();
        QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join(QStringLiteral(", "))));
    }

    void styleIsTheDesktopsOnce()
    {
        const QString name = QApplication::style()->name();
        installProgramStyle();
        QStyle *style = QApplication::style();
        QVERIFY(qobject_cast<ProgramStyle *>(style));
        QCOMPARE(style->name(), name);
        installProgramStyle();
        QCOMPARE(QApplication::style(), style);
    }

    // The arrow is drawn, points the other way right to left, and every other
    // icon still comes from the style underneath.
    void extensionArrowFollowsTheDirection()
    {
        installProgramStyle();
        const QStyle *style = QApplication::style();
        QStyleOption leftToRight;
        leftToRight.direction = Qt::LeftToRight;
        QStyleOption rightToLeft;
        rightToLeft.direction = Qt::RightToLeft;
        const QImage forward =
            style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &leftToRight)
                .pixmap(16, 16)
                .toImage();
        const QImage backward =
            style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft)
                .pixmap(16, 16)
                .toImage();
        QCOMPARE(forward.size(), QSize(16, 16));
        QImage blank(forward.size(), forward.format());
        blank.fill(Qt::transparent);
        QVERIFY(forward != blank);
        // A chevron's tip, on the middle row, lies ahead of its ends.
        QVERIFY(meanInkX(forward, 8) > meanInkX(forward, 5));
        QVERIFY(meanInkX(backward, 8) < meanInkX(backward, 5));

        QVERIFY(!style->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    }

    // The arrow is drawn only when asked for; painted, it is its pixmap.
    void extensionArrowPaintsAsItsPixmaps()
    {
        installProgramStyle();
        const QIcon arrow =
            QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!arrow.isNull());
        QCOMPARE(arrow.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
        for (const int size : {16, 24}) {
            QImage painted(size, size, QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::transparent);
            QPainter painter(&painted);
            arrow.paint(&painter, painted.rect());
            painter.end();
            const QImage pixmap = arrow.pixmap(size, size)
                                      .toImage()
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(pixmap.size(), QSize(size, size));
            QCOMPARE(painted, pixmap);
        }
    }

    // Drawn in the colour of button text of the application's palette, again
    // when the desktop's scheme changes it.
    void extensionArrowFollowsTheScheme()
    {
        installProgramStyle();
        const QPalette light = QApplication::palette();
        const QIcon arrow =
            QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        // The colour of the arrow's most opaque pixel.
        const auto ink = [&] {
            const QImage image = arrow.pixmap(16, 16).toImage();
            QColor ink(Qt::transparent);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y).alpha() > ink.alpha())
                        ink = image.pixelColor(x, y);
                }
            }
            ink.setAlpha(255);
            return ink;
        };
        QCOMPARE(ink(), light.color(QPalette::ButtonText));
        QApplication::setPalette(ColorScheme::darkPalette());
        const QColor dark = ink();
        QApplication::setPalette(light);
        QCOMPARE(dark, ColorScheme::darkPalette().color(QPalette::ButtonText));
        QCOMPARE(ink(), light.color(QPalette::ButtonText));
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "ProgramStyleTest.moc"
