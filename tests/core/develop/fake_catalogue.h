#pragma once
// A stand-in for the catalogue lookup the development tests hand the roads.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/develop/catalogue_key.h"
#include "core/reduced/lookup.h"

namespace klb {

// A catalogue of a few systems (position strings); every other key is not
// found, except the one-column key. Records the keys asked.
struct FintoCatalogo {
    std::map<std::string, std::vector<std::string>> sistemi;
    std::vector<std::string> tutti;  // answer to any other key, when set
    std::vector<std::string> chiesti;
    bool nonCompatibile = false;
    std::string nonDisponibile;  // a key whose table is not at hand
    CercaCatalogo fn() {
        return [this](std::string_view k, int) {
            std::string key(k);
            if (key.size() < 11) key += "V01";
            chiesti.push_back(key);
            RisultatoRidotto r;
            r.codice = key;
            if (key == nonDisponibile) {
                r.esito = EsitoRidotto::NonDisponibile;
                r.messaggio = "Tabella " + key + " non presente";
                return r;
            }
            if (key == "R0N00F0G00V00") {
                r.esito = EsitoRidotto::Trovato;
                r.TabellaRidotto = {"1 2 3 4 5 6"};
            } else if (auto it = sistemi.find(key); it != sistemi.end()) {
                r.esito = EsitoRidotto::Trovato;
                r.TabellaRidotto = it->second;
            } else if (!tutti.empty()) {
                r.esito = EsitoRidotto::Trovato;
                r.TabellaRidotto = tutti;
            }
            r.conteggio = static_cast<std::int32_t>(r.TabellaRidotto.size());
            r.nonCompatibile = nonCompatibile && r.trovato();
            return r;
        };
    }
};

}  // namespace klb
