/*
 * Checks a MIDI file without playing it and returns the first defect found as text, or an empty
 * string. The outer check reads the header, then steps from chunk to chunk by declared length and
 * passes the body of each MTrk chunk to the track check, which steps from event to event. Both
 * keep a position that moves only once the bytes it passes over are known to exist. The big-endian
 * readers do no bounds check of their own and rely on that.
 */
#include "core/base/midifile.h"

#include <cstdint>

namespace klb {

namespace {

// The cast through uint8_t keeps bytes of 0x80 and above from being sign-extended where char is
// signed.
std::uint32_t be32(std::string_view b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) |
           (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

std::uint16_t be16(std::string_view b, std::size_t at) {
    return std::uint16_t((std::uint8_t(b[at]) << 8) | std::uint8_t(b[at + 1]));
}

// A variable-length quantity (at most four bytes); false when it runs past
// the end or is longer than the format allows.
bool leggiVlq(std::string_view t, std::size_t& pos, std::uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos >= t.size()) return false;
        const std::uint8_t c = std::uint8_t(t[pos++]);
        // Each byte adds seven bits, and its high bit says that another follows: 0x81 0x48 gives
        // (1 << 7) | 0x48 = 200.
        out = (out << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    return false;
}

// Empty when every event of the track is complete.
std::string difettoTraccia(std::string_view t) {
    std::size_t pos = 0;
    std::uint8_t corrente = 0;  // running status
    while (pos < t.size()) {
        std::uint32_t delta = 0;
        if (!leggiVlq(t, pos, delta)) return "tempo di un evento illeggibile";
        if (pos >= t.size()) return "evento troncato";
        std::uint8_t st = std::uint8_t(t[pos]);
        // A byte below 0x80 is already the first data byte of an event that reuses the last
        // channel status, so it is not consumed here: after 90 3C 40, a delta followed by 3C 00 is
        // another 0x90 event.
        if (st >= 0x80) {
            ++pos;
        } else {
            if (corrente == 0) return "dato senza stato di evento";
            st = corrente;
        }
        if (st == 0xFF) {
            if (pos >= t.size()) return "evento meta troncato";
            const std::uint8_t tipo = std::uint8_t(t[pos++]);
            std::uint32_t len = 0;
            // The length is compared with the bytes left, since pos + len could wrap where size_t
            // has 32 bits.
            if (!leggiVlq(t, pos, len) || len > t.size() - pos) return "evento meta troncato";
            pos += len;
            // Meta and system messages cancel running status, so the next event must bring its
            // own.
            corrente = 0;
            if (tipo == 0x2F) return {};  // end of track: anything after it is padding
        } else if (st == 0xF0 || st == 0xF7) {
            std::uint32_t len = 0;
            if (!leggiVlq(t, pos, len) || len > t.size() - pos)
                return "messaggio di sistema troncato";
            pos += len;
            corrente = 0;
        } else if (st >= 0xF0) {
            return "evento di sistema non ammesso in un file";
        } else {
            corrente = st;
            const std::size_t dati = (st & 0xF0) == 0xC0 || (st & 0xF0) == 0xD0 ? 1 : 2;
            if (dati > t.size() - pos) return "evento troncato";
            for (std::size_t i = 0; i < dati; ++i)
                if (std::uint8_t(t[pos + i]) >= 0x80) return "dato di un evento fuori campo";
            pos += dati;
        }
    }
    return {};  // a track without its end marker still plays to its last event
}

}  // namespace

std::string difettoFileMidi(std::string_view b) {
    if (b.size() < 14 || b.substr(0, 4) != "MThd") return "manca l'intestazione MIDI (MThd)";
    const std::uint32_t lenTesta = be32(b, 4);
    if (lenTesta < 6 || lenTesta > b.size() - 8) return "intestazione MIDI danneggiata";
    const std::uint16_t formato = be16(b, 8);
    const std::uint16_t tracce = be16(b, 10);
    const std::uint16_t divisione = be16(b, 12);
    if (formato > 2) return "formato MIDI " + std::to_string(formato) + " sconosciuto";
    if (tracce == 0) return "il file non ha tracce";
    if (formato == 0 && tracce != 1) return "un file di formato 0 ha una sola traccia";
    // With the top bit clear the value is ticks per quarter note; with it set, the low byte is
    // ticks per frame, so 0xE700 is refused although it is not zero.
    if ((divisione & 0x7FFF) == 0 || ((divisione & 0x8000) && (divisione & 0xFF) == 0))
        return "divisione del tempo nulla";
    std::size_t pos = 8 + lenTesta;
    int trovate = 0;
    while (trovate < tracce) {
        // pos never passes the end, so the subtraction cannot wrap.
        if (b.size() - pos < 8)
            return "tracce mancanti: " + std::to_string(trovate) + " di " + std::to_string(tracce);
        const std::uint32_t len = be32(b, pos + 4);
        if (len > b.size() - pos - 8)
            return "la traccia " + std::to_string(trovate + 1) + " supera la fine del file";
        const std::string_view corpo = b.substr(pos + 8, len);
        if (b.substr(pos, 4) == "MTrk") {
            ++trovate;
            if (std::string d = difettoTraccia(corpo); !d.empty())
                return "traccia " + std::to_string(trovate) + ": " + d;
        }
        pos += 8 + std::size_t(len);  // chunks of other kinds are skipped, as the format asks
    }
    return {};
}

}  // namespace klb
