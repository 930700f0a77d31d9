#include "core/develop/reduction.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/base/currency.h"
#include "core/base/file_messages.h"
#include "core/base/popcount.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine_plan.h"
#include "core/develop/engine_subsets.h"
#include "core/develop/recalc.h"

namespace klb {

bool rappresenta(const std::uint8_t* a, const std::uint8_t* b, int g) {
    int comuni = 0;
    for (int i = 0, j = 0; i < 6 && j < 6;) {
        if (a[i] == b[j]) {
            ++comuni;
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return comuni >= 7 - g;
}

namespace {

constexpr int kPassoPesi = 201;  // slots weighed between stop checks

class Riduzione {
public:
    Riduzione(const DatiSviluppo& r, EsitoSviluppo& e, const ProgressSink& sink,
              std::stop_token stop, bool indice)
        : r_(r), e_(e), sink_(sink), stop_(std::move(stop)), g_(r.TipoSviluppo) {
        if (indice) indice_.emplace(7 - g_);
        anello_.resize(kAnelloRiduzione + 1);
        blocco_.reserve(kBloccoRiduzione + 1);
    }
    ~Riduzione() {
        if (ridotto_) std::fclose(ridotto_);
    }

    // The whole reduction; false when stopped or failed.
    bool esegui() {
        const std::int64_t n = static_cast<std::int64_t>(e_.NumColonne) + e_.RigheFile;
        obiettivo_ = roundHalfEven(static_cast<double>(n + 1) / 100.0 *
                                   static_cast<double>(r_.PercentualeRiduzione));
        percorsoRidotto_ = r_.fileRidotto.empty() && !r_.fileLavoro.empty()
                               ? r_.fileLavoro.parent_path() / "klb2.klb"
                               : r_.fileRidotto;
        if (!percorsoRidotto_.empty()) {
            ridotto_ = std::fopen(percorsoRidotto_.c_str(), "wb");
            if (!ridotto_) return guasto(errno);
        }
        altre_ = e_.NumColonne > kBloccoRiduzione || e_.RigheFile > 0;
        // Store phase.
        for (std::int32_t i = 1; i <= e_.NumColonne && !finito_; ++i)
            if (!prendi(e_.store.colonna(i))) return false;
        // Working-file phase.
        if (e_.RigheFile > 0 && !finito_) {
            LettoreColonne in(r_.fileLavoro);
            Colonna c{};
            for (std::int32_t j = 0; j < e_.RigheFile && !finito_; ++j) {
                if (in.prossima(c) != LettoreColonne::Esito::Colonna) {
                    e_.errore = ErroreSviluppo::Imprevisto;
                    e_.numeroErrore = 62;
                    e_.dettaglio = "Errore di lettura: " + r_.fileLavoro.filename().string();
                    e_.dettaglio2 = in.errore();
                    return false;
                }
                if (!prendi(c.data())) return false;
            }
        }
        // Last block.
        altre_ = false;
        if (!finito_ && !blocco_.empty()) {
            if (!pesa()) return false;
            if (guasto_) return false;
        }
        if (stop_.stop_requested()) return false;
        return chiudi();
    }

private:
    struct Slot {
        std::int32_t peso;
        std::uint8_t n[6];
        Bit90 insieme;  // the numbers as bits: shared numbers by a popcount
    };
    bool vicine(const Slot& a, const Slot& b) const {
        return (a.insieme & b.insieme).conta() >= 7 - g_;
    }

    bool rappresentatoDaScelte(const std::uint8_t* c) const {
        if (indice_) return indice_->qualcuno(c);
        for (const Colonna& k : scelte_)
            if (rappresenta(k.data(), c, g_)) return true;
        return false;
    }

    // One conditioned column, in order.
    bool prendi(const std::uint8_t* c) {
        if (finali_ > 0 && rappresentatoDaScelte(c)) {
            if (++rappresentate_ >= obiettivo_) finito_ = true;
            return true;
        }
        Slot s{0, {c[0], c[1], c[2], c[3], c[4], c[5]}, {}};
        for (int k = 0; k < 6; ++k) s.insieme = s.insieme | Bit90::di(c[k]);
        blocco_.push_back(s);
        if (static_cast<std::int32_t>(blocco_.size()) < kBloccoRiduzione) return true;
        if (!pesa() || guasto_) return false;
        if (rappresentate_ >= obiettivo_) {
            finito_ = true;
            return true;
        }
        if (stop_.stop_requested()) return false;
        avanzamento();
        return true;
    }

    // `PesaBlocco`, then `ScegliColonne`; false when stopped while weighing.
    bool pesa() {
        const std::size_t n = blocco_.size();
        for (Slot& s : blocco_) s.peso = 1;
        const bool pesato = withPopcount([&] {
            for (std::size_t k = 0; k < n; ++k) {
                for (std::size_t l = k + 1; l < n; ++l)
                    if (vicine(blocco_[k], blocco_[l])) {
                        ++blocco_[k].peso;
                        ++blocco_[l].peso;
                    }
                if ((k + 1) % kPassoPesi == 0 && stop_.stop_requested()) return false;
            }
            return true;
        });
        if (!pesato) return false;
        scegli();
        return true;
    }

    void scegli() {
        for (;;) {
            std::size_t b = 0;
            std::int32_t peso = 0;
            for (std::size_t i = 0; i < blocco_.size(); ++i)
                if (blocco_[i].peso > peso) {
                    peso = blocco_[i].peso;
                    b = i;
                }
            if (peso <= 0) return;
            const Slot scelta = blocco_[b];
            std::int32_t conta = 0;
            withPopcount([&] {
                for (const Slot& s : blocco_) conta += vicine(scelta, s);
            });
            if (conta < peso) {
                blocco_[b].peso = conta;
                continue;
            }
            if (!tieni(scelta.n)) return;
            for (std::size_t m = 0; m < blocco_.size();) {
                if (vicine(scelta, blocco_[m])) {
                    blocco_[m] = blocco_.back();
                    blocco_.pop_back();
                    ++rappresentate_;
                } else {
                    ++m;
                }
            }
            if (rappresentate_ >= obiettivo_) return;
            if (altre_ && static_cast<std::int32_t>(blocco_.size()) < kRestoRiduzione) return;
            if (blocco_.empty()) return;
        }
    }

    // A kept column: into the ring, the oldest one out to klb\klb2.klb.
    bool tieni(const std::uint8_t* c) {
        ++finali_;
        if (++posizione_ > kAnelloRiduzione) {
            posizione_ = 1;
            pieno_ = true;
        }
        Colonna& slot = anello_[static_cast<std::size_t>(posizione_)];
        if (pieno_ && !scrivi(slot)) return false;
        slot = {c[0], c[1], c[2], c[3], c[4], c[5]};
        if (indice_)
            indice_->aggiungi(c);
        else
            scelte_.push_back(slot);
        return true;
    }

    bool scrivi(const Colonna& c) {
        if (!ridotto_) {
            traboccate_.push_back(c);
            return true;
        }
        const std::string riga = rigaLavoro(c.data()) + "\r\n";
        if (std::fwrite(riga.data(), 1, riga.size(), ridotto_) != riga.size()) return guasto(errno);
        return true;
    }

    bool guasto(int err) {
        guasto_ = true;
        finito_ = true;
        e_.errore = err == ENOSPC ? ErroreSviluppo::DiscoPieno : ErroreSviluppo::Imprevisto;
        e_.numeroErrore = err == ENOSPC ? 61 : 57;
        e_.dettaglio = err == ENOSPC ? "Spazio sul disco esaurito elaborazione interrotta"
                                     : "Impossibile scrivere " + messageFileName(percorsoRidotto_) +
                                           ": " + errorReason(err);
        return false;
    }

    void avanzamento() const {
        ProgressReport p;
        p.done = rappresentate_;
        p.total = static_cast<std::int64_t>(e_.NumColonne) + e_.RigheFile;
        p.found = e_.ColonneTrovate;
        p.kept = finali_;
        p.accepted = finali_;
        report(sink_, p);
    }

    // `ChiudiRiduzione`: the overflow file, then the ring slot by slot,
    // become the columns; what the store cannot hold goes to the working file.
    bool chiudi() {
        const std::int64_t fuori = finali_ > kAnelloRiduzione ? finali_ - kAnelloRiduzione : 0;
        std::vector<Colonna> tenute;
        tenute.reserve(static_cast<std::size_t>(finali_));
        if (ridotto_) {
            errno = 0;
            const bool ok = std::fflush(ridotto_) == 0 && !std::ferror(ridotto_);
            const int err = errno;
            std::fclose(ridotto_);
            ridotto_ = nullptr;
            if (!ok) return guasto(err);
            if (fuori > 0) {
                LettoreColonne in(percorsoRidotto_);
                Colonna c{};
                for (std::int64_t j = 0; j < fuori; ++j) {
                    if (in.prossima(c) != LettoreColonne::Esito::Colonna) return guasto(EIO);
                    tenute.push_back(c);
                }
            }
        } else {
            tenute = traboccate_;
        }
        for (std::int32_t s = 1;
             s <= kAnelloRiduzione && static_cast<std::int64_t>(tenute.size()) < finali_; ++s) {
            const Colonna& c = anello_[static_cast<std::size_t>(s)];
            if (c[0] == 0) break;
            tenute.push_back(c);
        }
        // The store, grown to the program's capacity when the kept columns
        // need it; the rest in the working file.
        const auto k = static_cast<std::int64_t>(tenute.size());
        std::int32_t cap = e_.store.capacita();
        if (k > cap && r_.MaxColonne > cap) {
            const auto voluta = static_cast<std::int32_t>(std::min<std::int64_t>(k, r_.MaxColonne));
            if (e_.store.cresci(voluta, 0)) cap = voluta;
        }
        const auto nello = static_cast<std::int32_t>(std::min<std::int64_t>(k, cap));
        for (std::int32_t j = 0; j < nello; ++j)
            e_.store.scrivi(j + 1, tenute[static_cast<std::size_t>(j)]);
        std::int32_t righe = 0;
        if (!r_.fileLavoro.empty()) {
            FILE* f = std::fopen(r_.fileLavoro.c_str(), "wb");
            if (!f) return guasto(errno);
            for (std::int64_t j = nello; j < k; ++j) {
                const std::string riga =
                    rigaLavoro(tenute[static_cast<std::size_t>(j)].data()) + "\r\n";
                if (std::fwrite(riga.data(), 1, riga.size(), f) != riga.size()) {
                    const int err = errno;
                    std::fclose(f);
                    return guasto(err);
                }
                ++righe;
            }
            errno = 0;
            if (std::fclose(f) != 0) return guasto(errno);
        }
        e_.NumColonne = nello;
        e_.RigheFile = righe;
        e_.ColonneFinali = static_cast<std::int32_t>(finali_);
        e_.ColonneRappresentate = static_cast<std::int32_t>(rappresentate_);
        avanzamento();
        return true;
    }

    const DatiSviluppo& r_;
    EsitoSviluppo& e_;
    const ProgressSink& sink_;
    std::stop_token stop_;
    int g_;
    std::optional<IndiceSottoinsiemi> indice_;
    std::vector<Colonna> scelte_;  // every kept column, for the plain comparison
    std::vector<Slot> blocco_;
    std::vector<Colonna> anello_;      // slots 1..10000
    std::vector<Colonna> traboccate_;  // the overflow when no file is named
    std::int32_t posizione_ = 0;
    bool pieno_ = false;
    bool altre_ = false;  // more columns may come after this block
    bool finito_ = false;
    bool guasto_ = false;
    std::int64_t finali_ = 0, rappresentate_ = 0, obiettivo_ = 0;
    std::filesystem::path percorsoRidotto_;
    FILE* ridotto_ = nullptr;
};

}  // namespace

bool riduzionePercentuale(const DatiSviluppo& r, EsitoSviluppo& e, const ProgressSink& sink,
                          std::stop_token stop, bool indice) {
    if (r.TipoSviluppo < 2 || r.TipoSviluppo > 6 || e.SoloConteggio) return true;
    bool ok = false;
    {
        Riduzione rid(r, e, sink, stop, indice);
        ok = rid.esegui();
    }
    if (ok && r.StatoSviluppo >= 1) {
        e.ContaDistribuzione = true;
        e.distribuzione = contaSviluppo(r, e.store, e.NumColonne, e.RigheFile, stop);
        ok = e.distribuzione != nullptr;
    } else if (ok) {
        e.ContaDistribuzione = false;
        e.distribuzione.reset();
    }
    if (ok) return true;
    // Stopped or failed: nothing of the run is kept.
    e.interrotto = true;
    e.store.rilascia();
    e.distribuzione.reset();
    e.NumColonne = e.RigheFile = e.ColonneTrovate = e.ColonneFinali = 0;
    e.ColonneRappresentate = 0;
    if (!r.fileLavoro.empty()) svuotaFileLavoro(r.fileLavoro);
    return false;
}

}  // namespace klb
