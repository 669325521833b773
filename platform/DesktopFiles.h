// Files that the desktop hands to a window: dragged from a file manager, or
// named on the program's command line (as a file manager's "open with" does).
#pragma once

#include <QString>
#include <QStringList>

class QDropEvent;
class QMimeData;

namespace platform {

// The one local file of a drag, or an empty string for anything else:
// several files, a remote address, text.
QString DraggedFile(const QMimeData* data);

// Takes a wanted drag or drop as a copy, so that a file manager never moves
// the file away; false when it is not taken.
bool AcceptAsCopy(QDropEvent* event, bool wanted);

// The full path of the file named by the program's one argument, or an empty
// string when there is none. arguments are the program's, its own name first.
QString CommandLineFile(const QStringList& arguments);

}  // namespace platform
