// Combination of saved systems ("colonne/s": columns of the first system
// handled per second, in real time):
//  - BM_Insiemi: "OR", "AND", "XOR", "Sottrazione" of two systems of
//    1,000,000 columns sharing about half of them (hashed keys);
//  - BM_EliminaUguali: equal columns of a system of 2,000,000 columns;
//  - BM_Copertura4: "Copertura N.4" of 20,000 columns of 46..90 against
//    1,000,000 of 1..45 (t-subset index), and BM_Copertura4Lineare, the
//    plain scan as written, on 2,000 against 100,000 (a tenth of both, so
//    the ratio of the two "colonne/s" underestimates the gain); no column of
//    the first system covers one of the second, the worst case of the scan;
//  - BM_ConfrontaPunti: "Confronta Colonne" of 1,000,000 columns with 1,000
//    selected, on one thread and on every core;
//  - BM_UnioneRidotta: "Unisci sistemi:" reduced to a guarantee of 4
//    points, 20,000 columns with 20,000;
//  - BM_Arresto: the time from a stop request to the end of an "OR".
#include "core/combine/combine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "cartella_dati.h"
#include "core/base/datapaths.h"
#include "core/combine/combine_support.h"
#include "core/combine/merge.h"
#include "core/system/columnar_system.h"
#include "core/system/sistemi_salvati.h"

namespace {

using namespace klb;
namespace fs = std::filesystem;

using bench::cartella;

// False, with the bench stopped on an error, when a run did not end as
// `atteso` or wrote other than `attese` columns (-1: any number): a run that
// failed at once measures nothing. The counts expected are those of the
// systems below, the same on every machine (std::mt19937 draws them).
bool verifica(benchmark::State& state, EsitoCombina::Stato stato, long long scritte,
              EsitoCombina::Stato atteso, long long attese) {
    if (stato == atteso && (attese < 0 || scritte == attese)) return true;
    auto nome = [](EsitoCombina::Stato x) {
        return x == EsitoCombina::Stato::Fatto       ? "done"
               : x == EsitoCombina::Stato::Annullato ? "stopped"
                                                     : "with a notice";
    };
    std::string e = std::string("the run ended ") + nome(stato) + " (expected " + nome(atteso) +
                    "), " + std::to_string(scritte) + " columns written";
    if (attese >= 0) e += " (expected " + std::to_string(attese) + ")";
    state.SkipWithError(e.c_str());
    return false;
}
bool verifica(benchmark::State& state, const EsitoCombina& e, long long attese) {
    return verifica(state, e.stato, e.scritte, EsitoCombina::Stato::Fatto, attese);
}

// A saved system of `n` random columns of `base`+1..`base`+`numeri` from
// `seme`; columns whose index is below `comuni` come from the shared seed 0.
void sistema(const std::string& nome, long long n, unsigned seme, long long comuni = 0,
             int base = 0, int numeri = 90) {
    const DataRoot& root = cartella().root();
    if (fs::exists(root.resolve("klb\\" + nome + ".cna"))) return;
    std::ofstream cna(root.resolve("klb\\" + nome + ".cna"), std::ios::binary);
    std::mt19937 proprio(seme), condiviso(0);
    for (long long j = 0; j < n; ++j) {
        std::mt19937& g = j < comuni ? condiviso : proprio;
        Colonna c;
        Insieme90 s;
        for (int k = 0; k < 6; ++k) {
            int v;
            do v = base + static_cast<int>(g() % static_cast<unsigned>(numeri)) + 1;
            while (s.contiene(v));
            s.aggiungi(v);
        }
        int k = 0;
        for (int v = 1; v <= 90; ++v)
            if (s.contiene(v)) c[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(v);
        cna << rigaColonna(c.data()) << "\r\n";
    }
    // The definition as the program writes one: every reader refuses a
    // header without its 90 number states.
    std::ofstream qdf(root.resolve("klb\\" + nome + ".qdf"), std::ios::binary);
    qdf << definizioneColonnare(testataColonnare({}, n), {});
}

EsitoCombina esegui(OperatoreCombina op, const std::string& a, const std::string& b,
                    unsigned thread = 0, ParametriCombina p = {}, std::stop_token st = {}) {
    RichiestaCombina r;
    r.operatore = op;
    r.primo = a;
    r.secondo = b;
    r.destinazione = "risult";
    r.parametri = p;
    r.MaxColonne = 5000000;
    r.thread = thread;
    return combinaSistemi(cartella().root(), r, {}, st);
}

void BM_Insiemi(benchmark::State& state) {
    sistema("mila", 1000000, 1, 500000);
    sistema("milb", 1000000, 2, 500000);
    const auto op = static_cast<OperatoreCombina>(state.range(0));
    for (auto _ : state)
        if (!verifica(state, esegui(op, "mila", "milb"), state.range(1))) break;
    state.SetLabel(nomeOperatore(op));
    state.counters["colonne/s"] = benchmark::Counter(
        1000000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Each with the columns it writes from these two systems.
BENCHMARK(BM_Insiemi)
    ->Args({static_cast<int>(OperatoreCombina::Or), 1499180})
    ->Args({static_cast<int>(OperatoreCombina::And), 500820})
    ->Args({static_cast<int>(OperatoreCombina::Xor), 998384})
    ->Args({static_cast<int>(OperatoreCombina::Sottrazione), 499180})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

void BM_EliminaUguali(benchmark::State& state) {
    sistema("duemil", 2000000, 3, 1000000);
    for (auto _ : state)
        if (!verifica(state, esegui(OperatoreCombina::EliminaUguali, "duemil", ""), 1996837)) break;
    state.counters["colonne/s"] = benchmark::Counter(
        2000000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EliminaUguali)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_Copertura4(benchmark::State& state) {
    sistema("bassi", 1000000, 8, 0, 0, 45);
    sistema("ventimila", 20000, 4, 0, 45, 45);
    for (auto _ : state)
        if (!verifica(state, esegui(OperatoreCombina::Copertura4, "bassi", "ventimila"), 203))
            break;
    state.counters["colonne/s"] = benchmark::Counter(
        20000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Copertura4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The plain scan of "Copertura N.4" on 100,000 against 2,000.
void BM_Copertura4Lineare(benchmark::State& state) {
    sistema("centomila", 100000, 5, 0, 0, 45);
    sistema("duemila", 2000, 6, 0, 45, 45);
    std::vector<Colonna> t, s2;
    auto leggi = [](const std::string& n, std::vector<Colonna>& out) {
        LettoreSistemaSalvato l(cartella().root(), n);
        l.perOgniColonna([&out](const Colonna& c) {
            out.push_back(c);
            return true;
        });
    };
    leggi("centomila", t);
    leggi("duemila", s2);
    if (t.size() != 100000 || s2.size() != 2000) {
        state.SkipWithError("the systems were not read whole");
        return;
    }
    for (auto _ : state) {
        std::vector<Colonna> tab = t;
        long long scritte = 0;
        for (const Colonna& c : s2) {
            bool coperta = false;
            for (const Colonna& k : tab)
                if (test::puntiPosizione(k, c) > 2) {
                    coperta = true;
                    break;
                }
            if (!coperta) {
                tab.push_back(c);
                ++scritte;
            }
        }
        if (!verifica(state, EsitoCombina::Stato::Fatto, scritte, EsitoCombina::Stato::Fatto, 145))
            break;
    }
    state.counters["colonne/s"] = benchmark::Counter(
        2000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Copertura4Lineare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_ConfrontaPunti(benchmark::State& state) {
    sistema("mila", 1000000, 1, 500000);
    sistema("mille", 1000, 7);
    ParametriCombina p;
    p.da = 1;
    p.a = 1000;
    p.puntiA = {1000, 1000, 1000, 20, 2, 0};
    const unsigned nt = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        if (!verifica(state, esegui(OperatoreCombina::ConfrontaColonne, "mila", "mille", nt, p),
                      999096))
            break;
    state.SetLabel(nt == 0 ? "every core" : "one thread");
    state.counters["colonne/s"] = benchmark::Counter(
        1000000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConfrontaPunti)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// "Unisci sistemi:" reduced to a guarantee of 4 points: 20,000 columns of
// 1..45 merged with 20,000 more, the waiting table of 2,000 rows weighed and
// emptied pair by pair ("colonne/s": columns of both systems read per
// second).
void BM_UnioneRidotta(benchmark::State& state) {
    sistema("unoa", kMaxPrimoUnione, 5, 0, 0, 45);
    sistema("unob", 20000, 6, 0, 0, 45);
    for (auto _ : state) {
        const EsitoUnioneSistemi e =
            unisciSistemi(cartella().root(), {"unoa", "unob", "unito", ModoUnione::Ridotto4});
        if (!verifica(state, e.fatto ? EsitoCombina::Stato::Fatto : EsitoCombina::Stato::Avviso,
                      e.scritte, EsitoCombina::Stato::Fatto, 2034))
            break;
    }
    state.counters["colonne/s"] = benchmark::Counter(
        static_cast<double>(kMaxPrimoUnione + 20000) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UnioneRidotta)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Seconds from the stop request (50 ms into an "OR") to the end of the run.
void BM_Arresto(benchmark::State& state) {
    sistema("mila", 1000000, 1, 500000);
    sistema("milb", 1000000, 2, 500000);
    double peggiore = 0;
    for (auto _ : state) {
        std::stop_source stop;
        std::chrono::steady_clock::time_point richiesta;
        std::jthread t([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            richiesta = std::chrono::steady_clock::now();
            stop.request_stop();
        });
        const EsitoCombina e =
            esegui(OperatoreCombina::Or, "mila", "milb", 0, {}, stop.get_token());
        const auto fine = std::chrono::steady_clock::now();
        t.join();
        // Stopped, not ended before the request nor failed.
        if (!verifica(state, e.stato, e.scritte, EsitoCombina::Stato::Annullato, -1)) break;
        peggiore = std::max(peggiore, std::chrono::duration<double>(fine - richiesta).count());
    }
    state.counters["arresto_s"] = peggiore;
}
BENCHMARK(BM_Arresto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
