// Draws every image of both programs into the folder given as the argument
// (normally assets/images). Run it by hand after changing a drawing:
//   cmake --build build --target make_assets && build/bin/make_assets assets/images
#include <QGuiApplication>
#include <cstdio>
#include <vector>

#include "ImageWriters.h"

namespace assets {

static std::vector<ImageWriter>& Writers() {
    static std::vector<ImageWriter> writers;
    return writers;
}

int RegisterImageWriter(ImageWriter writer) {
    Writers().push_back(writer);
    return static_cast<int>(Writers().size());
}

}  // namespace assets

int main(int argc, char** argv) {
    // Drawing needs fonts but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets FOLDER\n");
        return 2;
    }
    for (const assets::ImageWriter writer : assets::Writers()) {
        writer(QString::fromLocal8Bit(argv[1]));
    }
    return 0;
}
