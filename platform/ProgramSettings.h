// Where each program of the pair keeps its settings: QSettings under the
// organisation "kivaro-lumesta" and the program's own name, so that both
// live in ~/.config/kivaro-lumesta/.
#pragma once

#include <QString>

namespace platform {

inline constexpr char settingsOrganisation[] = "kivaro-lumesta";

// Names the application for QSettings (organisation and program). Settings
// that an earlier version kept under Qt's defaults (the organisation
// "Unknown Organization" and the program's name) are carried over once:
// when the program has no settings of its own yet.
void UseProgramSettings(const QString& program);

}  // namespace platform
