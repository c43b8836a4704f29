#pragma once

#include <QString>

// The program's modal boxes. Both are captioned with the application title and
// block the handler that shows them until the user closes them.

// The program file's name without its folder, cut at the first full stop, with
// every character after the first in lower case.
QString applicationTitle(const QString &programPath);
QString applicationTitle();

// A full stop is added when the message's last character sorts after ".".
QString errorBoxText(const QString &message);

// A plain box: no icon, the text as given, one "OK" that answers Enter and Esc.
void showMessage(const QString &text);

// The plain box with a second button, `action`, beside OK, which stays the
// default: true when the user pressed `action`.
bool showMessageOffering(const QString &text, const QString &action);
// The same with `dismiss` in place of OK.
bool showMessageOffering(const QString &text, const QString &action, const QString &dismiss);

// The box for an error that ended a command: a stop icon and the message.
void showErrorBox(const QString &message);
