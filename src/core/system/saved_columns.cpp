#include "core/system/saved_columns.h"

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/system/system_manager.h"

namespace klb {

std::optional<std::int64_t> righeSistemaSalvato(const DataRoot& root, const std::string& nome) {
    const auto t = leggiTestaSistema(root, nome);
    if (!t || !t->colonneSalvate) return std::nullopt;
    return *t->colonneSalvate;
}

LettoreSistemaSalvato::LettoreSistemaSalvato(const std::filesystem::path& cna,
                                             std::string_view sistema, std::int64_t righe,
                                             std::int64_t daByte, std::int64_t daRiga)
    : path_(cna), sistema_(sistema), righe_(righe), numero_(daRiga - 1) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(cna, ec)) in_ = std::make_unique<LineReader>(cna);
    if (in_ && (!in_->isOpen() || (daByte > 0 && !in_->seek(daByte)))) in_.reset();
    if (!in_) errore_ = "non esiste o non si può leggere";
}

LettoreSistemaSalvato::~LettoreSistemaSalvato() = default;

bool LettoreSistemaSalvato::aperto() const { return in_ != nullptr; }

std::int64_t LettoreSistemaSalvato::byteLetti() const { return in_ ? in_->position() : 0; }

std::string LettoreSistemaSalvato::messaggio() const {
    return messageFileName(path_) + ": " + errore_;
}

LettoreSistemaSalvato::Esito LettoreSistemaSalvato::prossima(Colonna& c) {
    if (!in_ || !errore_.empty()) return Esito::Errore;
    while (numero_ < righe_) {
        if (!in_->next(riga_)) {
            corto_ = !in_->failed();
            errore_ = corto_ ? "ha " + std::to_string(numero_) + " colonne, ne servono " +
                                   std::to_string(righe_)
                             : "errore di lettura dopo la riga " + std::to_string(numero_);
            return Esito::Errore;
        }
        ++numero_;
        if (colonnaVuota(sistema_, riga_)) {
            ++vuote_;
            continue;
        }
        const auto v = leggiColonnaSistema(riga_);
        if (!v) {
            errore_ = "riga " + std::to_string(numero_) + " non valida";
            return Esito::Errore;
        }
        c = *v;
        return Esito::Colonna;
    }
    return Esito::Fine;
}

}  // namespace klb
