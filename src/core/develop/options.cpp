/*
 * Gathers the development settings from the system, the options and the preferences into one
 * `ValoriSviluppo`, lets `ModelloOpzioni` edit them under the rules that tie the choices together,
 * and writes them back. The constructor turns stored codes into choices and repairs values out of
 * range; the setters then change only the model. `conferma` turns the choices back into stored
 * codes, filling a `ValoriSviluppo` and reporting what changed. Nothing reaches the three sources
 * until `scriviValoriSviluppo` is called with that result.
 */
#include "core/develop/options.h"

#include <cmath>
#include <cstdlib>

#include "core/base/settings.h"
#include "core/develop/orthogonal_codes.h"
#include "core/system/system_state.h"

namespace klb {

// Copies values as they are stored, without range checks; the `ModelloOpzioni` constructor does
// the repairs. A field added here needs its counterpart in `scriviValoriSviluppo`, or an edit to
// it is lost.
ValoriSviluppo leggiValoriSviluppo(const SistemaCorrente& sys, const OpzioniSviluppo& o,
                                   const Impostazioni& i) {
    ValoriSviluppo v;
    v.TipoSviluppo = sys.TipoSviluppo;
    v.PercentualeRiduzione = sys.PercentualeRiduzione;
    v.GaranziaSistema = sys.GaranziaSistema;
    v.CodiceOrtogonale = sys.CodiceOrtogonale;
    v.DifferenzaColonne = o.DifferenzaColonne;
    v.DifferenzaColonneAttiva = o.DifferenzaColonneAttiva;
    v.GiocaSuperStar = sys.GiocaSuperStar;
    v.StatoCaricamentoSistema = sys.StatoCaricamentoSistema;
    v.SistemaCaricato = sys.SistemaCaricato;
    v.StatoSviluppo = i.StatoSviluppo;
    v.TipoElaborazione = i.TipoElaborazione;
    v.CalcoloLibero = i.CalcoloLibero;
    v.MescolaColonne = i.MescolaColonne;
    v.SalvaColonneConSistema = i.SalvaColonneConSistema;
    v.AvvisoFineCalcolo = i.AvvisoFineCalcolo;
    v.SuonoFineCalcolo = i.SuonoFineCalcolo;
    v.SchedinaEstera = i.SchedinaEstera;
    v.CostoColonna = i.CostoColonna;
    v.NumeroConcorso = i.NumeroConcorso;
    return v;
}

// The reverse of `leggiValoriSviluppo`, except that `SistemaCaricato` is only read and never
// written back.
void scriviValoriSviluppo(SistemaCorrente& sys, OpzioniSviluppo& o, Impostazioni& i,
                          const ValoriSviluppo& v) {
    sys.TipoSviluppo = v.TipoSviluppo;
    sys.PercentualeRiduzione = v.PercentualeRiduzione;
    sys.GaranziaSistema = v.GaranziaSistema;
    sys.CodiceOrtogonale = v.CodiceOrtogonale;
    o.DifferenzaColonne = v.DifferenzaColonne;
    o.DifferenzaColonneAttiva = v.DifferenzaColonneAttiva;
    sys.GiocaSuperStar = v.GiocaSuperStar;
    sys.StatoCaricamentoSistema = v.StatoCaricamentoSistema;
    i.StatoSviluppo = v.StatoSviluppo;
    i.TipoElaborazione = v.TipoElaborazione;
    i.CalcoloLibero = v.CalcoloLibero;
    i.MescolaColonne = v.MescolaColonne;
    i.SalvaColonneConSistema = v.SalvaColonneConSistema;
    i.AvvisoFineCalcolo = v.AvvisoFineCalcolo;
    i.SuonoFineCalcolo = v.SuonoFineCalcolo;
    i.SchedinaEstera = v.SchedinaEstera;
    i.CostoColonna = v.CostoColonna;
    i.NumeroConcorso = v.NumeroConcorso;
}

namespace {

// The number at the start of a text, as the window has always read it:
// blanks, an optional sign, digits and one decimal point; 0 when none.
double valoreIniziale(const std::string& t) {
    // Reading stops at the first character that does not fit, so "33.5%" gives 33.5, "33,5" gives
    // 33 and "1.2.3" gives 1.2.
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    std::string n;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) n += t[i++];
    bool punto = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9')
            n += c;
        else if (c == '.' && !punto) {
            punto = true;
            n += c;
        } else
            break;
    }
    if (n.empty() || n == "-" || n == "+" || n == ".") return 0.0;
    return std::strtod(n.c_str(), nullptr);
}

// Percentages are compared in whole tenths, the slider's unit: 33.5 gives 335 and 33.33 gives 333.
int decimiArrotondati(double v) { return static_cast<int>(std::lround(v * 10.0)); }

// 25 for 250, 33.5 for 335.
std::string testoDaDecimi(int decimi) {
    std::string s = std::to_string(decimi / 10);
    if (decimi % 10 != 0) s += "." + std::to_string(decimi % 10);
    return s;
}

}  // namespace

// The range is tested on the rounded tenths, but the value returned keeps the decimals typed:
// 33.33 is tested as 333 and returned as 33.33. Text without a number counts as 0.
std::optional<float> ModelloOpzioni::percentualeValida(const std::string& testo) {
    const double v = valoreIniziale(testo);
    const int d = decimiArrotondati(v);
    if (d < kSliderMin || d > kSliderMax) return std::nullopt;
    return static_cast<float>(v);
}

// The `Attuale_` members keep the values found on opening, so that `conferma` can tell a real
// change from a choice left as it was. The steps in the body depend on their order: the
// calculation mode is settled before the difference and the orthogonal code, which may force it
// back to 1.
ModelloOpzioni::ModelloOpzioni(const ValoriSviluppo& v)
    : tipoSviluppo_(v.TipoSviluppo),
      codiceOrtogonale_(v.CodiceOrtogonale),
      garanzia_(v.GaranziaSistema),
      differenzaColonne_(v.DifferenzaColonne),
      differenzaColonneAttiva_(v.DifferenzaColonneAttiva),
      statoCaricamento_(v.StatoCaricamentoSistema),
      sistemaCaricato_(v.SistemaCaricato),
      percentualeAttuale_(v.PercentualeRiduzione),
      elaborazioneAttuale_(v.TipoElaborazione),
      calcoloLiberoAttuale_(v.CalcoloLibero),
      concorsoAttuale_(v.NumeroConcorso) {
    schedina_ = v.SchedinaEstera != 0 ? 1 : 0;
    sviluppoScelto_ = v.TipoSviluppo;
    // Two flags packed in one number: 1 stands for `visualizza_` and 2 for
    // `calcoloRealeImmediato_`, so 3 sets both. Values other than 1, 2 and 3 clear both.
    // `conferma` packs them again in the same way.
    switch (v.StatoSviluppo) {
        case 3:
            visualizza_ = true;
            calcoloRealeImmediato_ = true;
            break;
        case 2:
            visualizza_ = false;
            calcoloRealeImmediato_ = true;
            break;
        case 1:
            visualizza_ = true;
            calcoloRealeImmediato_ = false;
            break;
        default:
            visualizza_ = false;
            calcoloRealeImmediato_ = false;
            break;
    }
    // A stored 0 opens as mode 1. Other unknown values become 0, for which `conferma` keeps the
    // stored mode.
    elaborazione_ = v.TipoElaborazione == 0 ? 1 : v.TipoElaborazione;
    if (elaborazione_ != 1 && elaborazione_ != 2) elaborazione_ = 0;  // no option selected
    mescola_ = v.MescolaColonne == 1;
    costo_ = v.CostoColonna;
    salvaColonne_ = v.SalvaColonneConSistema == 1;
    avviso_ = v.AvvisoFineCalcolo == 1;
    suono_ = v.SuonoFineCalcolo == 1 ? 1 : 0;

    // Percentages below 1 are taken as 100. The repaired value also replaces
    // `percentualeAttuale_`, so the repair itself does not look like a change on confirming.
    const float perc = v.PercentualeRiduzione >= 1.0f ? v.PercentualeRiduzione : 100.0f;
    percentualeAttuale_ = perc;
    const int d = decimiArrotondati(perc);
    if (d >= kSliderMin && d <= kSliderMax) impostaSlider(d);

    calcoloImmediato_ = v.CalcoloLibero == 1;
    // With immediate calculation on, the mode decides this flag and overrides what `StatoSviluppo`
    // gave.
    if (calcoloImmediato_) calcoloRealeImmediato_ = elaborazione_ == 1;

    // A guarantee above 20 carries a column difference as 20 plus its value: 23 means a difference
    // of 3, switched on even if the separate fields say otherwise.
    if (garanzia_ > 20) {
        differenzaColonne_ = garanzia_ - 20;
        differenzaColonneAttiva_ = 1;
    }
    if (differenzaColonne_ > 0 && differenzaColonneAttiva_ == 1) {
        if (garanzia_ == 0) garanzia_ = 20;
        // The value shown comes from the guarantee: 24 gives 4, and a result outside 2..6 gives 2.
        const int spin = garanzia_ - 20;
        differenzaScelta_ = (spin >= 2 && spin <= 6) ? spin : 2;
        differenza_ = true;
    } else {
        differenzaScelta_ = 6;
        differenza_ = false;
    }
    // `conferma` stores development 0 together with a column difference, so such a system opens
    // here with choice 1.
    if (sviluppoScelto_ < 1 || sviluppoScelto_ > 5) sviluppoScelto_ = 1;

    // Cleared before the test below, so a system in loading state 1 never opens with the
    // orthogonal choice on.
    if (statoCaricamento_ == 1) codiceOrtogonale_ = 0;
    voce_ = 0;
    if (codiceOrtogonale_ > 0) {
        // Codes start at 1 and list entries at 0: code 14 is entry 13. A higher code keeps entry
        // 0, which `conferma` then stores as code 1.
        if (codiceOrtogonale_ <= 14) voce_ = codiceOrtogonale_ - 1;
        ortogonale_ = true;
        forzaCalcoloReale();
    }
    if (differenza_) forzaCalcoloReale();
    if (sviluppoScelto_ > 1 && calcoloImmediato_) forzaCalcoloReale();

    testoConcorso_ = std::to_string(v.NumeroConcorso);
    // Runs the stored number through the same cleaning as typed text, so the field opens within
    // 1..500.
    impostaTestoConcorso(testoConcorso_);
}

// Moves to mode 1 and turns immediate real calculation on, but only when the mode really changes.
// If mode 1 is already chosen, `calcoloRealeImmediato_` stays as the user left it.
void ModelloOpzioni::forzaCalcoloReale() {
    if (elaborazione_ != 1) {
        elaborazione_ = 1;
        calcoloRealeImmediato_ = true;
    }
}

// Mode 2 needs immediate calculation and plain development 1. The setters that break one of these
// conditions go back to mode 1, so a new condition here needs the same step in its setter.
bool ModelloOpzioni::elaborazione2Abilitata() const {
    return calcoloImmediato_ && sviluppoScelto_ < 2 && !ortogonale_ && !differenza_;
}

ComandiOpzioni ModelloOpzioni::comandi() const {
    ComandiOpzioni c;
    c.SoloCalcolo = sviluppoScelto_ == 1 && !differenza_ && !ortogonale_;
    c.Statistiches = visualizza_ && !ortogonale_;
    c.CondizioniSulSistema = c.Statistiches;
    return c;
}

// The list index 0..4 becomes development 1..5. Other indexes, or a disabled list, change nothing.
void ModelloOpzioni::scegliSviluppo(int indice) {
    if (indice < 0 || indice > 4 || !sviluppoAbilitato()) return;
    sviluppoScelto_ = indice + 1;
    if (sviluppoScelto_ > 1 && calcoloImmediato_) forzaCalcoloReale();
}

// Leaves the orthogonal flag alone; should both be on, `conferma` follows the orthogonal one.
void ModelloOpzioni::impostaDifferenza(bool attiva) {
    if (!differenzaAbilitata()) return;
    differenza_ = attiva;
    if (attiva) forzaCalcoloReale();
}

void ModelloOpzioni::impostaValoreDifferenza(int d) {
    if (d >= 2 && d <= 6) differenzaScelta_ = d;
}

void ModelloOpzioni::impostaOrtogonale(bool attivo) {
    if (!ortogonaleAbilitato()) return;
    ortogonale_ = attivo;
    if (attivo) forzaCalcoloReale();
}

void ModelloOpzioni::scegliVoceOrtogonale(int voce) {
    if (voce >= 0 && voce <= 13) voce_ = voce;
}

// Switching off also resets the mode to 1 and clears the real calculation flag.
AvvisoOpzioni ModelloOpzioni::impostaCalcoloImmediato(bool on) {
    if (!on) {
        elaborazione_ = 1;
        calcoloImmediato_ = false;
        calcoloRealeImmediato_ = false;
        return AvvisoOpzioni::Nessuno;
    }
    // Taken before the mode can be forced to 1 below, so the notice reflects the mode in force
    // when the switch was made.
    const AvvisoOpzioni a = elaborazione_ == 2 ? AvvisoOpzioni::Previsione : AvvisoOpzioni::Nessuno;
    calcoloImmediato_ = true;
    if (sviluppoScelto_ > 1 || ortogonale_ || differenza_) forzaCalcoloReale();
    if (elaborazione_ == 1) calcoloRealeImmediato_ = true;
    return a;
}

AvvisoOpzioni ModelloOpzioni::scegliElaborazione(int indice) {
    if (statoCaricamento_ == 1) indice = 1;
    // A request for mode 2 that is not allowed becomes mode 1 instead of being refused, so the
    // caller should read the mode again afterwards.
    if (indice == 2 && !elaborazione2Abilitata()) indice = 1;
    if (indice == 1) {
        elaborazione_ = 1;
        calcoloRealeImmediato_ = true;
        return AvvisoOpzioni::Nessuno;
    }
    elaborazione_ = 2;
    calcoloRealeImmediato_ = false;
    return AvvisoOpzioni::Previsione;
}

AvvisoOpzioni ModelloOpzioni::impostaVisualizza(bool on) {
    // Setting the same value again gives no notice; only a change from off to on does.
    if (on == visualizza_) return AvvisoOpzioni::Nessuno;
    visualizza_ = on;
    return on ? AvvisoOpzioni::VisualizzaCondizioni : AvvisoOpzioni::Nessuno;
}

// Keeps slider and text together: 335 also sets the text to "33.5". Out of range, both stay as
// they were.
void ModelloOpzioni::impostaSlider(int decimi) {
    if (decimi < kSliderMin || decimi > kSliderMax) return;
    slider_ = decimi;
    testoPercentuale_ = testoDaDecimi(decimi);
}

// Keeps the first four characters as typed, even when they are no valid percentage, so that typing
// can go on. The slider follows only values in range, and `conferma` judges the text at the end.
void ModelloOpzioni::impostaTestoPercentuale(const std::string& testo) {
    testoPercentuale_ = testo.substr(0, 4);
    const int d = decimiArrotondati(valoreIniziale(testoPercentuale_));
    if (d >= kSliderMin && d <= kSliderMax) slider_ = d;
}

void ModelloOpzioni::cambiaCosto(int verso) {
    if (verso > 0) {
        // An overflowing sum comes back empty and is treated like one past the limit: the cost
        // stops at `kCostoMax`. The decrease below does the same with `kCostoMin`.
        const auto piu = Currency::checkedSum(costo_, kPassoCosto);
        costo_ = piu && *piu < kCostoMax ? *piu : kCostoMax;
    } else if (verso < 0) {
        const auto meno = Currency::checkedDifference(costo_, kPassoCosto);
        costo_ = meno && *meno > kCostoMin ? *meno : kCostoMin;
    }
}

std::string ModelloOpzioni::testoCosto() const { return costo_.format(2); }

// A space acts as a backspace; 0 means that the key is not accepted.
char ModelloOpzioni::filtraTastoConcorso(char c) {
    if (c == ' ') return '\b';
    if ((c >= '0' && c <= '9') || c == '\b') return c;
    return 0;
}

// Keeps the digits only, cuts them to three, then limits the number to 1..500: "12a" gives 12,
// "1234" gives 123, "750" gives 500, and empty text gives 1.
void ModelloOpzioni::impostaTestoConcorso(const std::string& testo) {
    std::string t;
    for (char c : testo)
        if (c >= '0' && c <= '9') t += c;
    t = t.substr(0, 3);
    if (t.empty()) {
        testoConcorso_ = "1";
        return;
    }
    const long v = std::strtol(t.c_str(), nullptr, 10);
    if (v < 1)
        testoConcorso_ = "1";
    else if (v > 500)
        testoConcorso_ = "500";
    else
        testoConcorso_ = std::to_string(v);
}

// Fills `v` in place, so fields not set here keep what the caller passed. `mod` records only
// changes that affect the system; preferences such as cost, sounds and shuffling are stored
// without raising it.
EsitoConferma ModelloOpzioni::conferma(ValoriSviluppo& v) const {
    EsitoConferma e;
    bool mod = false;
    // Values the window settles on opening are written only now.
    v.TipoSviluppo = tipoSviluppo_;
    v.GaranziaSistema = garanzia_;
    v.CodiceOrtogonale = codiceOrtogonale_;
    v.DifferenzaColonne = differenzaColonne_;
    v.DifferenzaColonneAttiva = differenzaColonneAttiva_;
    v.PercentualeRiduzione = percentualeAttuale_;
    if (v.TipoSviluppo < 1 || v.TipoSviluppo > 5) v.TipoSviluppo = 1;

    e.Labba10 = "6";
    if (ortogonale_) {
        e.LasciaRielaborazione = true;
        v.StatoCaricamentoSistema = 0;
        const int codice = voce_ + 1;
        const CodiceOrtogonaleInfo& info = kCodiciOrtogonali[static_cast<std::size_t>(codice)];
        // An unchanged code keeps the guarantee and development already stored. Only a new one
        // takes the points from the table.
        if (codice != v.CodiceOrtogonale) {
            v.CodiceOrtogonale = codice;
            v.GaranziaSistema = info.punti;
            if (codice <= 4) v.TipoSviluppo = 7 - info.punti;  // 2..5 for guarantee 5..2
            mod = true;
        }
        // Codes above 4 do not set the development themselves, so a stored 1 is raised to 2 here.
        if (v.TipoSviluppo < 2) v.TipoSviluppo = 2;
        e.Labba10 =
            std::to_string(kCodiciOrtogonali[static_cast<std::size_t>(v.CodiceOrtogonale)].numeri);
        v.DifferenzaColonne = 0;
        e.Labba7 = std::to_string(v.GaranziaSistema);
    } else {
        if (v.CodiceOrtogonale > 0) {
            v.CodiceOrtogonale = 0;
            mod = true;
        }
        if (differenza_) {
            v.DifferenzaColonneAttiva = 1;
            // The encoding that the constructor undoes: a difference of 3 is stored as guarantee
            // 23.
            v.GaranziaSistema = differenzaScelta_ + 20;
            if (v.DifferenzaColonne != differenzaScelta_) {
                v.DifferenzaColonne = differenzaScelta_;
                mod = true;
            }
            e.Labba7 = "0";
            v.TipoSviluppo = 0;
        } else {
            if (v.DifferenzaColonneAttiva == 1) {
                v.DifferenzaColonneAttiva = 0;
                v.DifferenzaColonne = 0;
                mod = true;
            }
            // Text that is not a valid percentage falls back to 100 without an error.
            const float perc = percentualeValida(testoPercentuale_).value_or(100.0f);
            if (tipoSviluppo_ != sviluppoScelto_ || perc != percentualeAttuale_) {
                v.TipoSviluppo = sviluppoScelto_;
                v.PercentualeRiduzione = perc;
                mod = true;
            }
            // Development 1..5 gives guarantee 6..2, so development 3 guarantees 4.
            v.GaranziaSistema = 7 - v.TipoSviluppo;
            e.Labba7 = v.GaranziaSistema >= 7 ? "6" : std::to_string(v.GaranziaSistema);
        }
    }
    const std::uint8_t libero = calcoloImmediato_ ? 1 : 0;
    const std::uint8_t elab =
        static_cast<std::uint8_t>(elaborazione_ == 0 ? elaborazioneAttuale_ : elaborazione_);
    if (libero != calcoloLiberoAttuale_) mod = true;
    if (elab != elaborazioneAttuale_) mod = true;
    v.CalcoloLibero = libero;
    v.TipoElaborazione = elab == 0 ? 1 : elab;

    // ApplicaImpostazioni: never marks the system changed.
    v.CostoColonna = costo_;
    v.StatoSviluppo = (visualizza_ ? 1 : 0) + 2 * (calcoloRealeImmediato_ ? 1 : 0);
    v.MescolaColonne = mescola_ ? 1 : 0;
    v.SalvaColonneConSistema = salvaColonne_ ? 1 : 0;
    v.AvvisoFineCalcolo = avviso_ ? 1 : 0;
    v.SuonoFineCalcolo = static_cast<std::uint8_t>(suono_);
    const long concorso = std::strtol(testoConcorso_.c_str(), nullptr, 10);
    // Reported apart from `mod`: a new contest number alone does not mark the system as changed.
    if (concorso >= 1 && concorso != concorsoAttuale_) {
        v.NumeroConcorso = static_cast<std::int32_t>(concorso);
        e.ConcorsoCambiato = true;
    }

    v.SchedinaEstera = static_cast<std::int16_t>(schedina_);
    e.MostraSuperStar = schedina_ == 0;
    // A nonzero `schedina_` forces this to 1; going back to 0 does not restore the earlier value.
    if (schedina_ != 0) v.GiocaSuperStar = 1;

    e.OpzioniModificate = mod;
    // Columns are dropped only if a system was loaded on opening and a choice that affects it
    // changed.
    e.ScartaColonne = mod && sistemaCaricato_;
    e.comandi = comandi();
    return e;
}

}  // namespace klb
