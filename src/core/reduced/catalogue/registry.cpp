/*
 * Collects the catalogue tables under their keys and hands out their columns as strings. The
 * constructor first indexes the sections of the embedded files, then lets each family add its
 * rules; no table is parsed or built at that point. A lookup tries the rules first, keeping what
 * they make, and falls back to the stored section. Rules may look up other tables when they run,
 * but a registration function must not call istanza(), because the one instance is still being
 * constructed then.
 */
#include "core/reduced/catalogue/registry.h"

#include "core/base/embedded.h"
#include "core/reduced/catalogue/pair_coverings.h"

namespace klb::catalogue {

namespace {

// Splits every embedded catalogue file into its [name] sections.
void leggiFile(std::string_view testo, std::map<std::string, std::string_view, std::less<>>& out) {
    std::size_t i = 0;
    std::string nome;
    std::size_t inizio = 0;
    // Closes the section in progress. Text before the first header has no name and is dropped, and
    // emplace keeps the first of two sections with the same name. The views point into testo, so
    // its bytes must outlive the map.
    auto chiudi = [&](std::size_t fine) {
        if (!nome.empty()) out.emplace(nome, testo.substr(inizio, fine - inizio));
    };
    while (i < testo.size()) {
        std::size_t eol = testo.find('\n', i);
        if (eol == std::string_view::npos) eol = testo.size();
        std::string_view riga = testo.substr(i, eol - i);
        if (!riga.empty() && riga.front() == '[') {
            // The previous section must be closed before nome and inizio are overwritten; it ends
            // where this header starts.
            chiudi(i);
            const std::size_t chiusa = riga.find(']');
            nome = std::string(
                riga.substr(1, chiusa == std::string_view::npos ? riga.size() - 1 : chiusa - 1));
            // A header on a last line without a newline would put the start one past the end,
            // where substr throws; the clamp makes its body empty instead.
            inizio = eol + 1 > testo.size() ? testo.size() : eol + 1;
        }
        i = eol + 1;
    }
    // No header follows the last section, so the end of the text closes it.
    chiudi(testo.size());
}

}  // namespace

// Keeps what stands between the first two quotes of a line, trailing blank included, and skips
// lines that do not open with a quote or never close it.
std::vector<std::string> leggiSezione(std::string_view corpo) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < corpo.size()) {
        std::size_t eol = corpo.find('\n', i);
        if (eol == std::string_view::npos) eol = corpo.size();
        std::string_view riga = corpo.substr(i, eol - i);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (riga.size() >= 2 && riga.front() == '"') {
            const std::size_t q = riga.find('"', 1);
            if (q != std::string_view::npos) out.emplace_back(riga.substr(1, q - 1));
        }
        i = eol + 1;
    }
    return out;
}

Registro::Registro() {
    for (std::string_view nome : embeddedFileNames()) {
        // 10 is the length of "catalogue/"; the two must change together.
        if (nome.substr(0, 10) != "catalogue/") continue;
        if (auto testo = embeddedFile(nome)) leggiFile(*testo, sezioni_);
    }
    registraRegoleO6G22(regole_);
    registraRegoleO6G23(regole_);
    registraRegoleO6G24(regole_);
    registraRegoleO6G25(regole_);
    registraRegoleO6G33(regole_);
    registraRegoleO6G45(regole_);
    registraRegoleO6G44G55(regole_);
    registraRegoleO4G23(regole_);
    registraRegoleO4G33(regole_);
    registraRegoleR4G14(regole_);
    registraRegoleR4G24(regole_);
    registraRegoleR3G13(regole_);
    registraRegoleR2G12(regole_);
    registraRegoleF2G33(regole_);
    registraRegoleO3G22(regole_);
    registraRegoleR3G23(regole_);
    registraRegoleO4G22(regole_);
    registraRegoleO6G35(regole_);
    registraRegoleR6G46(regole_);
    registraRegoleR6G26(regole_);
    registraRegoleR6G36(regole_);
    registraRegoleO5G22(regole_);
    registraRegoleR5G15(regole_);
    registraRegoleR5G25(regole_);
    registraRegoleO5G33(regole_);
    registraRegoleO5G44(regole_);
    registraRegoleO5G34(regole_);
    registraRegoleR5G45(regole_);
    registraRegoleR5G35(regole_);
    registraRegoleO5G23(regole_);
    registraRegoleO5G24(regole_);
}

const Registro& Registro::istanza() {
    static const Registro r;
    return r;
}

// A rule wins over a stored section of the same name, which stays reachable through dati().
std::optional<std::vector<std::string>> Registro::colonne(std::string_view nome) const {
    // A rule whose data are missing yields nothing: the table is not available,
    // never found with no columns.
    if (auto it = regole_.find(nome); it != regole_.end()) {
        // The lock is held while the rule runs, so two threads cannot build the same table twice,
        // and a nested lookup on the same thread can take it again.
        std::lock_guard lock(fatteMutex_);
        auto f = fatte_.find(nome);
        // The result is stored only after the rule returns. An empty one is stored too, so a rule
        // that gave nothing is not run again.
        if (f == fatte_.end()) f = fatte_.emplace(std::string(nome), it->second()).first;
        if (f->second.empty()) return std::nullopt;
        return f->second;
    }
    return dati(nome);
}

std::optional<std::vector<std::string>> Registro::dati(std::string_view nome) const {
    if (auto it = sezioni_.find(nome); it != sezioni_.end()) return leggiSezione(it->second);
    return std::nullopt;
}

// Tells only that a rule is registered; colonne() may still yield nothing for that name.
bool Registro::perRegola(std::string_view nome) const { return regole_.count(nome) > 0; }

// Rule names come first, then the stored ones, each group in key order. A table with both is
// listed once.
std::vector<std::string> Registro::nomi() const {
    std::vector<std::string> v;
    for (const auto& [k, _] : regole_) v.push_back(k);
    // Sections named with a '/' are parts of a ruled table, not tables.
    for (const auto& [k, _] : sezioni_)
        if (!regole_.count(k) && k.find('/') == std::string::npos) v.push_back(k);
    return v;
}

}  // namespace klb::catalogue
