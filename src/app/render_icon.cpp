// Writes the program's icon as the files the desktop looks for:
// <folder>/hicolor/<n>x<n>/apps/klb-estralia.png for every size and
// <folder>/hicolor/scalable/apps/klb-estralia.svg. Run at build time, without
// a display.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "gui/shell/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icons folder>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (int size : klb::gui::misureIconaProgramma()) {
        const QString dir = root.filePath(QString("hicolor/%1x%1/apps").arg(size));
        const QString file = dir + "/klb-estralia.png";
        if (!QDir().mkpath(dir) || !klb::gui::disegnaIconaProgramma(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    // The scalable one: the same drawing, recorded as vector paths.
    const QString dir = root.filePath("hicolor/scalable/apps");
    const QString file = dir + "/klb-estralia.svg";
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    constexpr int kLato = 256;
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(kLato, kLato));
    svg.setViewBox(QRect(0, 0, kLato, kLato));
    svg.setTitle("KLB-Estralia");
    svg.setDescription("KLB-Estralia");
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    klb::gui::disegnaIconaProgramma(p, kLato);
    p.end();
    return 0;
}
