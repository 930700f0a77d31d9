#include "gui/shell/SelfCheck.h"

#include <QString>
#include <QTextBrowser>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/reduced/lookup.h"
#include "core/session/session.h"
#include "gui/common/ShippedData.h"
#include "gui/common/HelpWindow.h"
#include "gui/shell/MainWindow.h"

namespace fs = std::filesystem;

namespace klb::gui {

namespace {

QString testo(const fs::path& p) { return QString::fromStdString(p.string()); }

// Every shipped default has its copy in the data folder.
bool predefiniti(const fs::path& distribuiti, const DataRoot& dati, QTextStream& out) {
    std::error_code ec;
    int copiati = 0, mancanti = 0;
    for (const fs::path& rel : shippedDefaults(distribuiti)) {
        if (fs::exists(dati.resolve(rel.generic_string()), ec)) {
            ++copiati;
        } else {
            ++mancanti;
            out << "manca nella cartella dei dati: " << testo(rel) << "\n";
        }
    }
    out << "predefiniti: " << copiati << " file in " << testo(dati.root()) << "\n";
    return copiati > 0 && mancanti == 0;
}

bool help(MainWindow& w, QTextStream& out) {
    HelpWindow* h = apriHelp(w);
    const bool ok = h && h->mostraPagina("index.html");
    out << "help: " << (h ? h->cartella() : QString()) << "/index.html"
        << (ok ? "" : " non trovata") << "\n";
    if (h) h->close();
    return ok;
}

// The first system of the catalogue's list, through the program's lookup.
bool catalogo(const fs::path& distribuiti, const DataRoot& dati, QTextStream& out) {
    const fs::path lista = distribuiti / "catalogo" / "ridotti" / "manifest.txt";
    const auto bytes = readFileBytes(lista);
    if (!bytes) {
        out << "catalogo: " << testo(lista) << " non trovato\n";
        return false;
    }
    std::istringstream righe(*bytes);
    std::string riga;
    while (std::getline(righe, riga)) {
        if (riga.empty() || riga[0] == '#') continue;
        const std::size_t a = riga.find(';');
        const std::size_t b = riga.find(';', a + 1);
        if (a == std::string::npos || b == std::string::npos) break;
        const std::string chiave = riga.substr(0, a);
        const std::string colonne = riga.substr(a + 1, b - a - 1);
        const RisultatoRidotto r = CercaRidottoCatalogo(chiave, dati);
        const bool ok = r.trovato() && std::to_string(r.conteggio) == colonne;
        out << "catalogo: " << QString::fromStdString(chiave) << " " << r.conteggio << " colonne"
            << (ok ? "" : QString(" (attese %1) ").arg(QString::fromStdString(colonne)))
            << QString::fromStdString(r.messaggio) << "\n";
        return ok;
    }
    out << "catalogo: " << testo(lista) << " non elenca alcun sistema\n";
    return false;
}

}  // namespace

bool controllaFileDistribuiti(MainWindow& w, QTextStream& out) {
    const fs::path distribuiti = shippedDataFolder();
    const DataRoot& dati = w.sessione().dati;
    out << "file distribuiti: " << testo(distribuiti) << "\n";
    const bool a = predefiniti(distribuiti, dati, out);
    const bool b = help(w, out);
    const bool c = catalogo(distribuiti, dati, out);
    out.flush();
    return a && b && c;
}

}  // namespace klb::gui
