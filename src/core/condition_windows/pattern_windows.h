#pragma once
// The even/odd pattern window ("Pari e dispari:", codes 51..61) and the
// even/odd sequence window ("Sequele pari dispari", codes 23..33) as data
// for the one frame, and their editing rules. Both edit a working copy of
// their eleven rows; a row's value is a count 0..6 under its definition.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/condition_windows/condition_dialog.h"

namespace klb {

enum class TipoSchema : std::uint8_t { Pattern, Sequela };

DescrizioneCondizione descrizioneSchemi(TipoSchema tipo);
// The statistics read the definitions of `tabelle()` (the working copy).
ParametriStatistiche statisticheSchemi(TipoSchema tipo,
                                       std::function<const TabelleCondizioni&()> tabelle);

// The six cells of row r (0..10) of either table; the sequence's length
// cell is not among them.
std::array<std::uint8_t, 6> celleSchema(const TabelleCondizioni& t, TipoSchema tipo, int riga);
std::uint8_t& cellaSchema(TabelleCondizioni& t, TipoSchema tipo, int riga, int posizione);
// A pattern needs at least one position below 2, a sequence one element below 3.
bool schemaDefinito(const TabelleCondizioni& t, TipoSchema tipo, int riga);
// "PD - P - D" / "P * D - - -": the row's text, trimmed.
std::string testoSchema(const TabelleCondizioni& t, TipoSchema tipo, int riga);
// The value of six numbers under row r, with the sequence's length computed
// from its elements (the working copy does not keep it).
int valoreSchema(const TabelleCondizioni& t, TipoSchema tipo, int riga,
                 const std::array<std::uint8_t, 6>& numeri);

// A pattern cell (`cambiaParita``): mode 1 "P", 2 "D", 3 either, any other
// cycles D -> P -> either -> D. A code above 2 is left alone by a cycle.
std::uint8_t cambiaParitaPattern(std::uint8_t codice, int modo);
// A sequence element c (1..6) of row r: mode 1 "P", 2 "D", 3 "PD", 4 clear,
// other cycle empty -> D -> P -> PD -> empty. Elements are entered from the
// left: false (nothing changes) when the element before is empty; an
// element followed by a filled one becomes "D" when cleared or cycled past
// "PD" (and the mode turns to 2).
bool cambiaParitaSequela(TabelleCondizioni& t, int riga, int c, int& modo);

// A value cell of the value grid (`segnaCasella``): mode 1 accepts, 3 clears,
// any other toggles off / accepted; a value leaving recovery loses its level.
void segnaValoreSchema(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga, int v,
                       int modo);
// A level chosen in a value's combo: a level puts the value in recovery,
// "----" (0) turns it off.
void impostaLivelloSchema(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga, int v,
                          int livello);
// "<--Canc.": the row empty, its values off, levels 0, in play.
void cancellaSchema(const DescrizioneCondizione& d, TabelleCondizioni& t, TipoSchema tipo,
                    int riga);

// Packing before a run and at "OK": a row with marked values but no
// definition loses its marks. Rows are never moved, so every code keeps its
// definition, its activation and whatever links, points quadri and sheets
// name it.
void compattaSchemi(const DescrizioneCondizione& d, TabelleCondizioni& t, TipoSchema tipo);
// Sequences: element 0 of every row = its filled elements.
void aggiornaLunghezze(TabelleCondizioni& t);
// Before a run: rows in play without a definition leave play.
void spegniSchemiIndefiniti(const DescrizioneCondizione& d, TabelleCondizioni& t, TipoSchema tipo);

}  // namespace klb
