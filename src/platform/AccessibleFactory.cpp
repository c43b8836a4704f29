#include "AccessibleFactory.h"

#include <QAccessible>

#include "BevelPanel.h"
#include "BevelPanelAccessible.h"
#include "Form.h"
#include "Image.h"
#include "ImageAccessible.h"
#include "Label.h"
#include "LabelAccessible.h"
#include "LabelGrid.h"
#include "LabelGridAccessible.h"

namespace {

// Qt asks with each class name from the object's own up to QObject; answer
// for ours only, so classes derived from them are covered too.
QAccessibleInterface *accessibleInterfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("Label"))
        return new LabelAccessible(static_cast<Label *>(object));
    if (className == QLatin1String("LabelGrid"))
        return new LabelGridAccessible(static_cast<LabelGrid *>(object));
    if (className == QLatin1String("BevelPanel"))
        return new BevelPanelAccessible(static_cast<BevelPanel *>(object));
    // A secondary window is read as a dialog when it is one, not as a pane.
    if (className == QLatin1String("Form")) {
        auto *form = static_cast<Form *>(object);
        return new QAccessibleWidget(form, form->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                            : QAccessible::Window);
    }
    if (className == QLatin1String("Image"))
        return new ImageAccessible(static_cast<Image *>(object));
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInterfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}
