/*
 * Exposes one QAction of a QMenu to screen readers as a menu item with no children. Its name is
 * the action's caption cut down by SpokenMenuCaption, its rectangle is the action's place in the
 * menu moved to screen coordinates, and its state is read fresh from the action and the menu on
 * each call. Every method returns an empty result once the menu or the action is gone.
 */
#include "app/menu_item_accessible.h"

QString SpokenMenuCaption(const QString& caption) {
    // Keeps only the text before the first tab, so "&Players...\tF2" becomes "&Players...".
    QString spoken = caption.section('\t', 0, 0);
    // "&&" is a written '&'; a single '&' marks the access key.
    spoken.replace("&&", QString(QChar::ObjectReplacementCharacter));
    // With the doubled marks hidden first, "Save && &Quit" becomes "Save & Quit" rather than "Save
    // Quit".
    spoken.remove('&');
    spoken.replace(QChar::ObjectReplacementCharacter, '&');
    return spoken;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(menu_.data());
}

QString MenuItemAccessible::text(QAccessible::Text kind) const {
    if (!action_ || kind != QAccessible::Name) return {};
    return SpokenMenuCaption(action_->text());
}

QRect MenuItemAccessible::rect() const {
    if (!isValid()) return {};
    // actionGeometry is in the menu's own coordinates; adding the menu's screen origin gives the
    // screen position that accessibility clients expect.
    return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) return state;
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.focused = menu_->activeAction() == action_;
    state.disabled = !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

void MenuItemAccessible::doAction(const QString& name) {
    if (name == pressAction() && action_ && action_->isEnabled()) action_->trigger();
}
