/*
 * Helpers that turn a drag, a drop or the command line into one local file path, and accept a drop
 * only when the source allows it to be copied.
 */
#include "platform/DesktopFiles.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace platform {

QString DraggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile()) {
        return {};
    }
    return data->urls().front().toLocalFile();
}

bool AcceptAsCopy(QDropEvent* event, bool wanted) {
    // A drop is taken only if the source offers a copy. Otherwise it is refused rather than
    // accepted as a move.
    wanted = wanted && (event->possibleActions() & Qt::CopyAction) != 0;
    if (wanted) {
        event->setDropAction(Qt::CopyAction);
    }
    event->setAccepted(wanted);
    return wanted;
}

QString CommandLineFile(const QStringList& arguments) {
    if (arguments.size() < 2) {
        return {};
    }
    // Only the first argument is used. A relative path is resolved against the current working
    // directory.
    return QFileInfo(arguments[1]).absoluteFilePath();
}

}  // namespace platform
