#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

class QDBusPendingCallWatcher;

// Follows the desktop's light or dark scheme while the program runs. The
// desktop says which it prefers through the freedesktop settings portal on
// the session bus (org.freedesktop.appearance, color-scheme: 0 no preference,
// 1 dark, 2 light); the program asks once, without waiting for the answer,
// then listens for changes and gives the application a light or a dark
// palette. Without a portal (no session bus, no service, an error for an
// answer) the palette stays as the style made it and nothing more is done.
// Paper shown on screen keeps its own white palette whatever the scheme.
class ColorScheme : public QObject {
    Q_OBJECT

public:
    // The portal's numbers.
    enum class Preference : uint { None = 0, Dark = 1, Light = 2 };
    Q_ENUM(Preference)

    // Asks the portal on the session bus.
    explicit ColorScheme(QObject *parent = nullptr);

    // Sends the question and returns at once; the palette changes when the
    // answer comes. A second call does nothing.
    void start();

    // The palette of the dark scheme: every text at 4.5:1 or more on the
    // background it is drawn on.
    static QPalette darkPalette();
    // Whether PALETTE draws light text on dark windows.
    static bool isDark(const QPalette &palette);

signals:
    // The application's palette now follows PREFERENCE.
    void applied(ColorScheme::Preference preference);
    // The first question has its answer: FOUND, whether the portal told a
    // scheme.
    void portalAnswered(bool found);

private:
    void answered(QDBusPendingCallWatcher *call);
    void listen();
    void apply(uint preference);

    QString m_busName;
    bool m_started = false;
    QObject *m_listener = nullptr;
    // The palette the application had before the first answer, for the light
    // scheme (or the dark one when it was dark already).
    QPalette m_startPalette;
};

// Makes the application's ColorScheme and starts it: once the main window
// shows, so that asking the bus costs start-up nothing.
void followDesktopColorScheme();
