#include "core/develop/recalc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/base/textfile.h"
#include "core/base/worker_pool.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine_plan.h"
#include "core/system/saved_columns.h"
#include "core/system/system_files.h"

namespace klb {

namespace {

constexpr std::size_t kBuffer = 1 << 20;
// The error numbers of the run's message: file not found, a value that is
// not a column number, a column cut short at the end of the file.
constexpr std::int32_t kErroreFileMancante = 53;
constexpr std::int32_t kErroreValore = 13;
constexpr std::int32_t kErroreFineFile = 62;

bool separatore(int ch) { return ch == ' ' || ch == ',' || ch == '\t' || ch == '\r' || ch == '\n'; }

// What a definition that holds no count of its columns is told by.
constexpr const char* kSenzaConteggio = "la definizione del sistema non dice quante colonne ha";

// Why the snapshot's system has no count of its columns.
std::string senzaConteggio(const DatiSviluppo& r) {
    return r.DifettoRigheSistema.empty() ? std::string(kSenzaConteggio) : r.DifettoRigheSistema;
}

// What is wrong with the column file of the snapshot's system, or nothing
// when its counted lines read.
std::optional<std::string> difettoFileColonne(const DatiSviluppo& r, std::stop_token stop) {
    if (!r.RigheSistema) return senzaConteggio(r);
    LettoreSistemaSalvato in(r.fileSistema, r.NomeSistema, *r.RigheSistema);
    if (!in.aperto()) return std::string("Il file delle colonne non esiste o non si può leggere.");
    std::int64_t n = 0;
    if (!in.perOgniColonna(
            [&](const Colonna&) { return ++n % kPassoRicalcolo != 0 || !stop.stop_requested(); }))
        return in.errore();
    return std::nullopt;
}

// Columns read ahead and judged together, and the fixed share of one worker
// at a time: the verdicts never depend on the thread count.
constexpr std::size_t kLotto = std::size_t{1} << 18;
constexpr std::size_t kPezzo = 4096;

// The verdict of every column of `lotto` into `buone`, on `nt` workers, each
// with its own judge, while this thread does `intanto` (on one thread, after
// the judging); false when stopped.
template <class Intanto>
bool giudicaLotto(const PianoSviluppo& piano, const std::array<std::int32_t, 91>& stati,
                  const std::vector<Colonna>& lotto, std::vector<std::uint8_t>& buone, unsigned nt,
                  const std::stop_token& stop, Intanto&& intanto) {
    buone.assign(lotto.size(), 0);
    const std::size_t pezzi = (lotto.size() + kPezzo - 1) / kPezzo;
    std::atomic<std::size_t> prossimo{0};
    auto lavora = [&] {
        GiudiceColonne giudice(piano, stati);
        for (;;) {
            const std::size_t p = prossimo.fetch_add(1, std::memory_order_relaxed);
            if (p >= pezzi || stop.stop_requested()) return;
            const std::size_t fine = std::min(lotto.size(), (p + 1) * kPezzo);
            for (std::size_t i = p * kPezzo; i < fine; ++i) buone[i] = giudice.accetta(lotto[i]);
        }
    };
    nt = static_cast<unsigned>(std::min<std::size_t>(std::max(1u, nt), pezzi));
    if (nt <= 1) {
        lavora();
        intanto();
    } else {
        WorkerGroup giudici(nt, [&](unsigned) { lavora(); });
        intanto();
        giudici.wait();  // the judges no pool thread began run here
    }
    return !stop.stop_requested();
}

// The fast road: the file cut into pieces of whole lines that
// the workers read and judge, each keeping only its accepted columns, while
// the pieces judged already are handed over in file order. It takes only
// lines of six numbers 1..90 (or blank lines); anything else, from the piece
// that holds it on, goes to the general reader, which gives the same columns
// and names what is wrong.
constexpr std::size_t kPezzoByte = std::size_t{64} << 10;

// Cache-line aligned: neighbouring pieces are read by different threads
// and handed over by another at the same time.
struct alignas(64) Pezzo {
    std::size_t da = 0, a = 0;  // bytes of the file
    std::int64_t righe = 0;     // line ends in the piece
    std::int64_t colonne = 0;   // columns read
    bool regolare = true;
    std::vector<Colonna> tenute;
    std::atomic<std::uint32_t> pronto{0};
    // Set once its rows are reserved: only the piece's reader waits on it.
    std::atomic<std::uint32_t> riservato{0};
    // The store rows reserved for the first `quante` kept columns.
    std::uint8_t* dove = nullptr;
    std::size_t quante = 0;
};

// One field of the fixed layout, " 7 " or " 12", after the number `prima`:
// its value, `male` set unless it is a number above `prima` up to 90. No
// branch: one or two digits is a toss-up from field to field, and a
// mispredicted jump costs more than the field.
inline int campoFisso(const char* p, int prima, unsigned& male) {
    const unsigned d1 = static_cast<unsigned char>(p[1]) - unsigned{'0'};
    const unsigned d2 = static_cast<unsigned char>(p[2]) - unsigned{'0'};
    const bool uno = p[2] == ' ';
    const int v = static_cast<int>(uno ? d1 : d1 * 10 + d2);
    male |= static_cast<unsigned>(p[0] != ' ') | static_cast<unsigned>(d1 > 9) |
            (static_cast<unsigned>(!uno) &
             (static_cast<unsigned>(d2 > 9) | static_cast<unsigned>(d1 == 0))) |
            static_cast<unsigned>(v <= prima) | static_cast<unsigned>(v > 90);
    return v;
}

// A line of the fixed layout with six numbers 1..90 ascending into `c`.
inline bool rigaFissa(const char* p, Colonna& c) {
    unsigned male = 0;
    int prima = 0;
    for (int k = 0; k < 6; ++k, p += 3) {
        prima = campoFisso(p, prima, male);
        c[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(prima);
    }
    return male == 0;
}

// One reader of pieces: its judge, its buffer of the file, the pieces it
// read whose columns still wait for their store rows, and its buffers of
// kept columns, used again piece after piece (fresh ones would cost their
// pages' first touch, and freed on another thread the heap's trimming).
struct LettorePezzi {
    LettorePezzi(const PianoSviluppo& piano, const std::array<std::int32_t, 91>& stati)
        : giudice(piano, stati) {}
    GiudiceColonne giudice;
    std::vector<char> buf;
    std::deque<std::size_t> daCopiare;
    std::vector<std::vector<Colonna>> liberi;
};

// What a worker reads of a piece, kept on its own stack while it reads.
struct LetturaPezzo {
    std::vector<Colonna> tenute;
    std::int64_t righe = 0;    // line ends
    std::int64_t colonne = 0;  // columns read
};

// A line of another layout, read field by field from `p` up to its end
// (past it, counted in `righe`): false unless it holds six different numbers
// of 1..90, given in ascending order. Out of line: it is rare, and kept out
// of the loop over the program's own lines it leaves that loop small enough
// to be compiled whole.
[[gnu::noinline]] bool rigaLibera(const char*& p, const char* fine, Colonna& c,
                                  std::int64_t& righe) {
    c = Colonna{};
    int k = 0;
    for (;;) {
        while (p < fine && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\r')) {
            if (*p == '\r' && p + 1 < fine && p[1] != '\n') return false;
            ++p;
        }
        if (p >= fine || *p == '\n') break;
        if (*p < '1' || *p > '9' || k == 6) return false;
        int v = *p++ - '0';
        if (p < fine && *p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
        if (p < fine && !separatore(static_cast<unsigned char>(*p))) return false;
        if (v > 90) return false;
        c[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(v);
    }
    if (p < fine) {
        ++p;
        ++righe;
    }
    if (k != 6) return false;
    // Saved columns are in order already; sort only the others.
    if (!std::is_sorted(c.begin(), c.end())) std::sort(c.begin(), c.end());
    return std::adjacent_find(c.begin(), c.end()) == c.end();
}

// Reads the lines of `testo` and judges each column as it comes; false where
// the general reader is to take over (and name what is wrong), what was read
// here then counting for nothing. That reader has the last word on every
// line but the plain ones: a line of blanks, a lone carriage return and a
// last line without its end go to it, so that the lines counted here are the
// lines it counts.
bool leggiPezzo(const std::vector<char>& testo, LetturaPezzo& pz, GiudiceColonne& giudice) {
    const char* p = testo.data();
    const char* const fine = p + testo.size();
    if (!testo.empty() && testo.back() != '\n') return false;
    pz.tenute.clear();
    // Room for every line of the program's layout at once, not grown by copies.
    pz.tenute.reserve(testo.size() / 20 + 1);
    pz.righe = pz.colonne = 0;
    // The first 16 bytes of the last line of the fixed layout, and its column.
    std::uint64_t prima0 = 0, prima1 = 0;
    bool precedente = false;
    Colonna c{};
    while (p < fine) {
        // The program's own lines: six fields of three characters, " 7 " or
        // " 12", then CR LF. Anything else is read field by field below.
        bool fissa = false;
        if (fine - p >= 20 && p[18] == '\r' && p[19] == '\n') {
            std::uint64_t b0, b1;
            std::memcpy(&b0, p, 8);
            std::memcpy(&b1, p + 8, 8);
            bool ok;
            if (precedente && b0 == prima0 && b1 == prima1) {
                // The first five fields as on the line before (a saved
                // system in order): only the sixth is read.
                unsigned male = 0;
                c[5] = static_cast<std::uint8_t>(campoFisso(p + 15, c[4], male));
                ok = male == 0;
            } else {
                ok = rigaFissa(p, c);
            }
            if (ok) {
                prima0 = b0;
                prima1 = b1;
                precedente = true;
                p += 20;
                ++pz.righe;
                fissa = true;
            }
        }
        if (!fissa) {
            precedente = false;
            if (!rigaLibera(p, fine, c, pz.righe)) return false;
        }
        // One place that keeps a column: with two, the compiler calls
        // push_back out of line, and the call costs more than the judging
        // of a kept column.
        ++pz.colonne;
        if (giudice.accetta(c)) pz.tenute.push_back(c);
    }
    return true;
}

// The column file read piece by piece with positioned reads: each worker
// copies its own piece into a buffer of its own, warm in its cache, with no
// mapping whose page faults and final unmapping would run on every core.
class FileAPezzi {
public:
    explicit FileAPezzi(const std::filesystem::path& file) {
        fd_ = openPlainFile(file);
        if (fd_ < 0) return;
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        size_ = static_cast<std::size_t>(st.st_size);
    }
    ~FileAPezzi() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileAPezzi(const FileAPezzi&) = delete;
    FileAPezzi& operator=(const FileAPezzi&) = delete;
    bool aperto() const { return fd_ >= 0; }
    std::size_t size() const { return size_; }

    // Bytes [da, a) into `buf`; false on a read error or a file cut short.
    bool leggi(std::size_t da, std::size_t a, std::vector<char>& buf) const {
        buf.resize(a - da);
        std::size_t fatti = 0;
        while (fatti < buf.size()) {
            const ssize_t k = ::pread(fd_, buf.data() + fatti, buf.size() - fatti,
                                      static_cast<off_t>(da + fatti));
            if (k < 0 && errno == EINTR) continue;
            if (k <= 0) return false;
            fatti += static_cast<std::size_t>(k);
        }
        return true;
    }

    // Where piece i starts: after the first line end at or after its
    // nominal start's byte before, so that pieces hold whole lines and each
    // worker finds its own bounds (the end of the file when there is none).
    // A line longer than a piece leaves pieces empty.
    std::size_t inizioPezzo(std::size_t i, std::vector<char>& buf) const {
        const std::size_t nominale = i * kPezzoByte;
        if (nominale == 0) return 0;
        if (nominale >= size_) return size_;
        constexpr std::size_t kPasso = 256;
        for (std::size_t da = nominale - 1; da < size_; da += kPasso) {
            const std::size_t a = std::min(size_, da + kPasso);
            if (!leggi(da, a, buf)) return size_;
            if (const void* nl = std::memchr(buf.data(), '\n', buf.size()))
                return da + static_cast<std::size_t>(static_cast<const char*>(nl) - buf.data()) + 1;
        }
        return size_;
    }

private:
    int fd_ = -1;
    std::size_t size_ = 0;
};

}  // namespace

LettoreColonne::LettoreColonne(const std::filesystem::path& file) {
    std::error_code ec;
    f_ = fopenPlainFile(file);
    if (!f_) return;
    const auto size = std::filesystem::file_size(file, ec);
    totali_ = ec ? 0 : static_cast<std::int64_t>(size);
}

LettoreColonne::~LettoreColonne() {
    if (f_) std::fclose(f_);
}

// Called for every byte: kept inline in the reading loop.
[[gnu::always_inline]] inline int LettoreColonne::carattere() {
    if (pos_ >= len_) {
        // The buffer only once something is read: a run that the fast road
        // reads whole never fills it.
        if (buf_.empty()) buf_.resize(kBuffer);
        len_ = f_ ? std::fread(buf_.data(), 1, buf_.size(), f_) : 0;
        pos_ = 0;
        if (len_ == 0) return -1;
    }
    ++letti_;
    return static_cast<unsigned char>(buf_[pos_++]);
}

LettoreColonne::Esito LettoreColonne::prossima(Colonna& c) {
    int ch = carattere();
    std::int64_t inizio = riga_;  // the line the column starts on
    for (int k = 0; k < 6; ++k) {
        while (separatore(ch)) {
            if (ch == '\n') ++riga_;
            ch = carattere();
        }
        if (k == 0) inizio = riga_;
        if (ch < 0) {
            // A read error is no end of the file: what follows would be lost.
            if (f_ && std::ferror(f_)) {
                errore_ = "riga " + std::to_string(riga_) + ": errore di lettura del file";
                return Esito::Errore;
            }
            if (k == 0) return Esito::Fine;
            troncata_ = true;
            errore_ = "riga " + std::to_string(inizio) + ": la colonna ha solo " +
                      std::to_string(k) + " numeri";
            return Esito::Errore;
        }
        int v = 0;
        bool cifre = false;
        while (ch >= '0' && ch <= '9') {
            v = std::min(v * 10 + (ch - '0'), 1000);
            cifre = true;
            ch = carattere();
        }
        if (!cifre || (ch >= 0 && !separatore(ch))) {
            errore_ = "riga " + std::to_string(riga_) + ": un valore non è un numero";
            return Esito::Errore;
        }
        if (v < 1 || v > 90) {
            errore_ = "riga " + std::to_string(riga_) + ": il numero " + std::to_string(v) +
                      " non è tra 1 e 90";
            return Esito::Errore;
        }
        c[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v);
    }
    if (ch == '\n') ++riga_;
    // The separator after the sixth number is spent; a line end counted.
    std::sort(c.begin(), c.end());
    if (std::adjacent_find(c.begin(), c.end()) != c.end()) {
        errore_ = "riga " + std::to_string(inizio) + ": un numero si ripete";
        return Esito::Errore;
    }
    return Esito::Colonna;
}

EsitoSviluppo ricalcolaColonne(const DatiSviluppo& dati, const ProgressSink& sink,
                               std::stop_token stop) {
    // The run's own options: no orthogonal code (that road never
    // recalculates) and the selection sizes of a recalculation.
    DatiSviluppo r = dati;
    if (r.TipoSviluppo < 1) r.TipoSviluppo = 1;
    r.CodiceGaranzia = 0;
    r.SogliaAttesa = kSogliaAttesaRicalcolo;
    r.RestoAttesa = kRestoAttesaRicalcolo;

    EsitoSviluppo e;
    e.SoloConteggio = r.SoloConteggio;
    const bool percentuale = r.PercentualeRiduzione < 100.0f && r.TipoSviluppo >= 2;
    e.ContaDistribuzione = r.StatoSviluppo >= 1 && !r.SoloConteggio && !percentuale;
    e.TipoSistema = r.DifferenzaColonne >= 1
                        ? "Differ. tra Colonne " + std::to_string(r.DifferenzaColonne)
                        : "Sistema Rielaborato";
    for (int n = 1; n <= 90; ++n) e.NumeriInGioco += r.StatoNumeriPronostico[n] >= 1;

    // A failed run: its message, no column kept, the working file empty.
    auto fallita = [&](std::int32_t numero, std::string riga3, std::string riga4) {
        if (!r.SoloConteggio && !r.fileLavoro.empty()) svuotaFileLavoro(r.fileLavoro);
        e.interrotto = true;
        e.errore = ErroreSviluppo::Imprevisto;
        e.numeroErrore = numero;
        e.dettaglio = std::move(riga3);
        e.dettaglio2 = std::move(riga4);
        e.store.rilascia();
        e.NumColonne = e.RigheFile = e.ColonneTrovate = e.ColonneFinali = 0;
        return std::move(e);
    };

    const std::string manomesso = avvisoManomesso(r.NomeFileSistema)[0];
    // A column file that is missing or damaged never costs the columns the
    // system holds: those are re-tested instead, and the user is told.
    std::vector<Colonna> tenute;
    if (r.ColonneTenute && (r.RigheLavoroTenute > 0 || !r.ColonneTenute->empty())) {
        const std::optional<std::string> difetto = difettoFileColonne(r, stop);
        if (stop.stop_requested()) {
            e.interrotto = true;
            return e;
        }
        if (difetto) {
            // The working file's lines first, then the store: read before
            // the run empties the working file for its own columns.
            if (r.RigheLavoroTenute > 0) {
                LettoreColonne lavoro(r.fileLavoro);
                Colonna c{};
                for (std::int64_t j = 0; j < r.RigheLavoroTenute; ++j) {
                    if (lavoro.prossima(c) != LettoreColonne::Esito::Colonna)
                        return fallita(kErroreValore, manomesso,
                                       "Errore di lettura: " + r.fileLavoro.filename().string());
                    tenute.push_back(c);
                }
            }
            tenute.insert(tenute.end(), r.ColonneTenute->begin(), r.ColonneTenute->end());
            r.ColonneDaElaborare = static_cast<std::int32_t>(
                std::min<std::size_t>(tenute.size(), std::numeric_limits<std::int32_t>::max()));
            e.avvisoTitolo = "Avviso:";
            e.avvisoRighe = {manomesso, *difetto,
                             "Sono state rielaborate le " + std::to_string(tenute.size()) +
                                 " colonne in memoria.",
                             "Salvare il sistema per riscrivere il file delle colonne."};
        }
    }
    const bool daMemoria = !e.avvisoTitolo.empty();

    // The lines of the column file the header counts.
    if (!daMemoria && !r.RigheSistema) return fallita(kErroreValore, manomesso, senzaConteggio(r));
    const std::int64_t righe = daMemoria ? 0 : *r.RigheSistema;
    std::error_code ec;
    if (!daMemoria && !std::filesystem::is_regular_file(r.fileSistema, ec))
        return fallita(kErroreFileMancante, manomesso, {});
    const auto dimensione = daMemoria ? 0 : std::filesystem::file_size(r.fileSistema, ec);
    const std::int64_t byteTotali = ec ? 0 : static_cast<std::int64_t>(dimensione);
    // The general reader, from where the fast road leaves the file.
    std::optional<LettoreSistemaSalvato> in;

    // Room for every column of the file (a column takes at least 12 bytes),
    // within the program's capacity; past it columns go to the working file.
    const std::int64_t massimo =
        (daMemoria ? static_cast<std::int64_t>(tenute.size())
                   : std::min(byteTotali / 12, std::max<std::int64_t>(righe, 0))) +
        100001;
    std::int64_t capacita =
        r.MaxColonne > 0 ? std::min<std::int64_t>(r.MaxColonne, massimo) : massimo;
    if (r.SoloConteggio) capacita = 1;
    // Ordinary pages: the run writes a fraction of the file's size into the
    // store, a few columns at a time from every worker.
    if (!e.store.allocaPagineNormali(static_cast<std::int32_t>(capacita)))
        return fallita(7, "Memoria insufficiente per le colonne del sistema", {});

    OpzioniPiano opz;
    opz.StatoNumeriPronostico = r.StatoNumeriPronostico;
    opz.ritardi = &r.ritardi;
    const PianoSviluppo piano(r.condizioni, r.filtri.colonne, opz, &r.filtri.quadri);
    AccettazioneColonne acc(r, e, stop);
    const unsigned nt = runThreads(r.thread);

    std::int64_t lette = 0;
    // Bytes handled by the fast road; the general reader counts its own.
    std::int64_t byteVeloci = -1;
    auto avanzamento = [&] {
        const std::int64_t byte = byteVeloci >= 0 ? byteVeloci : in ? in->byteLetti() : 0;
        ProgressReport p;
        p.done = lette;
        // Against the columns the system holds; from the file's size when
        // the count is unknown or wrong.
        p.total = r.ColonneDaElaborare;
        if (p.total < lette && byte > 0)
            p.total = lette * std::max<std::int64_t>(byteTotali, 1) / byte;
        p.total = std::max(p.total, std::max<std::int64_t>(lette, 1));
        p.found = acc.trovate();
        p.kept = acc.finali();
        p.accepted = p.kept > 0 ? p.kept : p.found;
        report(sink, p);
    };

    bool fermato = false;
    // Hands the judged columns over in file order; false when the run stops.
    auto consegna = [&](const std::vector<Colonna>& lotto, const std::vector<std::uint8_t>& buone) {
        for (std::size_t i = 0; i < lotto.size(); ++i) {
            ++lette;
            if (buone[i] && !acc.accetta(lotto[i])) return false;
            if (lette % kPassoRicalcolo == 0) {
                if (acc.trovate() >= 1) avanzamento();
                if (stop.stop_requested()) return false;
            }
        }
        return true;
    };

    if (daMemoria) {
        std::vector<std::uint8_t> buone;
        if (!giudicaLotto(piano, r.StatoNumeriPronostico, tenute, buone, nt, stop, [] {}) ||
            !consegna(tenute, buone))
            fermato = true;
    }
    if (!daMemoria) {
        const FileAPezzi mappa(r.fileSistema);
        std::int64_t offset = 0, riga = 1;
        bool generale = !mappa.aperto();
        byteVeloci = 0;
        const std::size_t n = (mappa.size() + kPezzoByte - 1) / kPezzoByte;
        std::vector<Pezzo> pezzi(n);
        // Pieces handed over, their store rows reserved, in file order.
        std::atomic<std::size_t> riservati{0};
        // A reader finds a piece's bounds and reads it, so the reading
        // spreads over every core (a line longer than a piece leaves pieces
        // empty), then copies the columns it kept into their store rows once
        // they are reserved: they stay in its cache from the judging to the
        // store, and the store's pages are first touched on every core.
        auto leggi = [&](std::size_t i, LettorePezzi& l) {
            Pezzo& pz = pezzi[i];
            pz.da = mappa.inizioPezzo(i, l.buf);
            pz.a = std::max(pz.da, mappa.inizioPezzo(i + 1, l.buf));
            LetturaPezzo lp;
            if (!l.liberi.empty()) {
                lp.tenute = std::move(l.liberi.back());
                l.liberi.pop_back();
            }
            // A read error: the general reader takes over from this piece.
            pz.regolare = mappa.leggi(pz.da, pz.a, l.buf) && leggiPezzo(l.buf, lp, l.giudice);
            pz.tenute = std::move(lp.tenute);
            pz.righe = lp.righe;
            pz.colonne = lp.colonne;
            l.daCopiare.push_back(i);
        };
        auto copia = [&](LettorePezzi& l) {
            const std::size_t fino = riservati.load(std::memory_order_acquire);
            while (!l.daCopiare.empty() && l.daCopiare.front() < fino) {
                Pezzo& pz = pezzi[l.daCopiare.front()];
                l.daCopiare.pop_front();
                if (pz.quante > 0)
                    std::memcpy(pz.dove, pz.tenute.data(), pz.quante * sizeof(Colonna));
                pz.tenute.clear();
                l.liberi.push_back(std::move(pz.tenute));
            }
        };
        // Hands piece i over; false when the run must leave the fast road.
        auto consegnaPezzo = [&](Pezzo& pz) {
            // The piece that reaches the last counted line goes to the
            // general reader too, which stops there.
            if (!pz.regolare || riga - 1 + pz.righe >= righe) {
                generale = true;
                return false;
            }
            const std::int64_t prima = lette / kPassoRicalcolo;
            lette += pz.colonne;
            // Only the rows are reserved here: the piece's reader copies
            // the columns there.
            if (!acc.accettaBlocco(pz.tenute, pz.dove, pz.quante)) {
                fermato = true;
                return false;
            }
            offset = static_cast<std::int64_t>(pz.a);
            riga += pz.righe;
            byteVeloci = offset;
            if (lette / kPassoRicalcolo != prima) {
                if (acc.trovate() >= 1) avanzamento();
                if (stop.stop_requested()) {
                    fermato = true;
                    return false;
                }
            }
            return true;
        };
        if (nt <= 1 || n <= 1) {
            LettorePezzi l(piano, r.StatoNumeriPronostico);
            for (std::size_t i = 0; i < n && !generale && !fermato; ++i) {
                leggi(i, l);
                consegnaPezzo(pezzi[i]);
                riservati.store(i + 1);
                copia(l);
            }
        } else {
            // Readers run at most `finestra` pieces ahead of the hand-over,
            // so the columns waiting in memory stay bounded (a few megabytes
            // a reader); a wide window keeps a reader the system has set
            // aside for a moment from holding up the others.
            const std::size_t finestra = 64 * std::size_t{nt};
            std::atomic<std::size_t> prossimo{0}, consegnati{0};
            std::atomic<bool> basta{false};
            auto lavora = [&] {
                LettorePezzi l(piano, r.StatoNumeriPronostico);
                for (;;) {
                    copia(l);
                    const std::size_t i = prossimo.fetch_add(1, std::memory_order_relaxed);
                    for (std::size_t c = consegnati.load(); i < n && i >= c + finestra;
                         c = consegnati.load()) {
                        if (basta.load()) break;
                        copia(l);
                        consegnati.wait(c);
                    }
                    if (i >= n || basta.load()) break;
                    leggi(i, l);
                    pezzi[i].pronto.store(1, std::memory_order_release);
                    pezzi[i].pronto.notify_one();
                }
                // Its pieces' copies as their rows are reserved, until the
                // run ends. It waits on its own oldest piece: a wake-up for
                // every hand-over would cost the handing thread more than the
                // readers' work.
                for (;;) {
                    // Read before copying: once the run has ended, this
                    // copy takes every reserved piece.
                    const bool finito = basta.load();
                    copia(l);
                    if (l.daCopiare.empty() || finito) return;
                    pezzi[l.daCopiare.front()].riservato.wait(0, std::memory_order_acquire);
                }
            };
            // noexcept: a reader that could not go on would leave its pieces'
            // rows unwritten and the hand-over waiting; end as a thread would.
            WorkerGroup lavoratori(static_cast<unsigned>(std::min<std::size_t>(nt, n)) - 1,
                                   [&](unsigned) noexcept { lavora(); });
            // This thread hands the pieces over in file order and, while the
            // next one is not ready, reads pieces itself: one thread a core,
            // and none left waiting for a core when its piece is ready.
            LettorePezzi l(piano, r.StatoNumeriPronostico);
            for (std::size_t i = 0; i < n;) {
                Pezzo& pz = pezzi[i];
                if (pz.pronto.load(std::memory_order_acquire)) {
                    const bool avanti = consegnaPezzo(pz);
                    // A piece that failed the acceptance step may have rows
                    // reserved too. The pieces this thread read are copied
                    // as soon as they are handed over.
                    riservati.store(i + 1, std::memory_order_release);
                    pz.riservato.store(1, std::memory_order_release);
                    pz.riservato.notify_one();
                    copia(l);
                    if (!avanti) break;
                    consegnati.store(++i);
                    consegnati.notify_all();
                    continue;
                }
                copia(l);
                if (prossimo.load(std::memory_order_relaxed) < i + finestra) {
                    const std::size_t j = prossimo.fetch_add(1, std::memory_order_relaxed);
                    if (j < n) {
                        leggi(j, l);
                        pezzi[j].pronto.store(1, std::memory_order_release);
                        continue;
                    }
                }
                pz.pronto.wait(0, std::memory_order_acquire);
            }
            // Whatever happened, release every waiting reader.
            basta.store(true);
            consegnati.store(n + finestra);
            consegnati.notify_all();
            for (Pezzo& pz : pezzi) {
                pz.riservato.store(1, std::memory_order_release);
                pz.riservato.notify_all();
            }
            lavoratori.wait();  // every reserved row is written
        }
        // Whole, the file has fewer lines than its header counts: the
        // general reader, at its end, says so.
        if (!fermato) in.emplace(r.fileSistema, r.NomeSistema, righe, offset, riga);
        byteVeloci = -1;
    }

    // The columns are read a batch at a time and judged on every core while
    // the next batch is read, then handed to the acceptance step in file
    // order. A bad column ends the reading: the ones before it are handled
    // first, as if read one by one.
    std::vector<Colonna> lotti[2];
    std::vector<std::uint8_t> buone;
    bool finito = false, sbagliata = false;
    auto leggi = [&](std::vector<Colonna>& lotto) {
        lotto.clear();
        lotto.reserve(kLotto);
        Colonna c{};
        while (!finito && lotto.size() < kLotto) {
            const auto esito = in->prossima(c);
            if (esito == LettoreSistemaSalvato::Esito::Colonna) {
                // The engine's judge wants the numbers in ascending order.
                if (!std::is_sorted(c.begin(), c.end())) std::sort(c.begin(), c.end());
                lotto.push_back(c);
                continue;
            }
            sbagliata = esito == LettoreSistemaSalvato::Esito::Errore;
            finito = true;
        }
    };
    std::size_t cur = 0;
    if (!fermato && in) leggi(lotti[0]);
    while (!fermato && !lotti[cur].empty()) {
        const std::vector<Colonna>& lotto = lotti[cur];
        const bool giudicato = giudicaLotto(piano, r.StatoNumeriPronostico, lotto, buone, nt, stop,
                                            [&] { leggi(lotti[1 - cur]); });
        if (!giudicato) {
            fermato = true;
            break;
        }
        if (!consegna(lotto, buone)) fermato = true;
        cur = 1 - cur;
    }
    if (!fermato && sbagliata) {
        acc.scarta();
        return fallita(in->corto() ? kErroreFineFile : kErroreValore, manomesso, in->errore());
    }
    // A stop, or a failure the acceptance step wrote into the result.
    if (fermato || stop.stop_requested() || !acc.concludi()) {
        acc.scarta();
        return e;
    }
    e.ColonneEsaminate = lette;
    if (e.ContaDistribuzione) {
        e.distribuzione = contaSviluppo(r, e.store, e.NumColonne, e.RigheFile, stop);
        if (!e.distribuzione) {
            acc.scarta();
            if (stop.stop_requested()) return e;
            return fallita(57, "Errore di lettura: " + r.fileLavoro.filename().string(), {});
        }
    }
    avanzamento();
    return e;
}

}  // namespace klb
