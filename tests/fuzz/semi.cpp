// Writes starting inputs for the fuzz targets with the program's own
// writers, so that a campaign starts from files that read whole and goes
// deep from there. Usage: klb_fuzz_semi <output folder>; each target's
// inputs go to <output folder>/<target>/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/analysis/scrutiny.h"
#include "core/backtest/sheet.h"
#include "core/check/column_debug.h"
#include "core/condition_windows/digit_windows.h"
#include "core/condition_windows/picchetto.h"
#include "core/crossword/scheme.h"
#include "core/print/counter_print.h"
#include "core/print/listing_columns.h"
#include "core/print/slip_calibration.h"
#include "core/reduced/personal.h"
#include "core/retail/participants.h"
#include "core/session/session.h"
#include "core/system/definition_file.h"
#include "core/system/system_files.h"
#include "fuzz_util.h"

namespace fs = std::filesystem;
using namespace klb;

namespace {

// Set by main before any seed is written; semina puts each target's folder under it.
fs::path uscita;

// A seed with the same target and name is overwritten, so names must differ within a target.
void semina(const std::string& target, const std::string& nome, const std::string& bytes) {
    const fs::path dir = uscita / target;
    fs::create_directories(dir);
    std::ofstream(dir / nome, std::ios::binary | std::ios::trunc) << bytes;
}

// The way back from fuzz::righe: UTF-8 lines become CP1252 bytes, each one closed by CR LF, the
// last included.
std::string testoRighe(const std::vector<std::string>& righe) {
    std::string s;
    for (const auto& r : righe) s += utf8ToCp1252(r) + "\r\n";
    return s;
}

// Kept as long long so that they fit the header value lists; the 32-bit fields take them through a
// cast.
constexpr long long kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr long long kMax32 = std::numeric_limits<std::int32_t>::max();

// --- whole systems ---------------------------------------------------------

// A system with something in every part: forecast, conditions, two filter
// columns, a quadro, two picchetto columns and `n` columns.
std::unique_ptr<Sessione> sistema(int n) {
    // The session works in the shared data folder, and its store holds 64 columns, so n must not
    // exceed 64.
    auto s = std::make_unique<Sessione>(fuzz::radice());
    s->MaxColonne = 64;
    s->MatriceColonne_.alloca(64);
    s->impostazioni.SalvaColonneConSistema = 1;
    SistemaCorrente& y = s->sistema;
    y.NomeSistema = "seme";
    y.TipoSistema = "Sistema Integrale";
    // Numbers 9 and 18 get state 2, and 27, 36 and so on up to 81 get state 1.
    for (int k = 1; k <= 9; ++k)
        y.StatoNumeriPronostico[static_cast<std::size_t>(k * 9)] = k < 3 ? 2 : 1;
    y.GaranziaSistema = 3;
    y.TipoSviluppo = 2;
    y.QuoteSistema = 2;
    y.PercentualeRiduzione = 12.5f;
    TabelleCondizioni& t = s->condizioni;
    t.CondAttiva[111] = t.CondAttiva[143] = t.CondAttiva[5] = 1;
    for (int v = 150; v <= 300; ++v) t.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
    t.StatoCondStruttura[5] = {1, 1, 2, 0, 0, 0, 0};
    t.LivelliCondStruttura[5][2] = 3;
    t.NumColPicchetto = 2;
    for (int c = 1; c <= 2; ++c) {
        t.PicchettoDellaColonna[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 1);
        t.IntervalliColPicchetto[c][1] = {0, 1000, 5000, 900, 9900};
        t.LivelliColPicchetto[c][1] = 2;
        // Steps of 7 from the column's own index: column 1 takes 1, 8, ... 85 and column 2 takes
        // 2, 9, ... 86, so the two share no number.
        for (int k = c; k <= 90; k += 7) t.NumeriColPicchetto[c][k] = 1;
    }
    for (int k = 1; k <= 90; ++k) t.ValoriPicchetto[1][k] = k * 25;
    ColonneFiltro& f = s->filtri.colonne;
    f.NumColFiltro = 2;
    // Must come before the loop, which writes to entries 1 and 2 of the per-column tables.
    f.dimensiona(2);
    for (int c = 1; c <= 2; ++c) {
        for (int k = c; k <= 90; k += 5)
            f.ColFiltroNumeri[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = 1;
        f.ColFiltroPunti[static_cast<std::size_t>(c)][1] =
            f.ColFiltroPunti[static_cast<std::size_t>(c)][2] = 1;
        f.ColFiltroRecupero[static_cast<std::size_t>(c)][0][2] = 4;
    }
    QuadriAndOr& q = s->filtri.quadri;
    q.QuadroAttivo[1] = 1;
    q.QuadroModo[1] = 1;
    q.QuadroNumColonne[1] = 2;
    // Three entries for two columns, because the columns are counted from 1 and entry 0 stays
    // empty.
    q.ColonneQuadro[1].assign(3, {});
    // Even numbers go to column 1 and odd ones to column 2, 15 each.
    for (int k = 1; k <= 30; ++k) q.ColonneQuadro[1][1 + k % 2][static_cast<std::size_t>(k)] = 1;
    q.QuadroColMax[1] = 2;
    q.QuadroPuntiMax[1] = 6;
    // Column j takes six numbers 13 apart, wrapping after 90: j = 1 gives 2, 15, 28, 41, 54, 67.
    // From j = 25 on the wrap breaks the order (26, 39, 52, 65, 78, 1), hence the sort.
    for (int j = 1; j <= n; ++j) {
        Colonna c{};
        for (int k = 0; k < 6; ++k)
            c[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(1 + (j + 13 * k) % 90);
        std::sort(c.begin(), c.end());
        if (std::adjacent_find(c.begin(), c.end()) != c.end())
            c = {1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + j % 80)};
        s->MatriceColonne_.scrivi(j, c);
    }
    // All four counts agree with the columns just stored; the seeds with counts that disagree are
    // made later by conIntestazione.
    y.NumColonne = y.ColonneCaricate = y.ColonneFinali = y.ColonneTrovate = n;
    y.ColonneNuove = true;
    return s;
}

// The bytes of the two files one save writes: the definition and the columns.
struct Coppia {
    std::string qdf, cna;
};

// Reads back fixed names, so the session's NomeSistema must be "seme"; with another name the files
// of an earlier save would be returned. A failed save ends the program, since every system seed
// depends on it.
Coppia salvato(Sessione& s) {
    if (!salvaSistema(s).ok) {
        std::fprintf(stderr, "the seed system does not save\n");
        std::exit(1);
    }
    return {fuzz::leggi("klb\\seme.qdf"), fuzz::leggi("klb\\seme.cna")};
}

// The definition with header positions changed (1-based).
std::string conIntestazione(const std::string& qdf, std::vector<std::pair<int, long long>> campi) {
    // Relies on the writer's layout, with the whole header on the first line, ended by CR LF.
    const auto fine = qdf.find("\r\n");
    RecordReader r({qdf.substr(0, fine)});
    std::vector<long long> h;
    // Always 20 values: a place that cannot be read as a number becomes 0.
    for (int k = 0; k < 20; ++k) h.push_back(r.nextInt().value_or(0));
    // Positions run from 1 to 20, so {8, 16} changes h[7]; a position outside that range would
    // write outside the vector.
    for (auto [k, v] : campi) h[static_cast<std::size_t>(k - 1)] = v;
    RecordWriter w;
    w.printedLine(h);
    // The rest is taken from the CR LF on, so the new header needs no line end of its own.
    return w.lines()[0] + qdf.substr(fine);
}

// The definition with its header's values `perRiga` a line, as a hand-edited
// file may hold them.
std::string intestazioneAvvolta(const std::string& qdf, int perRiga) {
    // perRiga must divide 20. A line end is added only after a full group and the original one is
    // dropped with fine + 2, so with 3 a line the last two values would run into the next line of
    // the file.
    const auto fine = qdf.find("\r\n");
    RecordReader r({qdf.substr(0, fine)});
    std::string out;
    for (int k = 1; k <= 20; ++k) {
        out += RecordWriter::printed(r.nextInt().value_or(0));
        if (k % perRiga == 0) out += "\r\n";
    }
    return out + qdf.substr(fine + 2);
}

// Layout: one mode byte, the definition, a NUL, then the columns. The NUL is added as a counted
// string because a plain literal would end before it.
std::string pacco(std::uint8_t modo, const std::string& qdf, const std::string& cna) {
    return std::string(1, static_cast<char>(modo)) + qdf + std::string(1, '\0') + cna;
}

void sistemi() {
    // One saved pair of 20 columns is the base of most system seeds, which change the mode byte,
    // the header or the length but keep the same column file.
    auto s = sistema(20);
    const Coppia c = salvato(*s);
    semina("sistema", "intero", pacco(0, c.qdf, c.cna));
    semina("sistema", "solo_colonne", pacco(1, c.qdf, c.cna));
    semina("sistema", "solo_condizioni", pacco(2, c.qdf, c.cna));
    semina("sistema", "precedente", pacco(0x80, c.qdf, c.cna));
    semina("definizione", "sistema_intero", c.qdf);
    // The column file as the column target takes it: counts 20 and 20.
    semina("colonne", "venti", std::string{char(20), char(20)} + c.cna);
    semina("matrici_filtro", "colonne_sistema", c.cna);
    // Header counts at their limits (NumColonne is position 8,
    // ColonneCaricate 9; the store of the target holds 16).
    const std::pair<long long, long long> conti[] = {
        {0, 0},       {16, 16},         {16, 20},    {20, 16},         {17, 17},
        {20, 0},      {0, 20},          {-1, -1},    {kMax32, kMax32}, {kMax32, 20},
        {20, kMax32}, {kMin32, kMin32}, {5, kMin32}, {20, kMin32},     {kMin32, 20}};
    // The column file always holds 20 columns, so nearly all these headers disagree with it:
    // conti_16_20 announces 16 in position 8 and 20 in position 9. Both values go into the name,
    // which keeps the seeds apart.
    for (auto [num, car] : conti)
        semina("sistema", "conti_" + std::to_string(num) + "_" + std::to_string(car),
               pacco(0, conIntestazione(c.qdf, {{8, num}, {9, car}}), c.cna));
    const std::pair<int, long long> campi[] = {{1, 6},   {1, 25},     {2, 10000},  {2, 10001},
                                               {2, -1},  {4, kMin32}, {5, kMax32}, {6, kMin32},
                                               {10, 14}, {10, 15},    {11, kMax32}};
    // One position is changed at a time, so that the others stay as the writer put them. Some
    // values come in neighbouring pairs, such as 10000 and 10001 or 14 and 15.
    for (auto [k, v] : campi)
        semina("sistema", "campo" + std::to_string(k) + "_" + std::to_string(v),
               pacco(0, conIntestazione(c.qdf, {{k, v}}), c.cna));

    // The same 20 values over 20 lines or over two lines of ten, given both to the targets that
    // take a whole definition and to the one that reads only the header.
    for (auto [per, nome] : {std::pair{1, "una_per_riga"}, std::pair{10, "dieci_e_dieci"}}) {
        const std::string avvolta = intestazioneAvvolta(c.qdf, per);
        semina("sistema", std::string("testata_") + nome, pacco(0, avvolta, c.cna));
        semina("definizione", std::string("testata_") + nome, avvolta);
        semina("testata_sistema", nome, avvolta);
    }

    // Short definitions, an empty one, and a system saved without columns.
    const auto righe = fuzz::righe(c.qdf);
    // The definition stops after three lines, while its header still announces 20 columns and the
    // column file holds them all.
    semina("sistema", "corto",
           pacco(0, testoRighe({righe[0], righe[1], "Sistema Colonnare"}), c.cna));
    semina("sistema", "vuoto", pacco(0, "", ""));
    auto senza = sistema(0);
    senza->impostazioni.SalvaColonneConSistema = 0;
    senza->sistema.NomeSistema = "seme";
    const Coppia d = salvato(*senza);
    // The column part is given as empty rather than taken from d.cna, so the seed does not depend
    // on what the earlier save left in seme.cna.
    semina("sistema", "senza_colonne", pacco(0, d.qdf, ""));
    // A system larger than the store, and one with 50 picchetto columns.
    auto grande = sistema(60);
    const Coppia g = salvato(*grande);
    semina("sistema", "sessanta", pacco(0, g.qdf, g.cna));
}

// --- the other files ---------------------------------------------------------

void picchetti() {
    // Rows and numbers count from 1; index 0 stays zero. The formula gives for example 977 + 131 =
    // 1108 at v[1][1], and row 3 is lowered by 500. Two cells of row 4 are then overwritten with
    // the 32-bit limits.
    TabellaPicchetti v{};
    for (int p = 1; p <= 10; ++p)
        for (int n = 1; n <= 90; ++n) v[p][n] = (p * 977 + n * 131) % 1000000 - (p == 3 ? 500 : 0);
    v[4][1] = static_cast<std::int32_t>(kMax32);
    v[4][2] = static_cast<std::int32_t>(kMin32);
    semina("picchetti", "dieci", testoRighe(righePicchetti(v)));
    TabellaPicchetti uno{};
    for (int n = 1; n <= 90; ++n) uno[1][n] = n * 100;
    semina("picchetti", "uno", testoRighe(righePicchetti(uno)));

    // From no columns at all to 50. Condition 143 is on for the odd counts 1 and 3 and off for 0
    // and 50.
    for (int N : {0, 1, 3, 50}) {
        auto t = std::make_unique<TabelleCondizioni>();
        t->NumColPicchetto = static_cast<std::uint8_t>(N);
        t->CondAttiva[143] = N % 2;
        for (int c = 1; c <= N; ++c) {
            // Cycles through 0 to 10, so column 11 is back at 0.
            t->PicchettoDellaColonna[static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(c % 11);
            for (int r = 1; r <= 5; ++r) {
                t->IntervalliColPicchetto[c][r] = {0, r * 100, r * 1000, r * 50,
                                                   c == 50 ? 1000000 : r * 2000};
                // Stays within 0 to 40: column 39 in row 1 gives 40, column 40 in row 1 gives 0.
                t->LivelliColPicchetto[c][r] = static_cast<std::uint8_t>((c + r) % 41);
            }
            // The start depends on the column, 2, 3 or 1 in turn, so three neighbouring columns
            // share out all 90 numbers, 30 each.
            for (int n = c % 3 + 1; n <= 90; n += 3) t->NumeriColPicchetto[c][n] = 1;
        }
        semina("picchetti", "colonne" + std::to_string(N), testoRighe(righeColonnePicchetto(*t)));
    }
}

void schede() {
    const DataRoot& r = fuzz::radice();
    FlagScheda f{};
    // Every third line is set: 3, 6, 9 and so on. Both cards are saved under the same name, so the
    // first must be read back before the second is saved.
    for (std::size_t k = 1; k <= kRigheScheda; ++k) f[k] = k % 3 == 0;
    salvaScheda(r, "seme", f);
    semina("scheda", "alterne", fuzz::leggi("giocate\\seme.cne"));
    f.fill(1);
    salvaScheda(r, "seme", f);
    semina("scheda", "spente", fuzz::leggi("giocate\\seme.cne"));
}

// A track chunk around `eventi`, ended by the end-of-track meta event.
std::string traccia(const std::string& eventi, bool fine = true) {
    // The length 4 is given because the event starts and ends with a zero byte; without it the
    // string would be empty. With `fine` false the track has no closing event.
    std::string corpo = eventi + (fine ? std::string("\x00\xFF\x2F\x00", 4) : std::string());
    // The length covers the closing event too and is written high byte first, each cast to char
    // keeping the low 8 bits: 300 becomes 00 00 01 2C.
    const auto n = static_cast<std::uint32_t>(corpo.size());
    return std::string("MTrk") + char(n >> 24) + char(n >> 16) + char(n >> 8) + char(n) + corpo;
}

// The chunk length is 6, for three 16-bit values, high byte first. The format must fit one byte; a
// division of 480 is written as 01 E0.
std::string testa(int formato, int tracce, int divisione) {
    return std::string("MThd\0\0\0\x06", 8) + char(0) + char(formato) + char(tracce >> 8) +
           char(tracce) + char(divisione >> 8) + char(divisione & 0xFF);
}

void midi() {
    // If the file cannot be read, this seed is left out and the others are still written.
    if (auto b =
            readFileBytes(fs::path(KLB_SOURCE_DATA_DIR) / "defaults" / "midi" / "benvenuto.mid"))
        semina("midi", "benvenuto", *b);
    // Notes with running status, a program change, a tempo, a text.
    const std::string note =
        std::string("\x00\xC0\x05", 3) + std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) +
        std::string("\x00\xFF\x01\x04nota", 8) + std::string("\x00\x90\x3C\x64", 4) +
        std::string("\x60\x3E\x64", 3) + std::string("\x81\x40\x80\x3C\x00", 5) +
        std::string("\x00\xF0\x03\x7E\x09\xF7", 6) + std::string("\x10\xE0\x00\x40", 4);
    // In `note`, the event 3E 64 has no status byte and reuses the 90 before it, and the delta
    // time 81 40 takes two bytes: 1 * 128 + 64 = 192 ticks.
    semina("midi", "formato0", testa(0, 1, 96) + traccia(note));
    semina("midi", "formato1",
           testa(1, 2, 480) + traccia(note) + traccia(std::string("\x00\x91\x40\x50", 4)));
    // The division's high byte E7 is -25, which means 25 frames a second, with 28 hex = 40 ticks
    // each. An unknown chunk of 2 bytes stands before the track. Its literal is split after \x02
    // because "ab" are hex digits and would become part of the escape.
    semina("midi", "smpte_altro_blocco",
           testa(2, 1, 0xE728) +
               std::string("XFIH\0\0\0\x02"
                           "ab",
                           10) +
               traccia(note, false));
}

void taratura() {
    const DataRoot& r = fuzz::radice();
    print::TaraturaStampa t;
    t.StampaNumeroSchedina = 1;
    t.OpzioneCedola = 2;
    t.TonoSegni = 3;
    t.TaraturaB = 120;
    t.TaraturaA = -120;
    t.PassoCaselle = 485;
    t.PassoRighe = 360;
    t.AltezzaSegno = 200;
    t.DidascaliaX = 1500;
    t.DidascaliaY = 26000;
    t.LarghezzaSegno = 90;
    t.TaraturaValore1 = 4000;
    t.TaraturaValore2 = 7000;
    t.SchedinaFattore1 = 2;
    t.SchedinaFattore2 = 3;
    t.DiscrepanzaStampante = -15;
    // Separates the three files in the order in which the calibration target cuts its input.
    const std::string nul(1, '\0');
    // As after a read of both files, so that the save writes both.
    const print::LetturaTaratura lette{
        print::StatoFileTaratura::Letto, print::StatoFileTaratura::Letto, {}};
    // The national round comes first, when seme.txx has not been saved yet; leggi gives "" for a
    // missing file. In the other round generic.txt is still the one from the national round.
    for (int estera : {0, 1}) {
        print::SalvaTaratura(r, estera, "seme", t, lette);
        // The target looks at the lowest bit of this first byte to choose the slip.
        semina("taratura", estera ? "estera" : "nazionale",
               std::string(1, char(estera)) + fuzz::leggi("vrel\\variestampa.txt") + nul +
                   fuzz::leggi("vrel\\generic.txt") + nul + fuzz::leggi("vrel\\seme.txx"));
    }
    // Starts from the ordinary values and moves only some to their limits. AltezzaSegno and
    // LarghezzaSegno stay positive, because a national calibration without mark size is not
    // written.
    print::TaraturaStampa x = t;
    x.TonoSegni = 255;
    x.TaraturaB = x.PassoRighe = static_cast<std::int32_t>(kMax32);
    x.TaraturaA = x.DidascaliaY = static_cast<std::int32_t>(kMin32);
    x.DiscrepanzaStampante = std::numeric_limits<std::int16_t>::min();
    x.SchedinaFattore2 = static_cast<std::int32_t>(kMin32);
    for (int estera : {0, 1}) {
        print::SalvaTaratura(r, estera, "seme", x, lette);
        semina("taratura", estera ? "estera_limiti" : "nazionale_limiti",
               std::string(1, char(estera)) + fuzz::leggi("vrel\\variestampa.txt") + nul +
                   fuzz::leggi("vrel\\generic.txt") + nul + fuzz::leggi("vrel\\seme.txx"));
    }
}

void fileBrevi() {
    const DataRoot& r = fuzz::radice();
    analysis::ColonnaSpoglio c;
    for (int n : {4, 17, 33, 58, 71, 90}) c.ConteggiPunti[static_cast<std::size_t>(n)] = 1;
    c.ConteggiPunti[12] = 2;
    analysis::salvaColonnaVincente(r, c);
    // Each seed here starts with two bytes, the first of them different for each kind of file, 0
    // to 5. Their length is spelled out because a zero byte would otherwise end the string.
    semina("file_brevi", "colonna_vincente",
           std::string("\0\0", 2) + fuzz::leggi("vrel\\colonnavincente.txt"));
    ColonnaDebug d{};
    for (int n : {1, 2, 45, 89, 90}) d[static_cast<std::size_t>(n)] = 1;
    salvaColonnaDebug(r.resolve("giocate\\debug.txt"), d, nullptr);
    semina("file_brevi", "colonna_debug",
           std::string("\1\0", 2) + fuzz::leggi("giocate\\debug.txt"));
    print::scriviCarattereTabulato(r, 14);
    semina("file_brevi", "carattere", std::string("\2\0", 2) + fuzz::leggi("andor\\caratt.txt"));
    // This text is spelled out here, with no writer of the program behind it.
    semina("file_brevi", "pubblicazione", std::string("\3\0", 2) + "/srv/estralia/pubblica\r\n");
    print::scriviCpova(
        r, {"***", "Sistema 1", " 1  2  3  4  5  6 ", "***", "Sistema 2", " 7  8  9 10 11 12 "});
    // Both values go to the same file, so each is read back before the next is saved.
    for (int k : {2, 11}) {
        salvaDistInVert(r, k);
        semina("file_brevi", "distanza" + std::to_string(k),
               std::string("\5\0", 2) + fuzz::leggi(kFileDistInVert));
    }
    semina("file_brevi", "cpova", std::string("\4\2", 2) + fuzz::leggi("giocate\\cpova.txt"));
}

void ridotti() {
    FileRidotto f;
    f.garanzia = 3;
    // Twelve ascending columns that share 20, 30, 40 and 50; the first number runs from 1 to 12
    // and the last from 60 to 71.
    for (int j = 0; j < 12; ++j)
        f.colonne.push_back(
            {static_cast<std::uint8_t>(1 + j), 20, 30, 40, 50, static_cast<std::uint8_t>(60 + j)});
    // Counted from the finished columns, so that the two totals agree with them; it has to follow
    // the loop.
    std::tie(f.numeriInGioco, f.numeriCapogiochi) = contaNumeriRidotto(f.colonne);
    semina("ridotto_personale", "dodici", testoRighe(righeRidotto(f)));
}

void partecipanti() {
    // The fields hold what a separated text file may trip over: a comma, quotes, leading spaces.
    // The second entry has only two fields and ends in an accented letter, given as its two UTF-8
    // bytes.
    ElencoPartecipanti e(
        {{"3", "Rossi, Mario", "\"0521\" 33", "  via Po", "nota"}, {"1", "Nicol\xC3\xA8"}});
    salvaClienti(fuzz::radice(), e);
    semina("partecipanti", "clienti", fuzz::leggi("vrel\\Clienti.txt"));
    // The same list goes out in the second format too, so both seeds hold the same participants.
    salvaScheda(fuzz::radice().resolve("klb\\s.par"), e);
    semina("partecipanti", "scheda", fuzz::leggi("klb\\s.par"));
}

}  // namespace

// Crossword schemes: a plain 6 x 6, and a 9 x 12 with every setting used.
void schemi() {
    const DataRoot& r = fuzz::radice();
    StatoCruciverba g;
    // The 36 cells all hold different numbers, from 1 at the corner to 7 * 5 + 3 * 5 + 1 = 51.
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) g.imposta(a, b, (7 * a + 3 * b) % 90 + 1);
    g.ModoCruciverba = 1;
    scriviSchema(r, g, "seme");
    semina("schema", "semi_griglia6", fuzz::leggi("andor\\seme.sck"));
    // The second scheme reuses g and the file name, so what is not set again stays from the first
    // one, whose file has already been read.
    g.GrigliaRighe = 9;
    g.GrigliaColonne = 12;
    // Three ranges of cell value: 200 to 208 where row and column are equal, 101 to 190 in the
    // rest of the first column, 1 to 90 elsewhere. Row 1, column 0 gives 12 + 1 + 100 = 113; the
    // corner is on the diagonal and gets 200.
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 12; ++b)
            g.imposta(a, b, a == b ? 200 + a : (a * 12 + b) % 90 + 1 + (b == 0 ? 100 : 0));
    g.ModoCruciverba = 3;
    g.DiagPrincipali = g.DiagSecondarie = 1;
    g.EliminaColonneUguali = 1;
    g.GaranzieCruciverba = {0, 1, 2, 3, 4, 5, 0};
    // Cycles through 0 to 6, so every seventh entry is 0.
    for (int k = 1; k <= 80; ++k)
        g.TipoSistemaCruciverba[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k % 7);
    g.SelezioneCasuale[4][4] = 2;
    g.Slider = {5, 10, 15};
    scriviSchema(r, g, "seme");
    semina("schema", "semi_tutto", fuzz::leggi("andor\\seme.sck"));
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Must be set before the first call below, since every seed path is built from it.
    uscita = argv[1];
    sistemi();
    picchetti();
    schede();
    midi();
    taratura();
    fileBrevi();
    ridotti();
    schemi();
    partecipanti();
    std::error_code ec;
    // Nothing may use the shared folder after this. Its own destructor removes it again at exit,
    // which does no harm because a missing folder is no error there.
    fs::remove_all(fuzz::radice().root(), ec);
    return 0;
}
