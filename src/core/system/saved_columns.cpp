/*
 * Reads a saved system's column file line by line, up to the count in its header. Both
 * constructors leave either an open reader or an error text; prossima then advances numero_ and
 * returns a column, the end or an error. An error is final: errore_ stays set and every later call
 * fails.
 */
#include "core/system/saved_columns.h"

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/system/system_manager.h"

namespace klb {

RigheSalvate righeSistemaSalvato(const DataRoot& root, const std::string& nome) {
    RigheSalvate r;
    const auto t = leggiTestaSistema(root, nome);
    if (!t) {
        r.errore = "klb\\" + nome + ".qdf: non esiste o non si può leggere";
        return r;
    }
    r.righe = t->colonneSalvate;
    r.errore = t->errore;
    return r;
}

LettoreSistemaSalvato::LettoreSistemaSalvato(const DataRoot& root, const std::string& nome)
    : sistema_(nome) {
    const RigheSalvate r = righeSistemaSalvato(root, nome);
    // A name that nomeSicuro refuses leaves path_ empty, so no file is opened below.
    if (nomeSicuro(nome)) path_ = findCaseInsensitive(root.resolve("klb"), nome + ".cna");
    if (!r.righe) {
        errore_ = r.errore;  // names the definition already
        return;
    }
    righe_ = fine_ = *r.righe;
    // Set only once the header has given a count; while it is empty, messaggio adds no file name.
    colpevole_ = path_;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path_, ec)) in_ = std::make_unique<LineReader>(path_);
    if (in_ && !in_->isOpen()) in_.reset();
    if (!in_) errore_ = "non esiste o non si può leggere";
}

// `righe` remains the count of the whole file even when starting midway. With `daRiga` 5, numero_
// starts at 4 and the first line read becomes 5, so errors still name the file's own line numbers.
LettoreSistemaSalvato::LettoreSistemaSalvato(const std::filesystem::path& cna,
                                             std::string_view sistema, std::int64_t righe,
                                             std::int64_t daByte, std::int64_t daRiga)
    : path_(cna),
      colpevole_(cna),
      sistema_(sistema),
      righe_(righe),
      fine_(righe),
      numero_(daRiga - 1) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(cna, ec)) in_ = std::make_unique<LineReader>(cna);
    // A failed seek drops the reader, as reading on from the wrong place would number the lines
    // wrongly.
    if (in_ && (!in_->isOpen() || (daByte > 0 && !in_->seek(daByte)))) in_.reset();
    if (!in_) errore_ = "non esiste o non si può leggere";
}

LettoreSistemaSalvato::~LettoreSistemaSalvato() = default;

bool LettoreSistemaSalvato::aperto() const { return in_ != nullptr; }

std::int64_t LettoreSistemaSalvato::byteLetti() const { return in_ ? in_->position() : 0; }

std::string LettoreSistemaSalvato::messaggio() const {
    // A fault of the header is told naming the definition already.
    if (colpevole_.empty()) return errore_;
    return messageFileName(colpevole_) + ": " + errore_;
}

LettoreSistemaSalvato::Esito LettoreSistemaSalvato::prossima(Colonna& c) {
    if (!in_ || !errore_.empty()) return Esito::Errore;
    while (numero_ < fine_) {
        if (!in_->next(riga_)) {
            // Running out of lines and a read error both end here; failed() tells them apart. With
            // 3 lines counted and 2 present, numero_ is still 2, hence "ha 2 colonne, ne servono
            // 3".
            corto_ = !in_->failed();
            errore_ = corto_ ? "ha " + std::to_string(numero_) + " colonne, ne servono " +
                                   std::to_string(righe_)
                             : "errore di lettura dopo la riga " + std::to_string(numero_);
            return Esito::Errore;
        }
        // Counted before the line is checked, so empty draws use up the header's count too and an
        // error names the line at fault.
        ++numero_;
        if (colonnaVuota(sistema_, riga_)) {
            ++vuote_;
            continue;
        }
        if (const auto v = leggiColonnaSistema(riga_)) {
            c = *v;
            return Esito::Colonna;
        }
        // Six numbers tell which one is wrong.
        errore_ = "riga " + std::to_string(numero_) + " non valida";
        if (const auto numeri = leggiRigaColonna(riga_)) {
            numeroSbagliato_ = true;
            errore_ += ": " + difettoColonna(*numeri);
        }
        return Esito::Errore;
    }
    return Esito::Fine;
}

std::int64_t colonneSistemaSalvato(const std::filesystem::path& cna, std::string_view sistema,
                                   std::int64_t righe) {
    // Outside the archive the header's count is returned without opening the file.
    if (righe <= 0 || !sistemaArchivio(sistema)) return righe;
    LettoreSistemaSalvato in(cna, sistema, righe);
    in.perOgniColonna([](const Colonna&) { return true; });
    // 10 lines with 3 empty draws give 7. A file that does not open has passed over none, so
    // `righe` comes back unchanged.
    return righe - in.vuote();
}

}  // namespace klb
