#include "MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace {

constexpr QChar BreakOpportunity(0x200B); // zero width space
constexpr QChar Ellipsis(0x2026);

// Qt breaks a line after a folder separator, but not inside a part with no
// blank and no separator: one wider than a line gets a break opportunity
// after each character.
QString breakable(const QString &text, const QFontMetrics &metrics, int lineWidth)
{
    QString result;
    result.reserve(text.size());
    qsizetype partStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace() && text.at(i) != QLatin1Char('/'))
            continue;
        const QStringView part = QStringView(text).mid(partStart, i - partStart);
        if (metrics.horizontalAdvance(part.toString()) <= lineWidth) {
            result += part;
        } else {
            for (const QChar c : part) {
                result += c;
                if (!c.isHighSurrogate())
                    result += BreakOpportunity;
            }
        }
        if (i < text.size())
            result += text.at(i);
        partStart = i + 1;
    }
    return result;
}

// The text as the box shows it: wrapped within `lineWidth`, and, where that
// would be taller than `height`, its middle left out. Measured with the
// metrics of the box's label.
QString fittedBoxText(const QString &text, const QFontMetrics &metrics, int lineWidth, int height)
{
    const auto heightOf = [&](const QString &shown) {
        return metrics.boundingRect(QRect(0, 0, lineWidth, INT_MAX), Qt::TextWordWrap, shown)
            .height();
    };
    QString shown = breakable(text, metrics, lineWidth);
    if (heightOf(shown) <= height)
        return shown;
    // The longest start and end, in equal parts, that fit around the ellipsis.
    const QString whole = shown;
    qsizetype fits = 0;
    qsizetype tooMany = whole.size() / 2;
    while (tooMany - fits > 1) {
        const qsizetype keep = (fits + tooMany) / 2;
        const QString trial = whole.left(keep) + Ellipsis + whole.right(keep);
        if (heightOf(trial) <= height)
            fits = keep;
        else
            tooMany = keep;
    }
    return whole.left(fits) + Ellipsis + whole.right(fits);
}

// The window a box answers: the active one or, where the window system names
// none (a Wayland compositor activates a window only for a keyboard), the
// main window, the one on show that no other window owns.
QWidget *boxOwner()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::find_if(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && !window->parentWidget() && window->windowType() == Qt::Window;
    });
    return main == windows.end() ? nullptr : *main;
}

// True when the user pressed the button `action`, given beside OK.
bool runBox(QMessageBox::Icon icon, const QString &objectName, const QString &text,
            const QString &action = {}, const QString &dismiss = {})
{
    QMessageBox box;
    box.setObjectName(objectName);
    box.setWindowTitle(applicationTitle());
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    // QMessageBox wraps at blanks within about half the screen's width, but
    // not inside a long path, and grows with its text however tall that is.
    // The room is kept below what the box has, for its icon, button and frame.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const int lineWidth = qMax(100, qMin(room.width() / 2, 500) - 120);
    const int height = qMax(60, room.height() - 200);
    box.setText(fittedBoxText(text, QFontMetrics(box.font()), lineWidth, height));
    QPushButton *ok = box.addButton(
        dismiss.isEmpty() ? QCoreApplication::translate("MessageBoxes", "OK") : dismiss,
        QMessageBox::AcceptRole);
    QPushButton *actionButton =
        action.isEmpty() ? nullptr : box.addButton(action, QMessageBox::ActionRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    // A box of fixed size has nothing to maximise: no button for it.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Without a window manager nobody hands the focus back when the box
    // closes, so the window that was active takes it again here.
    QPointer<QWidget> previous = QApplication::activeWindow();
    // The box has no parent widget; the window system still learns whose box
    // it is. A Wayland compositor places a window that belongs to no other
    // where it likes, not over the window it answers.
    if (QWidget *owner = boxOwner()) {
        box.winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    box.exec();
    if (previous && previous->isVisible())
        previous->activateWindow();
    return actionButton && box.clickedButton() == actionButton;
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

bool showMessageOffering(const QString &text, const QString &action)
{
    return runBox(QMessageBox::NoIcon, QStringLiteral("MessageBox"), text, action);
}

bool showMessageOffering(const QString &text, const QString &action, const QString &dismiss)
{
    return runBox(QMessageBox::NoIcon, QStringLiteral("MessageBox"), text, action, dismiss);
}

void showErrorBox(const QString &message)
{
    runBox(QMessageBox::Critical, QStringLiteral("ErrorBox"), errorBoxText(message));
}
