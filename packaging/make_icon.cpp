// Writes the application icon, drawn by the program itself, as PNG files for installing:
// make_icon <folder> writes <folder>/<size>x<size>/apps/pendrix.png (the hicolor layout)
// for the usual icon sizes.
#include "shell/gui/builtin_picture.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: make_icon <folder>\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(sizeFolder) ||
            !pendrix::AnwendungsSymbolBild(size).save(sizeFolder + QStringLiteral("/pendrix.png"), "PNG")) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(sizeFolder));
            return 1;
        }
    }
    return 0;
}
