#pragma once
// Development options ("Imposta sistema:"): the settings that decide how the
// current system is developed, and the logic of their window. The window
// works on the copies held by `ModelloOpzioni`; only `conferma` writes them
// back, so "Annulla" leaves every setting and every command as it was.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/currency.h"
#include "core/base/settings.h"

namespace klb {

struct Impostazioni;
struct SistemaCorrente;

// The development settings of the current system that are not in
// `SistemaCorrente` or `Impostazioni`.
struct OpzioniSviluppo {
    std::int32_t GaranziaSistema = 6;   // 6 integral, 5..2 reduced, t orthogonal, 20 + d difference
    std::int32_t CodiceOrtogonale = 0;  // 0 none, 1..14
    std::int32_t DifferenzaColonne = 0;
    std::int32_t DifferenzaColonneAttiva = 0;
    std::int32_t GiocaSuperStar = 1;  // 1 plain play, 2 SuperStar played
    // 0 normal, 1 a saved system is open for re-elaboration.
    std::uint8_t StatoCaricamentoSistema = 0;
    bool SistemaCaricato = false;  // the system was loaded from its files
};

// Everything the window reads and writes, in one place, so that the window
// logic does not depend on where each value is kept.
struct ValoriSviluppo {
    std::int32_t TipoSviluppo = 1;
    float PercentualeRiduzione = 100.0f;
    std::int32_t GaranziaSistema = 6;
    std::int32_t CodiceOrtogonale = 0;
    std::int32_t DifferenzaColonne = 0;
    std::int32_t DifferenzaColonneAttiva = 0;
    std::int32_t GiocaSuperStar = 1;
    std::uint8_t StatoCaricamentoSistema = 0;
    bool SistemaCaricato = false;
    // vrel\varie.csv
    std::int32_t StatoSviluppo = 0;
    std::uint8_t TipoElaborazione = 1;
    std::uint8_t CalcoloLibero = 0;
    std::uint8_t MescolaColonne = 0;
    std::int32_t SalvaColonneConSistema = 0;
    std::uint8_t AvvisoFineCalcolo = 0;
    std::uint8_t SuonoFineCalcolo = 0;
    std::int16_t SchedinaEstera = 0;
    Currency CostoColonna;
    std::int32_t NumeroConcorso = 1;
};

ValoriSviluppo leggiValoriSviluppo(const SistemaCorrente& sys, const OpzioniSviluppo& o,
                                   const Impostazioni& i);
void scriviValoriSviluppo(SistemaCorrente& sys, OpzioniSviluppo& o, Impostazioni& i,
                          const ValoriSviluppo& v);

// Bounds of the window's editors.
constexpr std::int32_t kSliderMin = 11, kSliderMax = 1000;  // coverage in tenths of a percent
// The price's bounds `kCostoMin` and `kCostoMax` are the settings reader's (settings.h).
const Currency kPassoCosto = Currency::fromUnits(1000);  // 0.10

// The notices the window shows on the user's actions.
enum class AvvisoOpzioni { Nessuno, Previsione, VisualizzaCondizioni };

// Enabled states of the main window's commands that the options drive.
struct ComandiOpzioni {
    bool SoloCalcolo = true;           // toolbar button 20
    bool Statistiches = true;          // toolbar button 22
    bool CondizioniSulSistema = true;  // "Elaborazione" item 4
};

// What a confirmation asks of the rest of the program.
struct EsitoConferma {
    bool OpzioniModificate = false;     // -> SistemaModificato = 1, NomeSalvataggio = "Ok"
    bool ScartaColonne = false;         // a system loaded from its files changed: drop its columns
    bool LasciaRielaborazione = false;  // orthogonal: the forecast leaves re-elaboration
    bool MostraSuperStar = true;        // the forecast's "Gioca SuperStar" box
    bool ConcorsoCambiato = false;
    std::string Labba7;   // the guarantee shown on the forecast window
    std::string Labba10;  // the numbers it refers to
    ComandiOpzioni comandi;
};

class ModelloOpzioni {
public:
    // Opening: the working copies from the settings (nothing is written).
    explicit ModelloOpzioni(const ValoriSviluppo& v);

    // --- the user's actions ---
    void scegliSviluppo(int indice);                 // Option1 0..4
    void impostaDifferenza(bool attiva);             // Check2
    void impostaValoreDifferenza(int d);             // spin, 2..6
    void impostaOrtogonale(bool attivo);             // Check3
    void scegliVoceOrtogonale(int voce);             // combo entry 0..13
    AvvisoOpzioni impostaCalcoloImmediato(bool on);  // Check8
    AvvisoOpzioni scegliElaborazione(int indice);    // OptImmediato 1 or 2
    AvvisoOpzioni impostaVisualizza(bool on);        // Check1
    void impostaSalvaColonne(bool on) { salvaColonne_ = on; }
    void impostaAvviso(bool on) { avviso_ = on; }
    void scegliSuono(int indice) { suono_ = indice == 1 ? 1 : 0; }
    void impostaMescola(bool on) { mescola_ = on; }
    void scegliSchedina(int indice) { schedina_ = indice == 1 ? 1 : 0; }
    // Slider and text of the coverage percentage, kept in step.
    void impostaSlider(int decimi);
    void impostaTestoPercentuale(const std::string& testo);
    // Cost button: +1 raises, -1 lowers by 0.10 within 0.20..59.90.
    void cambiaCosto(int verso);
    // Contest number: the text after the user's edit, put back in 1..500.
    void impostaTestoConcorso(const std::string& testo);
    // Key filter of the contest number: digits and backspace pass, a blank
    // becomes backspace, anything else is dropped (returns 0).
    static char filtraTastoConcorso(char c);

    // "OK": writes the copies into `v` and tells what else must change.
    EsitoConferma conferma(ValoriSviluppo& v) const;

    // --- what the window shows ---
    int sviluppo() const { return sviluppoScelto_ - 1; }  // Option1 selected
    bool differenza() const { return differenza_; }
    int valoreDifferenza() const { return differenzaScelta_; }
    bool ortogonale() const { return ortogonale_; }
    int voceOrtogonale() const { return voce_; }
    bool calcoloImmediato() const { return calcoloImmediato_; }
    int elaborazione() const {
        return elaborazione_;
    }  // OptImmediato selected (1, 2, or 0 for none)
    bool visualizza() const { return visualizza_; }
    bool salvaColonne() const { return salvaColonne_; }
    bool avviso() const { return avviso_; }
    int suono() const { return suono_; }
    bool mescola() const { return mescola_; }
    int schedina() const { return schedina_; }
    int slider() const { return slider_; }
    const std::string& testoPercentuale() const { return testoPercentuale_; }
    Currency costo() const { return costo_; }
    std::string testoCosto() const;  // "###0.00"
    const std::string& testoConcorso() const { return testoConcorso_; }

    bool sviluppoAbilitato() const { return !differenza_ && !ortogonale_; }
    bool percentualeAbilitata() const { return sviluppoAbilitato() && sviluppoScelto_ > 1; }
    bool differenzaAbilitata() const { return !ortogonale_; }
    bool spinAbilitato() const { return differenza_ && !ortogonale_; }
    bool ortogonaleAbilitato() const { return statoCaricamento_ != 1; }
    bool comboAbilitata() const { return ortogonale_; }
    bool visualizzaAbilitato() const { return !ortogonale_; }
    bool elaborazione1Abilitata() const { return calcoloImmediato_; }
    bool elaborazione2Abilitata() const;
    bool suonoAbilitato() const { return avviso_; }
    ComandiOpzioni comandi() const;

    // The coverage percentage of a text (its leading number), when valid.
    static std::optional<float> percentualeValida(const std::string& testo);

private:
    void forzaCalcoloReale();
    std::int32_t tipoSviluppo_, codiceOrtogonale_, garanzia_;
    std::int32_t differenzaColonne_, differenzaColonneAttiva_;
    std::uint8_t statoCaricamento_;
    bool sistemaCaricato_;
    float percentualeAttuale_;
    std::uint8_t elaborazioneAttuale_, calcoloLiberoAttuale_;
    std::int32_t concorsoAttuale_;

    int sviluppoScelto_ = 1;
    bool differenza_ = false;
    int differenzaScelta_ = 6;
    bool ortogonale_ = false;
    int voce_ = 0;
    bool calcoloImmediato_ = false;
    int elaborazione_ = 1;
    bool calcoloRealeImmediato_ = false;
    bool visualizza_ = false;
    bool salvaColonne_ = false, avviso_ = false, mescola_ = false;
    int suono_ = 0, schedina_ = 0;
    int slider_ = 250;
    std::string testoPercentuale_ = "25";
    Currency costo_;
    std::string testoConcorso_ = "1";
};

}  // namespace klb
