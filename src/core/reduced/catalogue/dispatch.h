#pragma once
// The six catalogue indexes: each maps a literal key to what produces its
// columns. Built once on first use and never changed afterwards.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace klb::catalogue {

enum class Produttore : std::uint8_t {
    Tabella,       // a catalogue table (rule or data), named by `tabella`
    ColonnaUnica,  // one column of positions 1..dimensione
    FileEsterno,   // ridotti\<core key>.cna
    Generatore,    // the one-if-two generator
};

struct Voce {
    Produttore tipo = Produttore::Tabella;
    std::uint8_t dimensione = 0;  // core size of the one-column table
    std::string tabella;          // name of the table (a key it answers)
};

class Indice {
public:
    explicit Indice(std::string nome) : nome_(std::move(nome)) {}
    const std::string& nome() const { return nome_; }
    // Adds a key; a key already present keeps its first entry (first equal wins).
    void aggiungi(std::string codice, Voce voce);
    const Voce* cerca(std::string_view codice) const;
    const std::vector<std::string>& codici() const { return ordine_; }

private:
    std::string nome_;
    std::vector<std::string> ordine_;
    std::unordered_map<std::string, Voce> voci_;
};

enum IndiceId : int { Sei2 = 0, Sei = 1, Cinque = 2, Quattro = 3, Tre = 4, Due = 5 };

// The six indexes in the order the lookup asks them.
const std::vector<Indice>& Indici();

}  // namespace klb::catalogue
