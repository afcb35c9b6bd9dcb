// Draws the banner, the window icon and the desktop icons. Run once by hand; its output
// is committed:   parvelo_make_assets <output folder>   (with an icons/ folder in it)
#include "drawing.h"

#include <QApplication>

#include <cstdio>

using namespace parvelo::assets;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!title_face_installed()) {
        std::fprintf(stderr,
                     "parvelo_make_assets: the banner is drawn in %s, which is not "
                     "installed (Debian's fonts-wqy-zenhei; scripts/install-deps test)\n",
                     title_family);
        return 1;
    }
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool banner
        = write_progressive_jpeg(draw_banner(), (folder + "/banner.jpg").toLocal8Bit());
    // The window icon for Windows, then the desktop's sizes (32 is the window icon too) and
    // the web page's (192 and 512).
    bool icon = write_icon(draw_icon(), (folder + "/icon.ico").toLocal8Bit());
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 192, 256, 512})
        icon = icon
               && draw_icon(size).save(QStringLiteral("%1/icons/%2.png").arg(folder).arg(size),
                                       "PNG");
    if (!banner || !icon) {
        std::fprintf(stderr, "could not write the assets to %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
