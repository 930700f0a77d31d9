#pragma once
// The settings files of the "vrel" folder: read at start-up with defaults for
// what is missing, written at shutdown.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/currency.h"

namespace klb {

class DataRoot;

struct Impostazioni {
    // vrel\quadri.csv: 120 values, mostly window Left/Top pairs in twips.
    std::array<std::int32_t, 121> ParametriQuadri{};  // index 0 unused
    std::int32_t SoloCaselleBianche = 0;              // element 22

    // vrel\stampante.csv
    std::string StampanteCorrente, StampanteTabulato, StampanteCedolina, StampanteSchedine;

    // vrel\couscit2.txt
    std::int32_t CouscitUno = 0, CouscitDue = 0, CouscitTre = 0;

    // vrel\cedolina.txt: the shop header
    std::string IntestazioneNome;
    std::uint8_t IntestazioneTipo = 0;
    std::string IntestazioneVia, IntestazioneRiga3, IntestazioneTitolo, IntestazioneDato;
    std::uint8_t IntestazioneByte7 = 0;
    std::string IntestazioneTelefono;

    // vrel\varie.csv
    Currency CostoColonna;
    std::int32_t StatoSviluppo = 0;
    std::int32_t SalvaColonneConSistema = 0;
    std::uint8_t AvvisoFineCalcolo = 0;
    std::uint8_t SuonoFineCalcolo = 0;
    std::int32_t NumeroConcorso = 0;
    std::uint8_t MescolaColonne = 0;
    std::uint8_t TipoElaborazione = 0;
    std::uint8_t CalcoloLibero = 0;
    std::string NomeTaratura;
    std::int16_t SchedinaEstera = 0;
    std::int16_t AllineamentoStampa = 0;

    // vrel\foto.txt: background picture, empty for none.
    std::string Foto;
};

// The column price the options window allows (0,20 to 59,90); the reader
// refuses one outside them.
inline constexpr Currency kCostoMin = Currency::fromUnits(2000);
inline constexpr Currency kCostoMax = Currency::fromUnits(599000);
// The price of a new data folder, and of one refused: 0,50.
inline constexpr Currency kCostoPredefinito = Currency::fromUnits(5000);

// The file of the column price and the run options.
inline constexpr const char* kFileVarie = "vrel\\varie.csv";

// What `leggiVarie` managed to read, for the caller's follow-up steps.
enum class EsitoVarie { Completo, Parziale, Predefiniti };

// `leggiImpostazioni``: quadri.csv, stampante.csv, couscit2.txt, cedolina.txt.
// Missing files leave their values as they are.
void leggiImpostazioni(const DataRoot& root, Impostazioni& s);
// `salvaImpostazioni``: the same four files; quadri.csv is skipped when
// `skipQuadri` is set. Returns false if any write failed.
bool salvaImpostazioni(const DataRoot& root, Impostazioni& s, bool skipQuadri = false);

// `leggiVarie`` / `salvaVarie``: vrel\varie.csv. A column price outside
// `kCostoMin` to `kCostoMax` is refused: the price is `kCostoPredefinito`
// and `errore` names the file, the line and the value.
EsitoVarie leggiVarie(const DataRoot& root, Impostazioni& s, std::string* errore = nullptr);
bool salvaVarie(const DataRoot& root, const Impostazioni& s);
// The price as line 1 writes it: " .5", " 1.2", " 2".
std::string testoPrezzo(Currency c);

std::string leggiFoto(const DataRoot& root);
bool salvaFoto(const DataRoot& root, const std::string& path);

}  // namespace klb
