// Writes the icons the program draws itself as PNG files for installing, in the hicolor layout
// for the usual icon sizes: make_icon <folder> writes <folder>/<size>x<size>/apps/pendrix.png
// (the application) and <folder>/<size>x<size>/mimetypes/application-x-pendrix-diary.png (a
// diary file, named after its MIME type in pendrix-diary.xml).
#include "shell/gui/builtin_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

bool Schreiben(const QImage& bild, const QString& ordner, const QString& name)
{
    if (QDir().mkpath(ordner) && bild.save(ordner + QLatin1Char('/') + name, "PNG")) return true;
    std::fprintf(stderr, "make_icon: cannot write %s/%s\n", qPrintable(ordner), qPrintable(name));
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: make_icon <folder>\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sizeFolder = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        if (!Schreiben(pendrix::AnwendungsSymbolBild(size), sizeFolder + QStringLiteral("/apps"),
                       QStringLiteral("pendrix.png")) ||
            !Schreiben(pendrix::TagebuchSymbolBild(size), sizeFolder + QStringLiteral("/mimetypes"),
                       QStringLiteral("application-x-pendrix-diary.png")))
            return 1;
    }
    return 0;
}
