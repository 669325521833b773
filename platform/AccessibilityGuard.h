// A guard for the accessibility bridge of Qt 6.4 on Linux: its object on the
// accessibility bus reads a second argument from every property call, and
// org.freedesktop.DBus.Properties.GetAll has only one, so a screen reader or
// test tool that asks GetAll crashes the program. The guard answers GetAll
// with an error and hands every other call to the bridge unchanged.
#pragma once

class QObject;

namespace platform {

// Puts the guard in front of the bridge as soon as the bridge is up. Call
// once, after the QApplication is made; parent (the application) owns it.
void GuardAccessibilityBridge(QObject* parent);

}  // namespace platform
