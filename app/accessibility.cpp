/*
 * Registers, once per process, an accessibility factory giving menu actions with a tab in their
 * text a MenuItemAccessible and the StatusBar the status-bar role.
 */
#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>

#include "app/menu_item_accessible.h"
#include "app/status_bar.h"

namespace {
// Asked for each class of an object, the most derived first.
QAccessibleInterface* GameAccessibleFactory(const QString& className, QObject* object) {
    // Such an action is wrapped for the first menu that holds it; one in no menu gets null, so
    // Qt's usual interface is used.
    if (auto* action = qobject_cast<QAction*>(object); action && action->text().contains('\t')) {
        for (QObject* owner : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(owner))
                return new MenuItemAccessible(menu, action);
        return nullptr;
    }
    if (className == StatusBar::staticMetaObject.className())
        return new QAccessibleWidget(static_cast<StatusBar*>(object), QAccessible::StatusBar);
    return nullptr;
}
}  // namespace

void InstallGameAccessibility() {
    // The static's initializer runs only on the first call, so the factory is never installed
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(GameAccessibleFactory);
        return true;
    }();
    (void)installed;
}
