#pragma once
// Helpers for the Qt tests: a session on a temporary data root.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "core/session/services.h"
#include "core/session/session.h"

namespace klb::test {

struct GuiSession {
    QTemporaryDir dir;
    std::unique_ptr<Sessione> s;
    GuiSession() {
        DataRoot root(dir.path().toStdString());
        root.ensureLayout({});
        s = std::make_unique<Sessione>(root);
        avvioSessione(*s, 60000000.0);
    }
};

// The pages of a PDF file the program printed (-1 when it cannot be read).
inline int paginePdf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression pagina("/Type\\s*/Page(?!s)");
    int n = 0;
    for (auto it = pagina.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext(); it.next()) ++n;
    return n;
}

}  // namespace klb::test
