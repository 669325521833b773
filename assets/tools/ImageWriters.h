// The asset-making program draws every image of both programs. Each image
// family registers a writer that saves its PNG files into a folder.
#pragma once

#include <QString>

namespace assets {

using ImageWriter = void (*)(const QString& folder);

// Adds a writer; returns a value so a file can register at static
// initialisation: `const int registered = RegisterImageWriter(&WriteX);`.
int RegisterImageWriter(ImageWriter writer);

}  // namespace assets
