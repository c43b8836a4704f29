#include "AfterFirstFrame.h"

#include <QEvent>
#include <QTimer>

namespace {

// Waits for the window's first paint; the frame goes to the screen in the
// same pass, so a zero timer set there fires after it.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget *window, std::function<void()> work)
        : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), [work = std::move(m_work)] { work(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void runAfterFirstFrame(QWidget *window, std::function<void()> work)
{
    new FirstPaintWatcher(window, std::move(work));
}
