#include "core/reduced/catalogue/dispatch.h"

#include <cstdio>

namespace klb::catalogo {

void Indice::aggiungi(std::string codice, Voce voce) {
    if (voci_.count(codice)) return;
    ordine_.push_back(codice);
    voci_.emplace(std::move(codice), std::move(voce));
}

const Voce* Indice::cerca(std::string_view codice) const {
    auto it = voci_.find(std::string(codice));
    return it == voci_.end() ? nullptr : &it->second;
}

namespace {

// "O6N" + nn + "F" + f + "G" + tm + "V" + vv
std::string codice(char l, int k, int nn, int f, const char* tm, const char* vv = "01") {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%dN%02dF%dG%sV%s", l, k, nn, f, tm, vv);
    return buf;
}

Voce unica(int dimensione) {
    return Voce{Produttore::ColonnaUnica, static_cast<std::uint8_t>(dimensione), {}};
}
Voce tabella(std::string nome) { return Voce{Produttore::Tabella, 0, std::move(nome)}; }
Voce esterno() { return Voce{Produttore::FileEsterno, 0, {}}; }
Voce generatore() { return Voce{Produttore::Generatore, 0, {}}; }

void vuoti(Indice& ix, int dimensione) {
    ix.aggiungi("O0N00F0G00V00", unica(dimensione));
    ix.aggiungi("R0N00F0G00V00", unica(dimensione));
}

Indice indiceSei2() {
    Indice ix("CercaRidottoSei2");
    vuoti(ix, 6);
    for (int n = 7; n <= 9; ++n) ix.aggiungi(codice('R', 6, n, 0, "36"), unica(6));
    for (int n = 7; n <= 8; ++n) ix.aggiungi(codice('R', 6, n, 0, "46"), unica(6));
    for (int n = 6; n <= 7; ++n) ix.aggiungi(codice('R', 6, n, 0, "56"), unica(6));
    return ix;
}

Indice indiceSei() {
    Indice ix("CercaRidottoSei");
    vuoti(ix, 6);
    for (int f = 0; f <= 4; ++f) {
        for (int n : {6, 7, 8, 9, 90}) ix.aggiungi(codice('O', 6, n, f, "12"), generatore());
        for (int n = 10; n <= 89; ++n) ix.aggiungi(codice('O', 6, n, f, "12"), generatore());
    }
    for (int n = 7; n <= 90; ++n) {
        std::string c = codice('O', 6, n, 0, "22");
        ix.aggiungi(c, tabella(c));
    }
    for (int n = 33; n <= 90; ++n) ix.aggiungi(codice('O', 6, n, 0, "33"), esterno());
    return ix;
}

Indice indiceCinque() {
    Indice ix("CercaRidottoCinque");
    vuoti(ix, 5);
    return ix;
}

Indice indiceQuattro() {
    Indice ix("CercaRidottoQuattro");
    vuoti(ix, 4);
    return ix;
}

Indice indiceTre() {
    Indice ix("CercaRidottoTre");
    vuoti(ix, 3);
    return ix;
}

Indice indiceDue() {
    Indice ix("CercaRidottoDue");
    vuoti(ix, 2);
    return ix;
}

}  // namespace

const std::vector<Indice>& Indici() {
    // Immutable after construction; built on first use.
    static const std::vector<Indice> indici = [] {
        std::vector<Indice> v;
        v.push_back(indiceSei2());
        v.push_back(indiceSei());
        v.push_back(indiceCinque());
        v.push_back(indiceQuattro());
        v.push_back(indiceTre());
        v.push_back(indiceDue());
        return v;
    }();
    return indici;
}

}  // namespace klb::catalogo
