/*
 * Sets the names QSettings uses, and copies over once any settings kept under Qt's default
 * organisation.
 */
#include "platform/ProgramSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace platform {

void UseProgramSettings(const QString& program) {
    QCoreApplication::setOrganizationName(QString::fromLatin1(settingsOrganisation));
    QCoreApplication::setApplicationName(program);
    QSettings settings;
    // Any key of its own means nothing is copied, so the carry-over happens only once.
    if (!settings.allKeys().isEmpty()) {
        return;
    }
    const QSettings earlier(QStringLiteral("Unknown Organization"), program);
    for (const QString& key : earlier.allKeys()) {
        settings.setValue(key, earlier.value(key));
    }
}

}  // namespace platform
