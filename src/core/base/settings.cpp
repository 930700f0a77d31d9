/*
 * Moves the settings between an Impostazioni and small text files under vrel, in which a value is
 * known only by its position. The readers fill the fields one at a time, so a missing or short
 * file generally leaves the earlier values in place; the file read by leggiVarie also has a set of
 * defaults to fall back on. The savers must write in the order the readers expect.
 * SoloCaselleBianche and ParametriQuadri[22] hold the same setting twice: loading copies it out of
 * the array, saving copies it back.
 */
#include "core/base/settings.h"

#include <functional>
#include <type_traits>

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace klb {

namespace {
// The reader is given this one line only, so a line without a number gives nullopt and cannot take
// its value from the next line.
std::optional<long long> leadingInt(const std::string& line) {
    RecordReader r({line});
    return r.nextInt();
}
}  // namespace

void leggiImpostazioni(const DataRoot& root, Impostazioni& s) {
    if (auto lines = readTextLines(root.resolve("vrel\\quadri.csv"))) {
        for (std::size_t i = 1; i <= 120 && i <= lines->size(); ++i) {
            auto v = leadingInt((*lines)[i - 1]);
            if (!v) break;
            s.ParametriQuadri[i] = *v < 0 ? 0 : static_cast<std::int32_t>(*v);
        }
    }
    // Done even when the file is missing, so that the two copies agree in that case too.
    s.SoloCaselleBianche = s.ParametriQuadri[22];

    if (auto lines = readTextLines(root.resolve("vrel\\stampante.csv"))) {
        std::string* names[] = {&s.StampanteCorrente, &s.StampanteTabulato, &s.StampanteCedolina,
                                &s.StampanteSchedine};
        for (std::size_t i = 0; i < 4 && i < lines->size(); ++i) *names[i] = (*lines)[i];
    }

    if (auto r = RecordReader::open(root.resolve("vrel\\couscit2.txt"))) {
        // salvaImpostazioni writes five numbers to this file; only the first three are read back.
        std::int32_t* dst[] = {&s.CouscitUno, &s.CouscitDue, &s.CouscitTre};
        for (auto* d : dst) {
            auto v = r->nextInt();
            if (!v) break;
            *d = static_cast<std::int32_t>(*v);
        }
    }

    // Written as "Cedolina.txt", read as "cedolina.txt": the lookup ignores
    // case so the header is found either way.
    if (auto lines = readTextLines(root.resolve("vrel\\cedolina.txt"))) {
        auto at = [&](std::size_t i) { return i < lines->size() ? (*lines)[i] : std::string(); };
        if (lines->size() >= 1) s.IntestazioneNome = trim(at(0));
        if (lines->size() >= 2) {
            auto t = leadingInt(at(1));
            // A line that is present but holds no number, or one outside 0..5, gives 0: a 7 is
            // stored as 0. Only a missing line keeps the earlier value.
            s.IntestazioneTipo = static_cast<std::uint8_t>(t && *t >= 0 && *t <= 5 ? *t : 0);
        }
        if (lines->size() >= 3) s.IntestazioneVia = trim(at(2));
        if (lines->size() >= 4) s.IntestazioneRiga3 = trim(at(3));
        if (lines->size() >= 5) s.IntestazioneTitolo = trim(at(4));
        if (lines->size() >= 6) s.IntestazioneDato = trim(at(5));
        if (lines->size() >= 7) {
            auto b = leadingInt(at(6));
            s.IntestazioneByte7 = static_cast<std::uint8_t>(b && *b >= 0 && *b <= 255 ? *b : 0);
        }
        // Taken as it stands, blanks included, while the other text lines are trimmed.
        if (lines->size() >= 8) s.IntestazioneTelefono = at(7);
    }
}

bool salvaImpostazioni(const DataRoot& root, Impostazioni& s, bool skipQuadri) {
    bool ok = true;
    // Must come before the array is written, or a change to SoloCaselleBianche would not reach the
    // file. It also happens when skipQuadri leaves that file alone.
    s.ParametriQuadri[22] = s.SoloCaselleBianche;
    if (!skipQuadri) {
        RecordWriter w;
        for (int i = 1; i <= 120; ++i) w.line(s.ParametriQuadri[i]);
        // `&=` does not short-circuit, so after one failed save the other files are still written
        // and the result tells that at least one failed.
        ok &= w.save(root.resolve("vrel\\quadri.csv"));
    }
    ok &= RecordWriter()
              .line(s.StampanteCorrente)
              .line(s.StampanteTabulato)
              .line(s.StampanteCedolina)
              .line(s.StampanteSchedine)
              .save(root.resolve("vrel\\stampante.csv"));
    {
        // Print zones of 14 columns between the five numbers.
        std::string line;
        long long values[] = {s.CouscitUno, s.CouscitDue, s.CouscitTre, 121, 121};
        for (int i = 0; i < 5; ++i) {
            // Pads to the next multiple of 14: a line of 4 characters gets 10 blanks, and one of
            // exactly 14 gets 14 more, so two numbers never touch.
            if (i) line.append(14 - line.size() % 14, ' ');
            line += RecordWriter::printed(values[i]);
        }
        ok &= RecordWriter().line(line).save(root.resolve("vrel\\couscit2.txt"));
    }
    ok &= RecordWriter()
              .line(s.IntestazioneNome)
              .line(static_cast<long long>(s.IntestazioneTipo))
              .line(s.IntestazioneVia)
              .line(s.IntestazioneRiga3)
              .line(s.IntestazioneTitolo)
              .line(s.IntestazioneDato)
              .line(static_cast<long long>(s.IntestazioneByte7))
              .line(s.IntestazioneTelefono)
              .save(root.resolve("vrel\\Cedolina.txt"));
    return ok;
}

std::string testoPrezzo(Currency c) {
    std::int64_t u = c.units();
    bool neg = u < 0;
    if (neg) u = -u;
    std::int64_t whole = u / Currency::kScale;
    std::int64_t frac = u % Currency::kScale;
    std::string s = neg ? "-" : " ";
    // A zero whole part is left out when there are decimals: one half is written " .5", minus one
    // half "-.5", and zero " 0".
    if (whole != 0 || frac == 0) s += std::to_string(whole);
    if (frac != 0) {
        // Adding the scale puts a 1 in front that keeps the leading zeros, and substr then drops
        // it. With a scale of 10000, a fraction of 500 becomes 10500, then "0500", and "05" once
        // the trailing zeros are gone. The scale has to be a power of ten for this.
        std::string f = std::to_string(frac + Currency::kScale).substr(1);
        while (!f.empty() && f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return s;
}

EsitoVarie leggiVarie(const DataRoot& root, Impostazioni& s, std::string* errore) {
    // Resets these five fields only; the others keep what they held, including values already
    // taken from the file.
    auto applyDefaults = [&] {
        s.NumeroConcorso = 1;
        s.CostoColonna = kCostoPredefinito;
        s.StatoSviluppo = 0;
        s.SalvaColonneConSistema = 0;
        s.TipoElaborazione = 0;
        return EsitoVarie::Predefiniti;
    };
    const std::filesystem::path percorso = root.resolve(kFileVarie);
    auto lines = readTextLines(percorso);
    if (!lines) return applyDefaults();
    // An empty file changes nothing in `s`, not even to the defaults.
    if (lines->empty()) return EsitoVarie::Parziale;

    // Line 1: the price, a decimal with a point; reading stops at the first
    // character that cannot belong to the number.
    double price = 0;
    {
        RecordReader r({(*lines)[0]});
        price = r.nextDouble().value_or(0.0);
    }
    // A price the options window could not have set (past the money type
    // included) is refused by name and the default kept; 0 is "not set yet".
    std::optional<Currency> letto = Currency::fromDoubleChecked(price);
    Currency prezzo = letto.value_or(Currency());
    // `!letto` is tested first because a refused conversion leaves prezzo at 0, which would
    // otherwise pass as a price not yet set.
    if (!letto || (prezzo != Currency() && (prezzo < kCostoMin || prezzo > kCostoMax))) {
        if (errore)
            *errore = messageFileName(percorso) + ", riga 1: il costo della colonna " +
                      trim((*lines)[0]).substr(0, 30) + " è fuori dai limiti (da " +
                      kCostoMin.format(2) + " a " + kCostoMax.format(2) + "): vale " +
                      kCostoPredefinito.format(2);
        prezzo = kCostoPredefinito;
    }
    auto intAt = [&](std::size_t idx) -> std::optional<long long> {
        return leadingInt((*lines)[idx]);
    };
    // Values are committed one by one: a short file keeps what came before.
    s.CostoColonna = prezzo;
    const std::size_t n = lines->size();
    // idx counts from 0, so it is one less than the line number. The field is left untouched when
    // the line is missing or holds no number.
    auto setInt = [&](std::size_t idx, auto& dst) -> bool {
        if (idx >= n) return false;
        auto v = intAt(idx);
        if (!v) return false;
        dst = static_cast<std::remove_reference_t<decltype(dst)>>(*v);
        return true;
    };
    // The chain stops at the first failure: if the fourth line is missing, StatoSviluppo and
    // SalvaColonneConSistema are already stored and the later fields keep their values.
    bool full = setInt(1, s.StatoSviluppo) && setInt(2, s.SalvaColonneConSistema) &&
                setInt(3, s.AvvisoFineCalcolo) && setInt(4, s.SuonoFineCalcolo) &&
                setInt(5, s.NumeroConcorso) && setInt(6, s.MescolaColonne) &&
                setInt(7, s.TipoElaborazione) && setInt(8, s.CalcoloLibero);
    if (full) {
        full = n > 9;  // line 10 read and ignored
        // The name is text, so it is copied without being parsed.
        if (full && n > 10) s.NomeTaratura = (*lines)[10];
        full = full && n > 10 && setInt(11, s.SchedinaEstera) && setInt(12, s.AllineamentoStampa);
    }
    // setInt fails alike for a missing line and for one without a number, so the lines present are
    // parsed again to tell the two apart. Seven lines of good numbers give Parziale; the same
    // seven with a word in the third give Predefiniti, and the price just stored is replaced too.
    // Indexes 9 and 10 are skipped, being the ignored line and the name.
    if (!full) {
        // A value of the wrong kind (not a short file) resets the defaults.
        for (std::size_t i = 1; i < std::min<std::size_t>(n, 13); ++i)
            if (i != 9 && i != 10 && !intAt(i)) return applyDefaults();
        return EsitoVarie::Parziale;
    }
    // The limit check let 0 through; here it becomes the default price.
    if (s.CostoColonna.units() == 0) s.CostoColonna = kCostoPredefinito;
    if (s.AllineamentoStampa < 0 || s.AllineamentoStampa > 1) s.AllineamentoStampa = 0;
    return EsitoVarie::Completo;
}

bool salvaVarie(const DataRoot& root, const Impostazioni& s) {
    RecordWriter w;
    // The order is the one leggiVarie reads by index. The "0" before NomeTaratura fills the tenth
    // line, which must exist for the name to be found on the eleventh.
    w.line(testoPrezzo(s.CostoColonna))
        .line(s.StatoSviluppo)
        .line(s.SalvaColonneConSistema)
        .line(static_cast<long long>(s.AvvisoFineCalcolo))
        .line(static_cast<long long>(s.SuonoFineCalcolo))
        .line(s.NumeroConcorso)
        .line(static_cast<long long>(s.MescolaColonne))
        .line(static_cast<long long>(s.TipoElaborazione))
        .line(static_cast<long long>(s.CalcoloLibero))
        .line("0")
        .line(s.NomeTaratura)
        .line(static_cast<long long>(s.SchedinaEstera))
        .line(static_cast<long long>(s.AllineamentoStampa));
    // Brings the file to 18 lines; leggiVarie looks at no line past the thirteenth.
    for (int i = 0; i < 5; ++i) w.line("0");
    return w.save(root.resolve(kFileVarie));
}

std::string leggiFoto(const DataRoot& root) {
    auto lines = readTextLines(root.resolve("vrel\\foto.txt"));
    // A missing file and an empty one both give an empty path.
    if (!lines || lines->empty()) return {};
    return (*lines)[0];
}

bool salvaFoto(const DataRoot& root, const std::string& path) {
    return RecordWriter().line(path).save(root.resolve("vrel\\foto.txt"));
}

}  // namespace klb
