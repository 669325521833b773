// A guard for the accessibility bridge of Qt 6.4 on Linux: its object on the
// accessibility bus reads the arguments of a call without checking how many
// there are or of which type, so any local client on that bus could crash
// the program with a call short of an argument (GetChildAtIndex without its
// index); org.freedesktop.DBus.Properties.GetAll, which has one argument
// where the bridge reads two, crashes it too, Value.SetCurrentValue even with
// its one argument, and so do table calls that name a cell the table does
// not have. The guard knows the calls the bridge answers on the interfaces it
// serves with the arguments of each, and answers every other call on those
// interfaces with an error, as it answers those three kinds; the calls it
// lets through reach the bridge unchanged.
#pragma once

class QObject;

namespace platform {

// Puts the guard in front of the bridge as soon as the bridge is up. Call
// once, after the QApplication is made; parent (the application) owns it.
void GuardAccessibilityBridge(QObject* parent);

}  // namespace platform
