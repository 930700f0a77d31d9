#pragma once
// Whole-session entry points of the development for the windows: the
// develop-now dispatcher and the column-count forecast run on the calling
// thread, and the steps a window runs itself (prepare on the UI thread, run
// off it, apply on the UI thread), each handed the parts of the session that
// the develop area's function uses.
#include <stop_token>
#include <string>

#include "core/base/progress.h"
#include "core/develop/column_forecast.h"
#include "core/develop/develop_now.h"
#include "core/develop/options.h"

namespace klb {

struct Sessione;
struct DatiSviluppo;
struct EsitoSviluppo;
struct TestiFinali;  // engine.h

// `sviluppaOra`: prepared, run and applied at once on the calling thread
// (tests, callers without a GUI); `CalcoloInCorso` is set while it runs.
EsitoSviluppaOra sviluppaOra(Sessione& s, const ProgressSink& sink = {}, std::stop_token stop = {});
// `previsioneColonne`: the column-count forecast (column_forecast.h) on the
// calling thread, prepared, run and applied at once; the status text goes to
// `testoStato` when given.
EsitoMotore previsioneColonne(Sessione& s, const ProgressSink& sink = {}, std::stop_token stop = {},
                              std::string* testoStato = nullptr);

// The dispatcher's steps with the session's own engines where set.
RichiestaSviluppaOra richiestaDa(const Sessione& s);
SviluppoPreparato preparaSviluppaOra(Sessione& s);
TestiFinali concludiSviluppaOra(Sessione& s, EsitoSviluppo&& e);

DatiSviluppo datiSviluppo(const Sessione& s);
TestiFinali applicaSviluppo(Sessione& s, EsitoSviluppo&& e);

PrevisionePreparata preparaPrevisione(const Sessione& s);
std::string concludiPrevisione(Sessione& s, EsitoPrevisione&& e);

ValoriSviluppo leggiValoriSviluppo(const Sessione& s);
void scriviValoriSviluppo(Sessione& s, const ValoriSviluppo& v);
// "OK" of "Imposta sistema:": the model's choices written to the session, the
// system marked changed when an option changed and its columns dropped when
// they no longer match the options.
EsitoConferma confermaOpzioniSviluppo(Sessione& s, const ModelloOpzioni& m);

// The distribution of the stored columns 1..NumColonne into the session's
// tables, with its forecast, conditions and archive delays.
void contaSistemaSviluppato(Sessione& s);

}  // namespace klb
