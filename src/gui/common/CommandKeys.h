/*
 * Describes the main window's commands as constant data, with no code that runs. A key constant is
 * the link between the tables: `kVociMenu` gives it a menu, a caption, a shortcut and a starting
 * state, `kBarra` does the same for a toolbar button, `kGemelli` pairs the two, and
 * `kIndiciCondizione` adds a number for some conditions. `kVociMenu` rows point back to `kMenuBar`
 * through the menu's control name. Nothing checks these links at compile time, so a new command
 * needs its constant, its row and, for a repeated button, its pair added together.
 */
#pragma once
// Every command of the main window's menu bar and toolbar, by key.
//
// Each item below is registered at start-up with MainFrame::registra and
// stays disabled until an area wires it:
//
//     w.collega(cmd::StatisticheRitardi, [&w] { w.apriFinestra(new StatisticheWindow(...)); });
//
// Items whose `Avvio` is `Disabilitato` stay disabled even after `collega`
// (they need developed columns or a development option); the owner enables
// them: `abilitaComandiColonne(w, true)` (MainCommands.h) for the commands
// that need developed columns, `azione(key)->setEnabled` for the others.
// Hidden items (`Nascosto`) exist but are never shown.
//
// Menu keys are "<menu>.<item>"; toolbar keys are the buttons' own keys. A
// toolbar button that repeats a menu command is its own action: wire both.
#include <cstddef>
#include <string_view>

namespace klb::gui::cmd {

// --- Menu "&Sistemi" ---
inline constexpr char SistemiNuovo[] = "Sistemi.Nuovo";
// Like the constants around it, this is an inline array, so the whole program shares one object
// and one address. Naming the constant lets the compiler catch a misspelling, which a literal
// typed at the call would let through. `sizeof` counts the closing zero too: 13 for these 12
// characters.
inline constexpr char SistemiApri[] = "Sistemi.Apri";
inline constexpr char SistemiApriVersionePrecedente[] = "Sistemi.ApriVersionePrecedente";
inline constexpr char SistemiSalva[] = "Sistemi.Salva";
inline constexpr char SistemiSalvaColNome[] = "Sistemi.SalvaColNome";
// "Stampa.ImportExport" ends in the same word and its row has the same caption, so neither the
// caption nor the part after the dot identifies a command; only the whole key does.
inline constexpr char SistemiImportExport[] = "Sistemi.ImportExport";
// Saving columns starts disabled and is switched with the column commands, while importing them,
// the next key, starts enabled: an import does not depend on columns already developed.
inline constexpr char SistemiSalvaColonneTesto[] = "Sistemi.SalvaColonneTesto";
inline constexpr char SistemiImportaColonneTesto[] = "Sistemi.ImportaColonneTesto";
inline constexpr char SistemiEsci[] = "Sistemi.Esci";

// --- Menu "&Condizioni" ---
inline constexpr char CondizioniBaricentro[] = "Condizioni.Baricentro";
inline constexpr char CondizioniCasella[] = "Condizioni.Casella";
inline constexpr char CondizioniColonneFiltroAnd[] = "Condizioni.ColonneFiltroAnd";
inline constexpr char CondizioniConfrontaColonneVincenti[] = "Condizioni.ConfrontaColonneVincenti";
inline constexpr char CondizioniConsecutiviTotMax[] = "Condizioni.ConsecutiviTotMax";
inline constexpr char CondizioniConsecutivi[] = "Condizioni.Consecutivi";
inline constexpr char CondizioniConsecutivitaPronostico[] = "Condizioni.ConsecutivitaPronostico";
// One of the conditions without a row in `kIndiciCondizione`: choosing it leaves the number stored
// by an earlier command in place, so code behind it cannot take that number as its own.
inline constexpr char CondizioniRitardoAmbi[] = "Condizioni.RitardoAmbi";
inline constexpr char CondizioniDifferenzaTraSomme[] = "Condizioni.DifferenzaTraSomme";
inline constexpr char CondizioniDispari[] = "Condizioni.Dispari";
inline constexpr char CondizioniDistanza[] = "Condizioni.Distanza";
inline constexpr char CondizioniDistanzePariDispari[] = "Condizioni.DistanzePariDispari";
// A condition of the menu, unrelated to the `Gemello` pairs and the `kGemelli` table further down,
// which link toolbar buttons to menu items.
inline constexpr char CondizioniGemelli[] = "Condizioni.Gemelli";
inline constexpr char CondizioniGruppiPariDispari[] = "Condizioni.GruppiPariDispari";
inline constexpr char CondizioniInterruzioni[] = "Condizioni.Interruzioni";
inline constexpr char CondizioniNumeroDiCifre[] = "Condizioni.NumeroDiCifre";
inline constexpr char CondizioniPari[] = "Condizioni.Pari";
inline constexpr char CondizioniPariDispari[] = "Condizioni.PariDispari";
inline constexpr char CondizioniRitardoSommaAmbate[] = "Condizioni.RitardoSommaAmbate";
inline constexpr char CondizioniPonte[] = "Condizioni.Ponte";
inline constexpr char CondizioniPresenzeCifre[] = "Condizioni.PresenzeCifre";
inline constexpr char CondizioniPosizioneUnitaDecine[] = "Condizioni.PosizioneUnitaDecine";
inline constexpr char CondizioniResto[] = "Condizioni.Resto";
inline constexpr char CondizioniQuadriAndOr[] = "Condizioni.QuadriAndOr";
inline constexpr char CondizioniSimmetrie[] = "Condizioni.Simmetrie";
inline constexpr char CondizioniSequenze[] = "Condizioni.Sequenze";
inline constexpr char CondizioniSequelePariDispari[] = "Condizioni.SequelePariDispari";
inline constexpr char CondizioniSomma[] = "Condizioni.Somma";
// "Condizioni.Distanza" is a prefix of this key and of "Condizioni.DistanzePariDispari" up to its
// last letter, so keys must be compared whole; a test on how a key begins would take one condition
// for another.
inline constexpr char CondizioniDistanzaTraNumeri[] = "Condizioni.DistanzaTraNumeri";
inline constexpr char CondizioniSommaDecineUnita[] = "Condizioni.SommaDecineUnita";
inline constexpr char CondizioniSommaDecinePiuUnitaDifferenti[] =
    "Condizioni.SommaDecinePiuUnitaDifferenti";
inline constexpr char CondizioniVorticeDiretto[] = "Condizioni.VorticeDiretto";
inline constexpr char CondizioniVorticeInverso[] = "Condizioni.VorticeInverso";
inline constexpr char CondizioniSommaPiuSommaPicchetto[] = "Condizioni.SommaPiuSommaPicchetto";
// The one item of this menu whose row has `serveColonne` set. It starts as `Abilitato` all the
// same, so the column switch is what turns it off and on later.
inline constexpr char CondizioniRitardiVari[] = "Condizioni.RitardiVari";
inline constexpr char CondizioniDebug[] = "Condizioni.Debug";
inline constexpr char CondizioniFaccioTuttoIo[] = "Condizioni.FaccioTuttoIo";
// "ElaboraCondizioni.NatiStanchi" is a separate command with a different starting state: this one
// starts enabled and is not tied to columns, the other starts disabled and is. Wiring or enabling
// one does nothing for the other.
inline constexpr char CondizioniNatiStanchi[] = "Condizioni.NatiStanchi";
inline constexpr char CondizioniRendimentoCondizione[] = "Condizioni.RendimentoCondizione";
inline constexpr char CondizioniLink[] = "Condizioni.Link";
inline constexpr char CondizioniPuntiTraCondizioni[] = "Condizioni.PuntiTraCondizioni";
// Its number is not in `kIndiciCondizione` but in `kIndiceLivello`, because it is stored at a
// different moment from the others.
inline constexpr char CondizioniLivello[] = "Condizioni.Livello";

// --- Menu "&Elaborazione" ---
inline constexpr char ElaborazioneImpostaSistema[] = "Elaborazione.ImpostaSistema";
inline constexpr char ElaborazionePronosticoStatistico[] = "Elaborazione.PronosticoStatistico";
inline constexpr char ElaborazioneSviluppaColonne[] = "Elaborazione.SviluppaColonne";
// Starts disabled but has `serveColonne` false, so switching the column commands does not reach
// it: its owner has to enable it by key. Its toolbar counterpart, `BarStatistiches`, is set up the
// same way and needs its own call.
inline constexpr char ElaborazioneCondizioniSulSistema[] = "Elaborazione.CondizioniSulSistema";
inline constexpr char ElaborazioneCruciverba[] = "Elaborazione.Cruciverba";
inline constexpr char ElaborazioneCondizioniUno[] = "Elaborazione.CondizioniUno";
// Hidden in the menu, as is `ElaborazioneCondizioni` below. Both keys still have a row, so a
// lookup by key must expect to find items that the user cannot see.
inline constexpr char ElaborazionePronostico[] = "Elaborazione.Pronostico";
inline constexpr char ElaborazioneCondizioni[] = "Elaborazione.Condizioni";
inline constexpr char ElaborazioneInserisciPicchetto[] = "Elaborazione.InserisciPicchetto";

// --- Menu "A&nalizza sistema" (every item needs developed columns) ---
inline constexpr char AnalizzaColonneSulVideo[] = "Analizza.ColonneSulVideo";
// The menu item starts as `Abilitato`, while the toolbar button for the same command starts as
// `Disabilitato`. The two states are set in separate rows, so changing one leaves the other as it
// was.
inline constexpr char AnalizzaSpoglio[] = "Analizza.Spoglio";
inline constexpr char AnalizzaDistribuzioneSegni[] = "Analizza.DistribuzioneSegni";
inline constexpr char AnalizzaGraficoVincite[] = "Analizza.GraficoVincite";
inline constexpr char AnalizzaDistribuzioneVincite[] = "Analizza.DistribuzioneVincite";
inline constexpr char AnalizzaConfrontoSistemaArchivio[] = "Analizza.ConfrontoSistemaArchivio";

// --- Menu "&Utilità" ---
inline constexpr char UtilitaEditorRidotti[] = "Utilita.EditorRidotti";
inline constexpr char UtilitaDividiInQuote[] = "Utilita.DividiInQuote";
inline constexpr char UtilitaMusicaMidi[] = "Utilita.MusicaMidi";
inline constexpr char UtilitaInserisciSfondo[] = "Utilita.InserisciSfondo";
inline constexpr char UtilitaTogliSfondo[] = "Utilita.TogliSfondo";
inline constexpr char UtilitaUnisciSistemi[] = "Utilita.UnisciSistemi";
inline constexpr char UtilitaConfrontaColonne[] = "Utilita.ConfrontaColonne";
inline constexpr char UtilitaCalcolatrice[] = "Utilita.Calcolatrice";

// --- Menu "Elabora Condi&zioni" ---
inline constexpr char ElaboraCondizioniNatiStanchi[] = "ElaboraCondizioni.NatiStanchi";
inline constexpr char ElaboraCondizioniFaccioTuttoIo[] = "ElaboraCondizioni.FaccioTuttoIo";
// Plural here, singular in `CondizioniRendimentoCondizione`: the two keys differ both before the
// dot and in the last letter, and they name two distinct menu items.
inline constexpr char ElaboraCondizioniRendimentoCondizioni[] =
    "ElaboraCondizioni.RendimentoCondizioni";

// --- Menu "&Archivio" ---
inline constexpr char ArchivioAggiornamento[] = "Archivio.Aggiornamento";
inline constexpr char ArchivioAggiornamentoInternet[] = "Archivio.AggiornamentoInternet";
inline constexpr char ArchivioBackup[] = "Archivio.Backup";
inline constexpr char ArchivioRipristina[] = "Archivio.Ripristina";
inline constexpr char ArchivioVisualizzaTutto[] = "Archivio.VisualizzaTutto";
inline constexpr char ArchivioImpostazioniRicerca[] = "Archivio.ImpostazioniRicerca";

// --- Menu "Statist&iche" (every window opens as a child) ---
inline constexpr char StatisticheDebugColonnaVincente[] = "Statistiche.DebugColonnaVincente";
inline constexpr char StatisticheRitardi[] = "Statistiche.Ritardi";
inline constexpr char StatisticheAnalisiCombinazioni[] = "Statistiche.AnalisiCombinazioni";
// Differs from the key above only by the closing digit, so the two windows stay apart only if the
// entire key is compared.
inline constexpr char StatisticheAnalisiCombinazioni2[] = "Statistiche.AnalisiCombinazioni2";
inline constexpr char StatisticheFrequenzaCicli[] = "Statistiche.FrequenzaCicli";
inline constexpr char StatisticheFrequenza90[] = "Statistiche.Frequenza90";
inline constexpr char StatisticheNumeriSpia[] = "Statistiche.NumeriSpia";
inline constexpr char StatisticheSuperStarJolly[] = "Statistiche.SuperStarJolly";
inline constexpr char StatisticheTuttiGliAmbi[] = "Statistiche.TuttiGliAmbi";
inline constexpr char StatisticheTuttiITerni[] = "Statistiche.TuttiITerni";
inline constexpr char StatisticheGiochiamoSuiRitardi[] = "Statistiche.GiochiamoSuiRitardi";

// --- Menu "S&tampa" ---
inline constexpr char StampaTaratura[] = "Stampa.Taratura";
// The row of this key has an empty caption and is hidden, but it is not a separator: its key is
// not null. Code that recognised separators by an empty caption would get this row wrong.
inline constexpr char StampaNascosta[] = "Stampa.Nascosta";
inline constexpr char StampaSchedine[] = "Stampa.Schedine";
inline constexpr char StampaTabulato[] = "Stampa.Tabulato";
inline constexpr char StampaImpostaStampa[] = "Stampa.ImpostaStampa";
inline constexpr char StampaImportExport[] = "Stampa.ImportExport";
inline constexpr char StampaProspettoMontepremio[] = "Stampa.ProspettoMontepremio";

// --- Menu "&Ricevitoria" ---
inline constexpr char RicevitoriaRidottiImmediati[] = "Ricevitoria.RidottiImmediati";
inline constexpr char RicevitoriaSchedineDaBanco[] = "Ricevitoria.SchedineDaBanco";
inline constexpr char RicevitoriaRidottiAutomatici[] = "Ricevitoria.RidottiAutomatici";
inline constexpr char RicevitoriaRidottiPiramide[] = "Ricevitoria.RidottiPiramide";
inline constexpr char RicevitoriaPartecipanti[] = "Ricevitoria.Partecipanti";

// --- Menu "&Help" ---
inline constexpr char HelpHelp[] = "Help.Help";
inline constexpr char HelpControllaAggiornamento[] = "Help.ControllaAggiornamento";
inline constexpr char HelpHomePage[] = "Help.HomePage";
inline constexpr char HelpInformazioni[] = "Help.Informazioni";

// --- Toolbar "Bar", left to right (the buttons' own keys) ---
inline constexpr char BarNuovo[] = "Nuovo";
// Toolbar keys have no dot and menu keys have exactly one, so "Apri" and "Sistemi.Apri" can live
// in one map without colliding. A new toolbar key should keep to this, or it could replace a menu
// entry.
inline constexpr char BarApri[] = "Apri";
inline constexpr char BarSalva[] = "Salva";
inline constexpr char BarColonneVideo[] = "ColonneVideo";
// Several button keys say little about their command: this one repeats "Distribuzione segni",
// `BarSequele1` repeats "Condizioni uno" and `BarCedolinaConDis` repeats "Ridotti a piramide".
// `kGemelli` is the place to look up what a button stands for.
inline constexpr char BarTorta[] = "Torta";
inline constexpr char BarConfrontoStema[] = "ConfrontoStema";
inline constexpr char BarProbabilita[] = "Probabilita";
inline constexpr char BarDistVincite[] = "DistVincite";
inline constexpr char BarSpoglio[] = "Spoglio";
inline constexpr char BarSequele1[] = "Sequele1";
inline constexpr char BarCruciverba[] = "Cruciverba";
inline constexpr char BarCedolinaConDis[] = "CedolinaConDis";
inline constexpr char BarRidotti[] = "Ridotti";
inline constexpr char BarStampaSchedine[] = "StampaSchedine";
inline constexpr char BarStampaTabulato[] = "StampaTabulato";
inline constexpr char BarArchivio[] = "Archivio";
// The one toolbar button without a pair in `kGemelli`. A loop that wires buttons through their
// menu items never reaches it, so it has to be wired on its own.
inline constexpr char BarSoloCalcolo[] = "SoloCalcolo";
inline constexpr char BarSviluppaLeColonne[] = "SviluppaLeColonne";
inline constexpr char BarStatistiches[] = "Statistiches";
inline constexpr char BarQuote[] = "Quote";
inline constexpr char BarCollegamen[] = "Collegamen";
inline constexpr char BarChiudi[] = "Chiudi";

}  // namespace klb::gui::cmd

namespace klb::gui {

// State of an item when the program starts.
enum class Avvio { Abilitato, Disabilitato, Nascosto };

// One top-level menu of the bar, in order.
struct MenuPrincipale {
    // The value that `VoceMenu::menu` must repeat letter for letter. It does not follow the
    // caption: "MenuStatistiche" is the "&Utilità" menu, while "Statis" is "Statist&iche", and
    // "Condizion" is "&Elaborazione", not "&Condizioni". Both fields are `const char*`, so a row
    // with the two swapped still compiles.
    const char* nome;     // control name, also the QMenu's object name
    // Qt underlines the letter after '&' and opens the menu with Alt and that letter, so
    // "A&nalizza sistema" answers to Alt+N. The eleven letters in use are S, C, E, N, U, Z, A, I,
    // T, R and H, all different; a repeated one would make the access key ambiguous.
    const char* caption;  // with the '&' of its access key
};

// The row order is the order of the menus on the bar, and `kVociMenu` groups its items in the same
// order. The size comes from the rows, so loops should range over the array instead of relying on
// a fixed count.
inline constexpr MenuPrincipale kMenuBar[] = {
    {"MenuFile1", "&Sistemi"},
    {"CondProgramm", "&Condizioni"},
    {"Condizion", "&Elaborazione"},
    {"MenuColSistema", "A&nalizza sistema"},
    {"MenuStatistiche", "&Utilità"},
    {"ElCon", "Elabora Condi&zioni"},
    {"MenuArchivi", "&Archivio"},
    {"Statis", "Statist&iche"},
    {"MenuStamp", "S&tampa"},
    {"Ricevitorie", "&Ricevitoria"},
    {"MenHel", "&Help"},
};

// One menu item: `key` nullptr for a separator. Items are listed in the
// order they appear; `indice` is the item's number within its menu.
struct VoceMenu {
    // Compare this by content, not with `==` on the pointers: the name is written as a separate
    // literal here and in `kMenuBar`, and C++ does not promise that equal literals share an
    // address. A name that matches no menu still compiles, and leaves the item without a parent.
    const char* menu;  // MenuPrincipale::nome
    // Neither a position nor an array subscript. Some menus start at 0 and others at 1, and
    // numbers are skipped: "MenHel" has 1, 3, 4 and 6, so its third item has number 4. Within a
    // menu the numbers rise and do not repeat, and separators take one too.
    int indice;
    // Test for null before making a `std::string_view` or comparing text, since both are undefined
    // on a null pointer. The null key is what marks a separator; the "-" caption goes with it but
    // is only text. Each key that is not null occurs in one row, so it can serve as a unique map
    // key.
    const char* key;
    // Holds accented letters, as in "Consecutività Pronostico", so it has to be converted with the
    // encoding the source is compiled in; reading UTF-8 bytes as Latin-1 would show two characters
    // for one. In "Import\\Export" the doubled backslash is C++ escaping, and the user sees a
    // single one.
    const char* caption;
    // An empty string means no shortcut. No sequence is used twice in the table, which matters
    // because Qt does not trigger an action normally when its shortcut is ambiguous. F1 to F12 are
    // taken except F10. Ctrl+A and Ctrl+C open "Ricevitoria" items here, although text fields
    // commonly use them for select all and copy.
    const char* tasto;  // shortcut in QKeySequence's portable text, or ""
    // Says what happens once the command is wired, not whether it works at once: an `Abilitato`
    // item is still disabled until then. Separators carry `Abilitato` as a filler value.
    Avvio avvio;
    // Independent of `avvio`, and both have to be read. "Salva colonne su file di testo" is off
    // and switched with the columns; "Spoglio" is on and switched too; "Condizioni sul sistema" is
    // off and not switched, so it waits for its owner.
    bool serveColonne;  // switched with the commands that need developed columns
};

namespace detail {
// Short names that keep each table row on one line. They sit in `detail` so that words as common
// as `On` and `Off` do not enter `klb::gui` for every file that includes this header.
inline constexpr Avvio On = Avvio::Abilitato, Off = Avvio::Disabilitato, Hid = Avvio::Nascosto;
}  // namespace detail

// clang-format off
inline constexpr VoceMenu kVociMenu[] = {
    // "&Sistemi"
    {"MenuFile1", 1, cmd::SistemiNuovo, "Nuovo", "", detail::On, false},
    {"MenuFile1", 2, cmd::SistemiApri, "Apri", "F3", detail::On, false},
    {"MenuFile1", 3, cmd::SistemiApriVersionePrecedente, "Apri sistemi versione precedente", "", detail::On, false},
    {"MenuFile1", 4, cmd::SistemiSalva, "Salva", "", detail::On, false},
    {"MenuFile1", 5, cmd::SistemiSalvaColNome, "Salva col nome", "", detail::On, false},
    {"MenuFile1", 6, cmd::SistemiImportExport, "Import\\Export", "", detail::On, false},
    {"MenuFile1", 7, nullptr, "-", "", detail::On, false},
    {"MenuFile1", 8, cmd::SistemiSalvaColonneTesto, "Salva colonne su file di testo", "", detail::Off, true},
    {"MenuFile1", 9, cmd::SistemiImportaColonneTesto, "Importa colonne da file di testo", "", detail::On, false},
    {"MenuFile1", 10, nullptr, "-", "", detail::On, false},
    {"MenuFile1", 11, cmd::SistemiEsci, "Esci", "F2", detail::On, false},

    // "&Condizioni"
    {"CondProgramm", 1, cmd::CondizioniBaricentro, "Baricentro", "", detail::On, false},
    {"CondProgramm", 2, cmd::CondizioniCasella, "Casella", "", detail::On, false},
    {"CondProgramm", 3, cmd::CondizioniColonneFiltroAnd, "Colonne filtro AND", "", detail::On, false},
    {"CondProgramm", 4, cmd::CondizioniConfrontaColonneVincenti, "Confronta Colonne Vincenti", "", detail::On, false},
    {"CondProgramm", 5, cmd::CondizioniConsecutiviTotMax, "Consecutivi Tot Max", "", detail::On, false},
    {"CondProgramm", 6, cmd::CondizioniConsecutivi, "Consecutivi", "", detail::On, false},
    {"CondProgramm", 7, cmd::CondizioniConsecutivitaPronostico, "Consecutività Pronostico", "", detail::On, false},
    {"CondProgramm", 8, cmd::CondizioniRitardoAmbi, "Ritardo Ambi", "", detail::On, false},
    {"CondProgramm", 9, cmd::CondizioniDifferenzaTraSomme, "Differenza tra Somme", "", detail::On, false},
    {"CondProgramm", 10, cmd::CondizioniDispari, "Dispari", "", detail::On, false},
    {"CondProgramm", 11, cmd::CondizioniDistanza, "Distanza", "", detail::On, false},
    {"CondProgramm", 12, cmd::CondizioniDistanzePariDispari, "Distanze pari dispari", "", detail::On, false},
    {"CondProgramm", 13, cmd::CondizioniGemelli, "Gemelli", "", detail::On, false},
    {"CondProgramm", 14, cmd::CondizioniGruppiPariDispari, "Gruppi pari dispari", "", detail::On, false},
    {"CondProgramm", 15, cmd::CondizioniInterruzioni, "Interruzioni", "", detail::On, false},
    {"CondProgramm", 16, cmd::CondizioniNumeroDiCifre, "Numero di Cifre", "", detail::On, false},
    {"CondProgramm", 17, cmd::CondizioniPari, "Pari", "", detail::On, false},
    {"CondProgramm", 18, cmd::CondizioniPariDispari, "Pari dispari", "", detail::On, false},
    {"CondProgramm", 19, cmd::CondizioniRitardoSommaAmbate, "Ritardo Somma Ambate", "", detail::On, false},
    {"CondProgramm", 20, cmd::CondizioniPonte, "Ponte", "", detail::On, false},
    {"CondProgramm", 21, cmd::CondizioniPresenzeCifre, "Presenze Cifre", "", detail::On, false},
    {"CondProgramm", 22, cmd::CondizioniPosizioneUnitaDecine, "Posizione Unità Decine", "", detail::On, false},
    {"CondProgramm", 23, cmd::CondizioniResto, "Resto", "", detail::On, false},
    {"CondProgramm", 24, cmd::CondizioniQuadriAndOr, "Quadri AND OR", "", detail::On, false},
    {"CondProgramm", 25, cmd::CondizioniSimmetrie, "Simmetrie", "", detail::On, false},
    {"CondProgramm", 26, cmd::CondizioniSequenze, "Sequenze", "", detail::On, false},
    {"CondProgramm", 27, cmd::CondizioniSequelePariDispari, "Sequele Pari Dispari", "", detail::On, false},
    {"CondProgramm", 28, cmd::CondizioniSomma, "Somma", "", detail::On, false},
    {"CondProgramm", 29, cmd::CondizioniDistanzaTraNumeri, "Distanza tra Numeri", "", detail::On, false},
    {"CondProgramm", 30, cmd::CondizioniSommaDecineUnita, "Somma Decine Unità", "", detail::On, false},
    {"CondProgramm", 31, cmd::CondizioniSommaDecinePiuUnitaDifferenti, "Somma Decine+Unità Differenti", "", detail::On, false},
    {"CondProgramm", 32, cmd::CondizioniVorticeDiretto, "Vortice diretto", "", detail::On, false},
    {"CondProgramm", 33, cmd::CondizioniVorticeInverso, "Vortice inverso", "", detail::On, false},
    {"CondProgramm", 34, cmd::CondizioniSommaPiuSommaPicchetto, "Somma + Somma Picchetto", "", detail::On, false},
    {"CondProgramm", 35, cmd::CondizioniRitardiVari, "Ritardi Vari", "", detail::On, true},
    {"CondProgramm", 36, cmd::CondizioniDebug, "Debug", "", detail::On, false},
    {"CondProgramm", 37, cmd::CondizioniFaccioTuttoIo, "Faccio Tutto Io", "", detail::On, false},
    {"CondProgramm", 38, cmd::CondizioniNatiStanchi, "Nati Stanchi", "", detail::On, false},
    {"CondProgramm", 39, cmd::CondizioniRendimentoCondizione, "Rendimento Condizione", "", detail::On, false},
    {"CondProgramm", 40, nullptr, "-", "", detail::On, false},
    {"CondProgramm", 41, cmd::CondizioniLink, "Link", "", detail::On, false},
    {"CondProgramm", 42, cmd::CondizioniPuntiTraCondizioni, "Punti tra Condizioni", "", detail::On, false},
    {"CondProgramm", 43, nullptr, "-", "", detail::On, false},
    {"CondProgramm", 44, cmd::CondizioniLivello, "Livello", "", detail::On, false},

    // "&Elaborazione"
    {"Condizion", 1, cmd::ElaborazioneImpostaSistema, "Imposta sistema", "F11", detail::On, false},
    {"Condizion", 2, cmd::ElaborazionePronosticoStatistico, "Pronostico statistico", "", detail::On, false},
    {"Condizion", 3, cmd::ElaborazioneSviluppaColonne, "Sviluppa Colonne", "F5", detail::On, false},
    {"Condizion", 4, cmd::ElaborazioneCondizioniSulSistema, "Condizioni sul sistema", "", detail::Off, false},
    {"Condizion", 5, cmd::ElaborazioneCruciverba, "Cruciverba", "F12", detail::On, false},
    {"Condizion", 7, nullptr, "-", "", detail::On, false},
    {"Condizion", 8, cmd::ElaborazioneCondizioniUno, "Condizioni uno", "", detail::On, false},
    {"Condizion", 9, cmd::ElaborazionePronostico, "Pronostico", "", detail::Hid, false},
    {"Condizion", 10, cmd::ElaborazioneCondizioni, "Condizioni", "", detail::Hid, false},
    {"Condizion", 11, nullptr, "-", "", detail::On, false},
    {"Condizion", 12, cmd::ElaborazioneInserisciPicchetto, "Inserisci Picchetto", "", detail::On, false},

    // "A&nalizza sistema"
    {"MenuColSistema", 1, cmd::AnalizzaColonneSulVideo, "Colonne sul video", "F6", detail::On, true},
    {"MenuColSistema", 2, cmd::AnalizzaSpoglio, "Spoglio", "F7", detail::On, true},
    {"MenuColSistema", 3, cmd::AnalizzaDistribuzioneSegni, "Distribuzione segni", "", detail::On, true},
    {"MenuColSistema", 4, cmd::AnalizzaGraficoVincite, "Grafico vincite", "", detail::On, true},
    {"MenuColSistema", 5, cmd::AnalizzaDistribuzioneVincite, "Distribuzione vincite", "F4", detail::On, true},
    {"MenuColSistema", 6, cmd::AnalizzaConfrontoSistemaArchivio, "Confronto Sistema Archivio", "", detail::On, true},

    // "&Utilità"
    {"MenuStatistiche", 0, cmd::UtilitaEditorRidotti, "Editor ridotti", "", detail::On, false},
    {"MenuStatistiche", 2, cmd::UtilitaDividiInQuote, "Dividi in quote", "", detail::On, false},
    {"MenuStatistiche", 3, cmd::UtilitaMusicaMidi, "Musica midi", "", detail::On, false},
    {"MenuStatistiche", 4, cmd::UtilitaInserisciSfondo, "Inserisci sfondo", "", detail::On, false},
    {"MenuStatistiche", 5, cmd::UtilitaTogliSfondo, "Togli sfondo", "", detail::On, false},
    {"MenuStatistiche", 6, nullptr, "-", "", detail::On, false},
    {"MenuStatistiche", 7, cmd::UtilitaUnisciSistemi, "Unisci sistemi", "", detail::On, false},
    {"MenuStatistiche", 8, cmd::UtilitaConfrontaColonne, "Confronta Colonne", "", detail::On, false},
    {"MenuStatistiche", 9, cmd::UtilitaCalcolatrice, "Calcolatrice", "", detail::On, false},

    // "Elabora Condi&zioni"
    {"ElCon", 1, cmd::ElaboraCondizioniNatiStanchi, "Nati Stanchi...", "", detail::Off, true},
    {"ElCon", 2, cmd::ElaboraCondizioniFaccioTuttoIo, "Faccio Tutto io...", "", detail::On, false},
    {"ElCon", 3, nullptr, "-", "", detail::On, false},
    {"ElCon", 4, cmd::ElaboraCondizioniRendimentoCondizioni, "Rendimento Condizioni", "", detail::On, false},

    // "&Archivio"
    {"MenuArchivi", 1, cmd::ArchivioAggiornamento, "Aggiornamento archivio", "F9", detail::On, false},
    {"MenuArchivi", 2, cmd::ArchivioAggiornamentoInternet, "Aggiornamento tramite Internet", "", detail::On, false},
    {"MenuArchivi", 3, nullptr, "-", "", detail::On, false},
    {"MenuArchivi", 4, cmd::ArchivioBackup, "Backup Archivio", "", detail::On, false},
    {"MenuArchivi", 5, cmd::ArchivioRipristina, "Ripristina Archivio", "", detail::On, false},
    {"MenuArchivi", 6, nullptr, "-", "", detail::On, false},
    {"MenuArchivi", 7, cmd::ArchivioVisualizzaTutto, "Visualizza tutto l'archivio", "", detail::On, false},
    {"MenuArchivi", 8, cmd::ArchivioImpostazioniRicerca, "Impostazioni di Ricerca", "", detail::On, false},

    // "Statist&iche"
    {"Statis", 0, cmd::StatisticheDebugColonnaVincente, "Debug della colonna Vincente", "", detail::On, false},
    {"Statis", 1, cmd::StatisticheRitardi, "Ritardi", "", detail::On, false},
    {"Statis", 2, cmd::StatisticheAnalisiCombinazioni, "Analisi sulle Combinazioni", "", detail::On, false},
    {"Statis", 3, cmd::StatisticheAnalisiCombinazioni2, "Analisi sulle Combinazioni 2", "", detail::On, false},
    {"Statis", 4, cmd::StatisticheFrequenzaCicli, "Frequenza Numeri in Cicli", "", detail::On, false},
    {"Statis", 5, cmd::StatisticheFrequenza90, "Frequenza dei 90 Numeri", "", detail::On, false},
    {"Statis", 6, cmd::StatisticheNumeriSpia, "Numeri Spia", "", detail::On, false},
    {"Statis", 7, cmd::StatisticheSuperStarJolly, "Analisi SuperStar + Jolly", "", detail::On, false},
    {"Statis", 8, cmd::StatisticheTuttiGliAmbi, "Tutti gli Ambi", "", detail::On, false},
    {"Statis", 9, cmd::StatisticheTuttiITerni, "Tutti i Terni", "", detail::On, false},
    {"Statis", 10, nullptr, "-", "", detail::On, false},
    {"Statis", 11, cmd::StatisticheGiochiamoSuiRitardi, "Giochiamo sui Ritardi", "", detail::On, false},

    // "S&tampa"
    {"MenuStamp", 0, cmd::StampaTaratura, "Taratura stampante", "", detail::On, false},
    {"MenuStamp", 1, cmd::StampaNascosta, "", "", detail::Hid, false},
    {"MenuStamp", 2, cmd::StampaSchedine, "Stampa schedine", "F8", detail::Off, true},
    {"MenuStamp", 3, cmd::StampaTabulato, "Stampa tabulato", "", detail::Off, true},
    {"MenuStamp", 4, cmd::StampaImpostaStampa, "Imposta stampa", "", detail::On, false},
    {"MenuStamp", 5, nullptr, "-", "", detail::On, false},
    {"MenuStamp", 6, cmd::StampaImportExport, "Import\\Export", "", detail::On, false},
    {"MenuStamp", 7, cmd::StampaProspettoMontepremio, "Prospetto Montepremio", "", detail::On, false},

    // "&Ricevitoria"
    {"Ricevitorie", 0, cmd::RicevitoriaRidottiImmediati, "Ridotti Immediati", "Ctrl+A", detail::On, false},
    {"Ricevitorie", 1, cmd::RicevitoriaSchedineDaBanco, "Schedine da Banco", "Ctrl+B", detail::On, false},
    {"Ricevitorie", 2, cmd::RicevitoriaRidottiAutomatici, "Ridotti Automatici", "Ctrl+C", detail::On, false},
    {"Ricevitorie", 3, cmd::RicevitoriaRidottiPiramide, "Ridotti a Piramide", "", detail::On, false},
    {"Ricevitorie", 4, cmd::RicevitoriaPartecipanti, "Partecipanti", "", detail::On, false},

    // "&Help"
    {"MenHel", 1, cmd::HelpHelp, "Help", "F1", detail::On, false},
    {"MenHel", 3, cmd::HelpControllaAggiornamento, "Controlla aggiornameto Programma", "", detail::On, false},
    {"MenHel", 4, cmd::HelpHomePage, "Home Page", "", detail::On, false},
    {"MenHel", 6, cmd::HelpInformazioni, "Informazioni su: KLB-Estralia", "", detail::On, false},
};
// clang-format on

// One toolbar position, left to right: `key` nullptr for a separator.
struct BottoneBarra {
    // Runs from 1 to 25 without gaps and counts the separators, so a row's position is its array
    // index plus one. Inserting a button means renumbering the rows after it.
    int posizione;
    // Null on the three separators, at positions 4, 11 and 19, so check it before using it as
    // text. Their empty tooltip and picture 0 are fillers.
    const char* key;
    // The blanks are part of the text and are not regular: "  Chiudi   " has two before and three
    // after, " Nuovo sistema " one on each side. Trimming or evening them out changes what is
    // shown.
    const char* tooltip;  // exact, blanks included
    // Counted from 1, with 0 only on separators, so code that keeps the pictures in a zero-based
    // list must subtract one. It does not follow the position: the button at 16 uses picture 20
    // and the one at 17 uses 19. No button uses 15.
    int immagine;         // picture number of the original image list
    // Set apart from the state of the matching menu item, and the two can differ: "Distribuzione
    // segni" starts disabled here and enabled in the menu.
    Avvio avvio;
    // For every pair in `kGemelli` this agrees with the flag of the menu item, so a button and its
    // item are switched together. Changing it in one table alone would leave the two out of step
    // when columns are developed or dropped.
    bool serveColonne;
};

// clang-format off
inline constexpr BottoneBarra kBarra[] = {
    {1, cmd::BarNuovo, " Nuovo sistema ", 1, detail::On, false},
    {2, cmd::BarApri, " Apri nuovo sistema ", 2, detail::On, false},
    {3, cmd::BarSalva, " Salva sistema ", 3, detail::On, false},
    {4, nullptr, "", 0, detail::On, false},
    {5, cmd::BarColonneVideo, " Colonne sul video ", 4, detail::On, true},
    {6, cmd::BarTorta, " Distribuzione segni ", 5, detail::Off, true},
    {7, cmd::BarConfrontoStema, " Confronto sistema ", 6, detail::Off, true},
    {8, cmd::BarProbabilita, " Grafico vincita ", 7, detail::Off, true},
    {9, cmd::BarDistVincite, " Distribuzione vincite ", 8, detail::Off, true},
    {10, cmd::BarSpoglio, " Spoglio ", 9, detail::Off, true},
    {11, nullptr, "", 0, detail::On, false},
    {12, cmd::BarSequele1, " Condizioni uno ", 10, detail::On, false},
    {13, cmd::BarCruciverba, "  Cruciverba  ", 11, detail::On, false},
    {14, cmd::BarCedolinaConDis, "  Ridotti a piramide  ", 12, detail::On, false},
    {15, cmd::BarRidotti, "  Ridotti personali  ", 13, detail::On, false},
    {16, cmd::BarStampaSchedine, "  Stampa schedine  ", 20, detail::Off, true},
    {17, cmd::BarStampaTabulato, "  Stampa tabulato  ", 19, detail::Off, true},
    {18, cmd::BarArchivio, "  Archivio  ", 14, detail::On, false},
    {19, nullptr, "", 0, detail::On, false},
    {20, cmd::BarSoloCalcolo, "  Solo Calcolo  ", 23, detail::On, false},
    {21, cmd::BarSviluppaLeColonne, "  Sviluppa Le Colonne  ", 22, detail::On, false},
    {22, cmd::BarStatistiches, "  Statistiche sul Sistema  ", 21, detail::Off, false},
    {23, cmd::BarQuote, "  Dividi in Quote  ", 16, detail::On, false},
    {24, cmd::BarCollegamen, " Aggiornamento tramite Internet  ", 17, detail::On, false},
    {25, cmd::BarChiudi, "  Chiudi   ", 18, detail::On, false},
};
// clang-format on

// Toolbar buttons that repeat a menu command (same window, same steps apart
// from the small differences of the toolbar): an area that wires one should
// wire the other too.
struct Gemello {
    // The toolbar key comes first and the menu key second. Both are plain pointers, so a reversed
    // pair compiles and simply fails every lookup.
    const char* bottone;
    // Always a menu key with its dot, and no item appears in two pairs, so the table can be
    // searched from either side with one result at most.
    const char* voce;
};
// Only records which commands belong together; it does not join the actions. Enabling or wiring
// `cmd::SistemiSalva`, for example, has no effect on `cmd::BarSalva` unless the caller follows the
// pair and does the same for the button.
inline constexpr Gemello kGemelli[] = {
    {cmd::BarNuovo, cmd::SistemiNuovo},
    {cmd::BarApri, cmd::SistemiApri},
    {cmd::BarSalva, cmd::SistemiSalva},
    {cmd::BarColonneVideo, cmd::AnalizzaColonneSulVideo},
    {cmd::BarTorta, cmd::AnalizzaDistribuzioneSegni},
    {cmd::BarConfrontoStema, cmd::AnalizzaConfrontoSistemaArchivio},
    {cmd::BarProbabilita, cmd::AnalizzaGraficoVincite},
    {cmd::BarDistVincite, cmd::AnalizzaDistribuzioneVincite},
    {cmd::BarSpoglio, cmd::AnalizzaSpoglio},
    {cmd::BarSequele1, cmd::ElaborazioneCondizioniUno},
    {cmd::BarCruciverba, cmd::ElaborazioneCruciverba},
    {cmd::BarCedolinaConDis, cmd::RicevitoriaRidottiPiramide},
    {cmd::BarRidotti, cmd::UtilitaEditorRidotti},
    {cmd::BarStampaSchedine, cmd::StampaSchedine},
    {cmd::BarStampaTabulato, cmd::StampaTabulato},
    {cmd::BarArchivio, cmd::ArchivioAggiornamento},
    {cmd::BarSviluppaLeColonne, cmd::ElaborazioneSviluppaColonne},
    {cmd::BarStatistiches, cmd::ElaborazioneCondizioniSulSistema},
    {cmd::BarQuote, cmd::UtilitaDividiInQuote},
    {cmd::BarCollegamen, cmd::ArchivioAggiornamentoInternet},
    {cmd::BarChiudi, cmd::SistemiEsci},
};

}  // namespace klb::gui

namespace klb::gui {

// The number each "&Condizioni" item stores in `IndiceCondizione` before its
// window opens (a condition code or a row of the window's own list); items
// not listed leave it as it was. "Livello" stores 87 after its window closed.
struct IndiceVoceCondizione {
    // Unique within the table, and a menu key of "&Condizioni" in each row, so the first match is
    // the only one.
    const char* key;
    // Zero is a real value: "Differenza tra Somme" and "Somma Decine Unità" store it. A lookup
    // therefore cannot return 0 for a key that is not listed, since the caller would overwrite a
    // number that has to stay as it was.
    int indice;
};
// Works from key to number only. Many rows share the number 1, among them "Baricentro", "Pari" and
// "Somma", so the stored number alone does not tell which window was opened.
inline constexpr IndiceVoceCondizione kIndiciCondizione[] = {
    {cmd::CondizioniBaricentro, 1},
    {cmd::CondizioniCasella, 1},
    {cmd::CondizioniColonneFiltroAnd, 1},
    {cmd::CondizioniConfrontaColonneVincenti, 46},
    {cmd::CondizioniConsecutiviTotMax, 63},
    {cmd::CondizioniConsecutivi, 5},
    {cmd::CondizioniConsecutivitaPronostico, 48},
    {cmd::CondizioniDifferenzaTraSomme, 0},
    {cmd::CondizioniDispari, 3},
    {cmd::CondizioniDistanza, 1},
    {cmd::CondizioniDistanzePariDispari, 19},
    {cmd::CondizioniGemelli, 12},
    {cmd::CondizioniGruppiPariDispari, 21},
    {cmd::CondizioniInterruzioni, 15},
    {cmd::CondizioniNumeroDiCifre, 110},
    {cmd::CondizioniPari, 1},
    {cmd::CondizioniPariDispari, 51},
    {cmd::CondizioniPonte, 13},
    {cmd::CondizioniPresenzeCifre, 1},
    {cmd::CondizioniPosizioneUnitaDecine, 88},
    {cmd::CondizioniResto, 1},
    {cmd::CondizioniQuadriAndOr, 1},
    {cmd::CondizioniSimmetrie, 9},
    {cmd::CondizioniSequenze, 38},
    {cmd::CondizioniSequelePariDispari, 23},
    {cmd::CondizioniSomma, 1},
    {cmd::CondizioniDistanzaTraNumeri, 1},
    {cmd::CondizioniSommaDecineUnita, 0},
    {cmd::CondizioniVorticeDiretto, 34},
    {cmd::CondizioniVorticeInverso, 36},
    {cmd::CondizioniSommaPiuSommaPicchetto, 1},
};
// Kept out of the table because a loop over the table stores its number before the window opens.
// Added there, 87 would already be in place while the "Livello" window is still running.
inline constexpr int kIndiceLivello = 87;

}  // namespace klb::gui
