#pragma once
// Helpers for the Qt tests: a session on a temporary data root.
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

}  // namespace klb::test
