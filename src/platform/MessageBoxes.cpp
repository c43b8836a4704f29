#include "MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

void runBox(QMessageBox::Icon icon, const QString &objectName, const QString &text)
{
    QMessageBox box;
    box.setObjectName(objectName);
    box.setWindowTitle(applicationTitle());
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton *ok =
        box.addButton(QCoreApplication::translate("MessageBoxes", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    // QMessageBox itself wraps long texts within half the screen's width.
    // Without a window manager nobody hands the focus back when the box
    // closes, so the window that was active takes it again here.
    QPointer<QWidget> previous = QApplication::activeWindow();
    box.exec();
    if (previous && previous->isVisible())
        previous->activateWindow();
}

} // namespace

QString applicationTitle(const QString &programPath)
{
    QString title = QFileInfo(programPath).fileName();
    title.truncate(title.indexOf(QLatin1Char('.')) < 0 ? title.size() : title.indexOf('.'));
    return title.left(1) + title.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitle(QCoreApplication::applicationFilePath());
}

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showMessage(const QString &text)
{
    runBox(QMessageBox::NoIcon, QStringLiteral("MessageBox"), text);
}

void showErrorBox(const QString &message)
{
    runBox(QMessageBox::Critical, QStringLiteral("ErrorBox"), errorBoxText(message));
}
