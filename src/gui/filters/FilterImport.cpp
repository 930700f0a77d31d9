/*
 * Fills a filter sheet from a matrix, a text file, the archive's draws or a saved system. The
 * chooser function asks for the source and its range, then hands over to the function of that
 * source, which can also be called directly with ready settings. The core does the writing into
 * the sheet; here its notice is shown and its outcome is reduced to one number, the last row
 * written, with 0 for a failure, a cancelled dialog or an empty import.
 */
#include "gui/filters/FilterImport.h"

#include "core/archive/archive_file.h"
#include "core/filter_windows/filter_files.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/filters/FilterToolDialogs.h"

namespace klb::gui {

namespace {
// The notice is shown even when rows were written, so a partial import can both warn and return
// its last row.
int dopo(QWidget* w, const EsitoImportazione& e) {
    if (e.avviso) mostraAvviso(w, *e.avviso);
    return e.ultimaRiga > 0 ? e.ultimaRiga : 0;
}
}  // namespace

int caricaMatriceNelFoglio(QWidget* w, Sessione& s, FoglioFiltro& f, const QString& file) {
    const EsitoFileFiltro e = caricaMatriceFiltro(s.dati, file.toStdString(), f);
    if (e.avviso) mostraAvviso(w, *e.avviso);
    // The last row is the rows present before plus the rows written: 12 before and 5 written give
    // 17.
    return e.ok && e.righeScritte > 0 ? e.righePrima + e.righeScritte : 0;
}

int importaTestoNelFoglio(QWidget* w, Sessione& s, FoglioFiltro& f, const QString& percorso,
                          const ImpostazioniPresenze* imp) {
    const EsitoFileFiltro e = importaFileTesto(percorso.toStdString(), f);
    if (e.avviso) mostraAvviso(w, *e.avviso);
    if (!e.ok || e.righeScritte == 0) return 0;
    const int ultima = e.righePrima + e.righeScritte;
    // The new rows get their settings now.
    if (imp) {
        // Only the rows just added are touched: with 12 before and 5 written, rows 13 to 17.
        // Cancelling the dialog in the other branch keeps the imported rows and leaves their
        // settings as the import wrote them.
        modificaPunteggi(f, e.righePrima + 1, ultima, *imp);
    } else {
        PresenzeDialog d(PresenzeDialog::Modo::Testo, 0, s.impostazioni, w, f.tipo);
        if (d.exec() == QDialog::Accepted)
            modificaPunteggi(f, e.righePrima + 1, ultima, d.impostazioni());
    }
    return ultima;
}

int importaVincentiNelFoglio(QWidget* w, Sessione& s, FoglioFiltro& f, int da, int a,
                             const ImpostazioniPresenze& imp) {
    const LetturaEstrazioni l = leggiSelezione(s.dati);
    std::vector<std::vector<int>> sorgente;
    // Draws are copied into plain integer lists, the form importaColonne also takes for a system's
    // columns.
    for (const Estrazione& x : l.estrazioni)
        sorgente.emplace_back(x.numeri.begin(), x.numeri.end());
    return dopo(w, importaColonne(f, sorgente, da, a, imp));
}

int importaSistemaNelFoglio(QWidget* w, Sessione& s, FoglioFiltro& f, const QString& nome, int da,
                            int a, const ImpostazioniPresenze& imp) {
    std::string errore;
    const auto colonne = leggiColonneSistema(s.dati, nome.toStdString(), &errore);
    if (!colonne) {
        Avviso(w, StileAvviso::Ok, "Sistema mancante:", "Il sistema = " + nome,
               "non esiste o non è un file di colonne valido.", QString::fromStdString(errore));
        return 0;
    }
    return dopo(w, importaColonne(f, *colonne, da, a, imp));
}

int importaDaSorgente(QWidget* w, Sessione& s, FoglioFiltro& f) {
    SorgenteImportDialog src(w);
    src.exec();
    using S = SorgenteImportDialog;
    // The result of exec is not used; the choice alone decides, and one that matches no branch
    // ends in the final return 0.
    const S::Sorgente scelta = src.scelta();
    if (scelta == S::Vincenti) {
        const int totale = static_cast<int>(leggiSelezione(s.dati).estrazioni.size());
        PresenzeDialog d(PresenzeDialog::Modo::Vincenti, totale, s.impostazioni, w, f.tipo);
        if (d.exec() == QDialog::Accepted)
            return importaVincentiNelFoglio(w, s, f, d.da(), d.a(), d.impostazioni());
        return 0;
    }
    if (scelta == S::Matrici || scelta == S::Sistemi) {
        using E = GestioneColFiltroDialog::Elenco;
        const bool sistemi = scelta == S::Sistemi;
        GestioneColFiltroDialog g(s.dati, s.impostazioni,
                                  sistemi      ? E::Sistemi
                                  : f.quadro() ? E::MatriciQuadro
                                               : E::Matrici,
                                  w);
        g.exec();
        const QString file = g.scelto();
        if (file.isEmpty()) return 0;
        if (!sistemi) return caricaMatriceNelFoglio(w, s, f, file);
        // Drops the four characters of the extension, so "abc.cna" becomes "abc", the bare name
        // that the system reader takes.
        const QString nome = file.left(file.size() - 4);
        // Read here just for the column count that bounds the dialog. The import reads the file
        // again and reports the error ignored here.
        const auto colonne = leggiColonneSistema(s.dati, nome.toStdString(), nullptr);
        int totale = colonne ? static_cast<int>(colonne->size()) : 0;
        // The range offered stops at the sheet's capacity: 1500 columns for a sheet of 1000 rows
        // are announced and cut to 1000.
        if (totale > f.capacita()) {
            Avviso(w, StileAvviso::Ok,
                   "Troppe Colonne :", QString("Sistema con troppe colonne %1").arg(totale),
                   QString("Verranno Caricate le prime = %1 Colonne").arg(f.capacita()));
            totale = f.capacita();
        }
        PresenzeDialog d(PresenzeDialog::Modo::Sistema, totale, s.impostazioni, w, f.tipo);
        if (d.exec() == QDialog::Accepted)
            return importaSistemaNelFoglio(w, s, f, nome, d.da(), d.a(), d.impostazioni());
        return 0;
    }
    if (scelta == S::FileTesto) {
        const QString p =
            scegliFile(w, ModoFile::Apri, "Apri ", {}, {filtroTesto()}, cartellaKlb(s.dati));
        if (!p.isEmpty()) return importaTestoNelFoglio(w, s, f, p);
    }
    return 0;
}

}  // namespace klb::gui
