// Menus built from a table of items, the same way in both windows.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <cstddef>

namespace platform {

// One menu item of Window: the action's object name, its caption with the
// mnemonic, and the handler that the item runs. An item without a handler is
// a separator. shortcuts lists key sequences in portable text separated by
// "; " (e.g. "Ctrl+Shift+Z; Ctrl+Y"); a checkable item toggles a check mark.
template <class Window>
struct MenuItem {
    const char* name;
    const char* caption;
    void (Window::*handler)();
    const char* shortcuts = nullptr;
    bool checkable = false;
};

// Adds the items in order to menu (a QMenu or the QMenuBar) and connects each
// to its handler on window.
template <class Menu, class Window, std::size_t N>
void AddMenuItems(Menu& menu, Window& window, const MenuItem<Window> (&items)[N]) {
    for (const MenuItem<Window>& item : items) {
        if (item.handler == nullptr) {
            menu.addSeparator()->setObjectName(item.name);
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        if (item.shortcuts != nullptr) {
            action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(item.shortcuts)));
        }
        action->setCheckable(item.checkable);
        QObject::connect(action, &QAction::triggered, &window, item.handler);
    }
}

// Adds a menu named name with caption to the window's menu bar and fills it
// with the items.
template <class Window, std::size_t N>
QMenu* AddMenu(Window& window, const char* name, const char* caption,
               const MenuItem<Window> (&items)[N]) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(name);
    AddMenuItems(*menu, window, items);
    return menu;
}

}  // namespace platform
