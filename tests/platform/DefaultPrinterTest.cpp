#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

#include "DefaultPrinter.h"

// Without a printer, Save as PDF uses the paper of the locale (LC_PAPER).
class DefaultPrinterTest : public QObject {
    Q_OBJECT

private slots:
    // A locale with Letter paper, made from the system's locale sources into
    // a folder of the test's own (LOCPATH), so nothing is installed.
    void initTestCase()
    {
        QVERIFY(m_locales.isValid());
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"),
                         m_locales.filePath(QStringLiteral("en_US.UTF-8"))});
        QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
                 "localedef could not make en_US.UTF-8 (package locales, see "
                 "scripts/packages-test.txt)");
        qputenv("LOCPATH", m_locales.path().toLocal8Bit());
    }

    void cleanup() { std::setlocale(LC_PAPER, "C"); }

    void paperOfTheLocale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("C") << QByteArray("C") << int(QPageSize::A4);
        QTest::newRow("United States") << QByteArray("en_US.UTF-8") << int(QPageSize::Letter);
    }

    void paperOfTheLocale()
    {
        QFETCH(QByteArray, locale);
        QFETCH(int, paper);
        QVERIFY(std::setlocale(LC_PAPER, locale.constData()));
        const QPageLayout layout = DefaultPrinter::localePageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::PageSizeId(paper));
        QCOMPARE(layout.margins(QPageLayout::Millimeter), DefaultPrinter::NoPrinterMarginsMm);
    }

private:
    QTemporaryDir m_locales;
};

QTEST_GUILESS_MAIN(DefaultPrinterTest)
#include "DefaultPrinterTest.moc"
