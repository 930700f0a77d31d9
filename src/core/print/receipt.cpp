#include "core/print/receipt.h"

#include <algorithm>

#include "core/base/cost_text.h"
#include "core/base/settings.h"
#include "core/crossword/crossword_state.h"
#include "core/print/colours.h"
#include "core/print/slip_calibration.h"
#include "core/system/system_state.h"

namespace klb::print {

namespace {

constexpr std::uint32_t kEvidenza = kGialloChiaro;

// Characters of a UTF-8 text ("€" counts one, as the cost texts expect).
std::size_t caratteri(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An offset from the page's base: (A + o1, B + o2) rotated, (B + o1, A + o2)
// upright.
struct P {
    int o1 = 0, o2 = 0;
};

class Pagina {
public:
    Pagina(preview::cPrinterPreview& d, bool ruotata, int A, int B)
        : d(d), ruotata(ruotata), A(A), B(B) {}
    int x(P p) const { return ruotata ? A + p.o1 : B + p.o1; }
    int y(P p) const { return ruotata ? B + p.o2 : A + p.o2; }
    void testo(P p, const std::string& s) {
        if (!s.empty()) d.drawText(x(p), y(p), 20000, 28700, s, 256, kNero);
    }
    void font(const char* nome, int punti) {
        d.setFontName(nome);
        d.setFontSize(punti);
    }
    void rettangolo(P a, P b) { d.drawRect(false, x(a), y(a), x(b), y(b), std::nullopt, kBianco); }

    preview::cPrinterPreview& d;
    bool ruotata;
    int A, B;
};

// Where the price goes: alone by the length of its text, or as the share of
// one with the fraction before it.
struct SchemaCosto {
    P corto, sette, lungo;
    const char* trattino;
    P trattinoPos, uno, quote, s72, s48;
    bool s48Sempre;
    P t;
};

constexpr SchemaCosto kCostoR{
    {300, 6000}, {300, 6750},  {260, 6200}, "------- =", {150, 6900}, {-390, 6500},
    {450, 6500}, {-268, 5100}, {0, 5100},   false,       {-280, 4000}};
constexpr SchemaCosto kCostoU{
    {250, 3500}, {-250, 3500}, {0, 4000},    "----- =", {-200, 4900}, {120, 4110},
    {120, 5200}, {1500, 3880}, {1500, 4300}, false,     {3500, 3750}};
constexpr SchemaCosto kCostoFoglioR{
    {3850, 6000}, {3850, 6750}, {4300, 6200}, "------- =", {5040, 6400}, {4300, 6000},
    {5420, 6000}, {4200, 4800}, {4550, 4800}, true,        {4000, 2500}};
constexpr SchemaCosto kCostoFoglioU{
    {250, 3500}, {-250, 3500}, {0, 4000},    "------- =", {-200, 4900}, {120, 4110},
    {120, 5200}, {1500, 3880}, {1500, 4300}, false,       {3500, 3750}};
// The sistemino's front page turned: the system page's places, with the
// share at 72 points while it is short.
constexpr SchemaCosto kCostoFrontespizioR{
    {3850, 6000}, {3850, 6750}, {4300, 6200}, "------- =", {5040, 6400}, {4300, 6000},
    {5420, 6000}, {4200, 4800}, {4550, 4800}, false,       {4000, 2500}};
constexpr SchemaCosto kCostoCruciverbaR{
    {-300, 6000}, {-300, 6750}, {-260, 6200}, "------- =", {150, 6900}, {-390, 6500},
    {450, 6500},  {-268, 5100}, {0, 5100},    false,       {-280, 4000}};
constexpr SchemaCosto kCostoCruciverbaU{
    {250, -2400}, {-250, -2400}, {0, -2550},    "------ =", {-300, -2020}, {100, -2800},
    {100, -1740}, {1700, -2700}, {2000, -2500}, false,      {2300, -2800}};

// The price block; the font name in force draws the price alone.
void bloccoCosto(Pagina& p, const SchemaCosto& s, const std::string& T, const std::string& S,
                 int quote) {
    if (quote < 2) {
        std::size_t n = caratteri(T);
        p.d.setFontSize(n <= 7 ? 72 : 48);
        p.testo(n <= 6 ? s.corto : n == 7 ? s.sette : s.lungo, T);
        return;
    }
    p.d.setFontSize(14);
    p.testo(s.trattinoPos, s.trattino);
    p.d.setFontSize(28);
    p.testo(s.uno, "1");
    p.testo(s.quote, std::to_string(quote));
    bool lunga = caratteri(S) > 5;
    p.font("Times New Roman", s.s48Sempre || lunga ? 48 : 72);
    p.testo(lunga ? s.s48 : s.s72, S);
    p.font("Arial", 14);
    if (!p.ruotata) p.d.setFontAngle(0);
    p.testo(s.t, T);
}

void bloccoIntestazione(Pagina& p, const std::array<std::string, 6>& righe, P primo, P passo) {
    p.font("Arial", 10);
    p.d.setFontBold(false);
    for (int i = 0; i < 6; ++i)
        p.testo({primo.o1 + passo.o1 * i, primo.o2 + passo.o2 * i},
                righe[static_cast<std::size_t>(i)]);
}

std::string listaFisse(const std::array<std::int32_t, 91>& stato) {
    std::string s;
    for (int n = 1; n <= 90; ++n)
        if (stato[static_cast<std::size_t>(n)] == 2) s += std::to_string(n) + ",";
    return s;
}

// Which page of a system that is not a crossword: the slip print's receipt,
// the counter window's system page, or the sistemino's front page (upright as
// the receipt, turned as the system page).
enum class Modello { Ricevuta, Foglio, Frontespizio };

struct TestiRicevuta {
    std::string T, S, conteggi, colonne, nome;
    std::array<std::string, 9> numeri;
};

void ricevutaStandard(preview::cPrinterPreview& doc, const DatiRicevuta& d, const TestiRicevuta& x,
                      Modello m) {
    const bool R = d.ruotata;
    const bool foglio = m == Modello::Foglio;
    // Turned, the front page takes the system page's places.
    const bool tavolaFoglio = foglio || (R && m == Modello::Frontespizio);
    const bool quote = d.Quote >= 2;
    int B = d.B;
    if (!R && (foglio || !quote)) B = 800;
    Pagina p(doc, R, d.A, B);
    if (foglio) doc.setFontBold(true);
    if (R) {
        doc.setFontName("Times New Roman");
        doc.setFontAngle(900);
    } else if (!quote) {
        doc.setFontName("Times New Roman");
        doc.setFontAngle(0);
    }
    const SchemaCosto& costo = R ? (foglio         ? kCostoFoglioR
                                    : tavolaFoglio ? kCostoFrontespizioR
                                                   : kCostoR)
                                 : (foglio ? kCostoFoglioU : kCostoU);
    bloccoCosto(p, costo, x.T, x.S, d.Quote);

    // The system: its kind, counts, columns, fixed numbers and name.
    const std::string fisse = listaFisse(d.StatoNumeri);
    P tipo, conteggi, colonne, fissa, nomeDopo;
    if (R && tavolaFoglio)
        tipo = {6700, 6200}, conteggi = {7200, 6300}, colonne = {7550, 6200}, fissa = {7900, 6200},
        nomeDopo = {8250, 6200};
    else if (R)
        tipo = {6450, 6800}, conteggi = {6900, 6800}, colonne = {7300, 6800}, fissa = {7700, 6800},
        nomeDopo = {8100, 6800};
    else
        tipo = {100, 6250}, conteggi = {0, 6700}, colonne = {100, 7050}, fissa = {100, 7400},
        nomeDopo = {100, 7750};
    p.font("Arial", R && !tavolaFoglio ? 12 : 14);
    p.testo(tipo, d.TipoSistema);
    p.d.setFontSize(12);
    p.testo(conteggi, x.conteggi);
    p.testo(colonne, x.colonne);
    if (!fisse.empty()) {
        p.testo(fissa, "Numeri Fissi    = " + fisse);
        p.testo(nomeDopo, x.nome);
    } else {
        p.testo(fissa, x.nome);
    }

    if (R)
        bloccoIntestazione(p, d.intestazione, {8700, 5500}, {300, 0});
    else
        bloccoIntestazione(p, d.intestazione, {500, 8300}, {0, 300});

    p.font("Courier New", 12);
    doc.setFontBold(true);
    // The front page's cells begin with the number itself, the others' with
    // a blank: one character further along, so that the first number of a
    // row stays inside the frame as the others' do.
    const int passo = m == Modello::Frontespizio ? static_cast<int>(doc.textWidth(" ")) : 0;
    for (int i = 0; i < 9; ++i) {
        P riga = R ? P{(tavolaFoglio ? 100 : 2300) + 400 * i, 6850 - passo}
                   : P{-350 + passo, 100 + 400 * i};
        p.testo(riga, x.numeri[static_cast<std::size_t>(i)]);
    }
    static constexpr int kCorniceU[6][4] = {{-250, -45, 6350, 3750}, {-255, -40, 6355, 3755},
                                            {-260, -30, 6360, 3760}, {-265, -35, 6360, 3765},
                                            {-270, -20, 6375, 3770}, {-275, -25, 6370, 3775}};
    for (int k = 0; k < 6; ++k) {
        if (R) {
            int a1 = tavolaFoglio ? -60 : 2140, a2 = tavolaFoglio ? 3950 : 6150;
            p.rettangolo({a1 - 5 * k, -320 - 5 * k}, {a2 + 5 * k, 6700 + 5 * k});
        } else {
            const int* c = kCorniceU[k];
            p.rettangolo({c[0], c[1]}, {c[2], c[3]});
        }
    }
    if (R) doc.setFontAngle(0);
}

// The grid of a crossword system as the receipt draws it.
void grigliaCruciverba(Pagina& p, const StatoCruciverba& g) {
    const bool R = p.ruotata;
    const int righe = std::clamp<int>(g.GrigliaRighe, 1, 45),
              colonne = std::clamp<int>(g.GrigliaColonne, 1, 45);
    const bool quadrata = righe == colonne;
    const int maggiore = std::max(righe, colonne);
    int punti = maggiore <= 8 && maggiore >= 6     ? 22
                : maggiore >= 9 && maggiore <= 10  ? 18
                : maggiore >= 11 && maggiore <= 13 ? 14
                : maggiore >= 14 && maggiore <= 18 ? 10
                                                   : 8;
    p.font("Arial", punti);
    p.d.setFontBold(true);
    p.d.setLineWidth(2);
    auto intero = [](double v) { return static_cast<int>(preview::arrotondaPari(v)); };
    const double w = 6500.0 / righe, h = (R ? 6900.0 : 6600.0) / colonne;
    const double X = R ? p.A + 2150 : p.B - 210, Y = R ? p.B + 6700 : p.A - 25;

    auto cella = [&](int r, int c) {
        int v = g.GrigliaCruciverba[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        std::uint32_t colore = kBianco;
        std::string etichetta;
        if (v >= 1 && v <= 99)
            etichetta = std::to_string(v);
        else if (v >= 101 && v <= 198)
            etichetta = std::to_string(v - 100);
        else if (v > 199)
            colore = kNero, etichetta = std::to_string(v - 200);
        if (quadrata && g.DiagPrincipali == 1 && (r == c || r + c == righe - 1)) colore = kEvidenza;
        double x1, y1, x2, y2, lx, ly;
        if (R) {
            x1 = X + r * w, y1 = Y - c * h, x2 = X + (r + 1) * w, y2 = Y - (c + 1) * h;
            lx = r == 0 ? X + w / 11 : X + r * w + w / 7;
            ly = c == 0 ? (r == 0 ? Y - h / 7 : Y - h / 11) : Y - c * h;
            if (r == 0 && c >= 1) lx = X + h / 11;
        } else {
            x1 = X + c * h, y1 = Y + r * w, x2 = X + (c + 1) * h, y2 = Y + (r + 1) * w;
            lx = X + c * h + h / 7;
            ly = Y + r * w + w / 11;
        }
        p.d.drawRect(true, intero(x1), intero(y1), intero(x2), intero(y2), std::nullopt, colore);
        if (!etichetta.empty())
            p.d.drawText(intero(lx), intero(ly), 20000, 28700, etichetta, 256, kNero, colore);
    };
    if (R) {
        for (int c = 0; c < colonne; ++c)
            for (int r = 0; r < righe; ++r) cella(r, c);
    } else {
        for (int r = 0; r < righe; ++r)
            for (int c = 0; c < colonne; ++c) cella(r, c);
    }
    if (g.DiagSecondarie != 1) return;

    // Strokes over the secondary diagonals of six cells or more, on the
    // picture as it lies on the page: NA cells across, ND down.
    p.d.setLineWidth(1);
    const int NA = R ? righe : colonne, ND = R ? colonne : righe;
    const double across = R ? w : h, down = R ? h : w;
    const double top = R ? Y - 6900 : Y;
    auto sale = [&](int pp, int q) {
        return pp + q >= 5 && pp + q <= NA + ND - 7 && !(quadrata && pp + q == NA - 1);
    };
    auto scende = [&](int pp, int q) {
        return pp - q <= NA - 6 && q - pp <= ND - 6 && !(quadrata && pp == q);
    };
    auto tratto = [&](int pp, int q, bool salendo) {
        double l = X + pp * across, r = l + across, t = top + q * down, b = t + down;
        if (salendo)
            p.d.drawLine(intero(r), intero(t), intero(l), intero(b));
        else
            p.d.drawLine(intero(l), intero(t), intero(r), intero(b));
    };
    for (int pp = 0; pp < NA; ++pp)
        if (scende(pp, 0)) tratto(pp, 0, false);
    for (int pp = NA - 1; pp >= 0; --pp)
        if (sale(pp, 0)) tratto(pp, 0, true);
    for (int q = 1; q < ND; ++q)
        for (int pp = 0; pp < NA; ++pp)
            if (sale(pp, q)) tratto(pp, q, true);
    for (int q = 1; q < ND; ++q)
        for (int pp = 0; pp < NA; ++pp)
            if (scende(pp, q)) tratto(pp, q, false);
    if (R)
        p.d.drawRect(false, intero(X - 5), intero(Y - 6911), intero(X + 6500), intero(Y),
                     std::nullopt, kBianco);
    else
        p.d.drawRect(false, intero(X - 10), intero(Y), intero(X + 6600), intero(Y + 6515),
                     std::nullopt, kBianco);
}

void ricevutaCruciverba(preview::cPrinterPreview& doc, const DatiRicevuta& d,
                        const TestiRicevuta& x, const StatoCruciverba& g, int n) {
    const bool R = d.ruotata;
    Pagina p(doc, R, d.A, d.B);
    if (R) {
        doc.setFontBold(true);
        doc.setFontName("Times New Roman");
        doc.setFontAngle(900);
    } else if (d.Quote < 2) {
        doc.setFontName("Times New Roman");
        doc.setFontAngle(0);
    }
    bloccoCosto(p, R ? kCostoCruciverbaR : kCostoCruciverbaU, x.T, x.S, d.Quote);

    const std::string etichetta =
        "Cruciverba  " + std::to_string(g.GrigliaColonne) + "x" + std::to_string(g.GrigliaRighe);
    const std::string colonne = "Colonne            = ";
    if (R) {
        p.font("Arial", 18);
        p.testo({8650, 6400}, etichetta);
        p.font("Arial", 10);
        p.testo({9300, 6480}, conSegno(n) + " Numeri");
        p.testo({9600, 6400}, colonne + conSegno(d.NumColonne));
        p.testo({9900, 6400}, "Nome Sistema = " + g.NomeSchemaCruciverba);
    } else {
        p.font("Arial", 22);
        p.testo({-100, 6550}, etichetta);
        p.font("Arial", 11);
        p.testo({-250, 7200}, " " + conSegno(n) + " Numeri");
        p.testo({-100, 7550}, colonne + std::to_string(d.NumColonne));
        p.testo({-100, 7900}, "Nome Sistema = " + g.NomeSchemaCruciverba);
    }
    // The kinds of line played, one slot each.
    auto tipo = [&](int slot, const std::string& s) {
        p.testo(R ? P{10200 + 300 * slot, 6400} : P{-100, 8250 + 350 * slot}, s);
    };
    auto G = [&](int k) {
        return testoGaranziaCruciverba(g.GaranzieCruciverba[static_cast<std::size_t>(k)]);
    };
    const bool quadrata = g.GrigliaRighe == g.GrigliaColonne;
    switch (g.ModoCruciverba) {
        case 3:
            tipo(0,
                 R ? "Sistema Avanzato, Condizioni Miste" : "Sistema Avanzato, Condizioni Miste.");
            break;
        case 1:
            tipo(0, G(5));
            break;
        case 2:
            tipo(0, "Orizzontale " + G(1));
            tipo(1, "Verticale " + G(2));
            if (g.DiagPrincipali == 1 && quadrata) tipo(2, "Diagonale Principale " + G(3));
            if (g.DiagSecondarie == 1) tipo(R && !quadrata ? 2 : 3, "Diagonale Secondaria " + G(4));
            break;
        default:
            break;
    }
    if (R)
        bloccoIntestazione(p, d.intestazione, {11500, 5600}, {350, 0});
    else
        bloccoIntestazione(p, d.intestazione, {200, 9800}, {0, 300});
    grigliaCruciverba(p, g);
    if (R) doc.setFontAngle(0);
}

void fineRicevuta(preview::cPrinterPreview& doc) {
    doc.setFontName("Courier New");
    doc.setFontAngle(0);
    doc.setFontSize(14);
}

}  // namespace

std::array<std::string, 6> righeIntestazione(const Impostazioni& imp) {
    static const char* const kTitoli[] = {
        "", "Ricevitoria di:", "Bar di:", "Tabacchi di:", "Edicola di:"};
    std::string titolo = imp.IntestazioneTipo == 5  ? imp.IntestazioneTitolo
                         : imp.IntestazioneTipo < 5 ? kTitoli[imp.IntestazioneTipo]
                                                    : "";
    return {"KLB-Marvesoft " + std::to_string(KLB_VERSION_MAJOR) + "." +
                std::to_string(KLB_VERSION_MINOR) + "." + std::to_string(KLB_VERSION_PATCH),
            titolo,
            imp.IntestazioneNome,
            "Via: " + imp.IntestazioneVia,
            imp.IntestazioneRiga3,
            "Tel. " + imp.IntestazioneTelefono};
}

DatiRicevuta datiRicevuta(const SistemaCorrente& sys, const Impostazioni& imp,
                          const TaraturaStampa& t, int superStarPerSchedina) {
    DatiRicevuta d;
    d.A = t.TaraturaA;
    d.B = t.TaraturaB;
    d.StatoNumeri = sys.StatoNumeriPronostico;
    d.NumColonne = sys.NumColonne;
    d.NomeSistema = sys.NomeSistema;
    d.TipoSistema = sys.TipoSistema;
    d.Quote = sys.QuoteSistema;
    d.CostoColonna = imp.CostoColonna;
    d.GiocaSuperStar = sys.GiocaSuperStar;
    d.SuperStarPerSchedina = superStarPerSchedina;
    d.intestazione = righeIntestazione(imp);
    return d;
}

std::string quotaCedolina(Currency costoColonna, std::int64_t colonne, std::int32_t quote) {
    return quotaImporto(costoColonna.checkedTimes(colonne), quote);
}

std::string quotaImporto(std::optional<Currency> totale, std::int32_t quote) {
    if (quote <= 0) return {};
    if (!totale || !totale->inRange()) return kFuoriMisura;
    if (totale->units() <= 0) return {};
    // In the units themselves: a double would lose the low digits of a large total.
    const std::optional<Currency> quota = totale->checkedDividedBy(quote);
    if (!quota) return kFuoriMisura;
    std::int64_t u = quota->units();
    std::int64_t centesimi = (u % Currency::kScale) / 100;  // further decimals are cut
    return std::to_string(u / Currency::kScale) + "," + (centesimi < 10 ? "0" : "") +
           std::to_string(centesimi);
}

std::array<std::string, 9> righeNumeri(const std::array<std::int32_t, 91>& stato, bool perStato,
                                       const std::string& nonGiocato) {
    std::array<std::string, 9> righe;
    for (int k = 1; k <= 90; ++k) {
        std::int32_t s = stato[static_cast<std::size_t>(k)];
        bool giocato = perStato ? s != 0 : s >= 1;
        std::string cella = giocato ? conSegno(k) : nonGiocato;
        cella.resize(3, ' ');
        righe[static_cast<std::size_t>((k - 1) / 10)] += cella;
    }
    return righe;
}

std::string testoGaranziaCruciverba(int codice) {
    static const char* const kTesti[] = {
        "Garanzia integrale", "Garanzia 5 su 6 N°", "Garanzia 4 su 6 N°", "Garanzia 3 su 6 N°",
        "Garanzia 5 su 5 N°", "Garanzia 4 su 4 N°", "Garanzia 3 su 3 N°"};
    return codice >= 0 && codice <= 6 ? kTesti[codice] : "";
}

bool paginaCedolina(preview::cPrinterPreview& doc, const DatiRicevuta& d, int opzioneCedola,
                    bool annullata, const StatoCruciverba* cruciverba) {
    if (opzioneCedola != 1) {
        fineRicevuta(doc);
        return false;
    }
    int n = 0, f = 0;
    for (int k = 1; k <= 90; ++k) {
        n += d.StatoNumeri[static_cast<std::size_t>(k)] > 0;
        f += d.StatoNumeri[static_cast<std::size_t>(k)] == 2;
    }
    TestiRicevuta x;
    x.T =
        "€ " + costoColonne(d.NumColonne, d.CostoColonna, d.GiocaSuperStar, d.SuperStarPerSchedina);
    if (d.Quote >= 2) x.S = quotaCedolina(d.CostoColonna, d.NumColonne, d.Quote);
    if (cruciverba && cruciverba->attivo()) {
        ricevutaCruciverba(doc, d, x, *cruciverba, n);
    } else {
        x.conteggi = conSegno(n) + " Numeri Con" + conSegno(f) + " Fisse";
        x.colonne = "Colonne           = " + conSegno(d.NumColonne);
        x.nome = "Nome Sistema = " + d.NomeSistema;
        x.numeri = righeNumeri(d.StatoNumeri, false, " -");
        ricevutaStandard(doc, d, x, Modello::Ricevuta);
    }
    if (!annullata) doc.newPage();
    fineRicevuta(doc);
    return true;
}

void stampaFoglioSistema(preview::cPrinterPreview& doc, const DatiRicevuta& d, int numeri,
                         int fisse, std::int32_t numeroProgressivoStampa) {
    TestiRicevuta x;
    x.T =
        "€ " + costoColonne(d.NumColonne, d.CostoColonna, d.GiocaSuperStar, d.SuperStarPerSchedina);
    if (d.Quote >= 2) x.S = quotaCedolina(d.CostoColonna, d.NumColonne, d.Quote);
    x.conteggi = conSegno(numeri) + " Numeri Con" + conSegno(fisse) + " Fisse";
    x.colonne = "Colonne           = " +
                (d.ruotata ? conSegno(d.NumColonne) : std::to_string(d.NumColonne));
    x.nome =
        "Nome Sistema = N" + std::to_string(static_cast<std::int64_t>(numeroProgressivoStampa) + 1);
    x.numeri = righeNumeri(d.StatoNumeri, true, d.ruotata ? " -" : " --");
    ricevutaStandard(doc, d, x, Modello::Foglio);
    fineRicevuta(doc);
}

TestiFrontespizio testiFrontespizio(const DatiRicevuta& d) {
    TestiFrontespizio t;
    int n = 0, f = 0;
    for (int k = 1; k <= 90; ++k) {
        n += d.StatoNumeri[static_cast<std::size_t>(k)] != 0;
        f += d.StatoNumeri[static_cast<std::size_t>(k)] == 2;
    }
    t.prezzo =
        " " + costoColonne(d.NumColonne, d.CostoColonna, d.GiocaSuperStar, d.SuperStarPerSchedina);
    if (d.Quote >= 2) t.quota = quotaCedolina(d.CostoColonna, d.NumColonne, d.Quote);
    t.conteggi = std::to_string(n) + " Numeri Con" + std::to_string(f) + " Fisse";
    t.colonne = "Colonne           = " + std::to_string(d.NumColonne);
    t.fisse = listaFisse(d.StatoNumeri);
    t.nome = "Nome Sistema = " + d.NomeSistema;
    for (int k = 1; k <= 90; ++k) {
        std::string cella =
            d.StatoNumeri[static_cast<std::size_t>(k)] != 0 ? std::to_string(k) : " -";
        cella.resize(3, ' ');
        t.numeri[static_cast<std::size_t>((k - 1) / 10)] += cella;
    }
    return t;
}

void stampaFrontespizio(preview::cPrinterPreview& doc, const DatiRicevuta& d) {
    const TestiFrontespizio t = testiFrontespizio(d);
    TestiRicevuta x;
    x.T = t.prezzo;
    x.S = t.quota;
    x.conteggi = t.conteggi;
    x.colonne = t.colonne;
    x.nome = t.nome;
    x.numeri = t.numeri;
    ricevutaStandard(doc, d, x, Modello::Frontespizio);
    doc.newPage();
    fineRicevuta(doc);
}

}  // namespace klb::print
