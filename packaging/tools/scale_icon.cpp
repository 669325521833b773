// Writes a program's icon at the hicolor theme sizes:
//   scale_icon SOURCE.png OUTPUT_FOLDER NAME SIZE...
// giving OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png for each size.
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Needs the source, the output folder, the name, and at least one size.
    if (argc < 5) {
        std::fprintf(stderr, "usage: scale_icon SOURCE OUTPUT NAME SIZE...\n");
        // Exits with 2 for wrong usage and 1 for a failed read or write.
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "scale_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        // atoi gives 0 for text that is not a number.
        const int size = std::atoi(argv[i]);
        const QString folder = QString("%1/%2x%2/apps").arg(output).arg(size);
        // The result of mkpath is not checked here; a folder that could not be made shows up as
        // the save failing.
        QDir().mkpath(folder);
        // IgnoreAspectRatio makes each icon exactly size by size, stretching a source that is not
        // square.
        const QImage icon = source.scaled(size, size, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
        // The first failed write stops the run, and the sizes already written are left in place.
        if (!icon.save(folder + "/" + name + ".png")) {
            std::fprintf(stderr, "scale_icon: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
