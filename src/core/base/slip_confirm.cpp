/*
 * Builds up to two messages and hands each to `chiedi`: first the paper receipt, for kind 2 only,
 * then the slips. Where a check finds another printer in use, `seleziona` switches it before the
 * question is put. The printer name in `p` carries from the first check to the second and back to
 * the caller.
 */
#include "core/base/slip_confirm.h"

namespace klb {

namespace {
const char* kInCorso = "Stampante in corso... ";
const char* kSchedineSel = "Stampante Schedine Selezionata    ";
const char* kCedolinaSel = "Stampante Cedolina Selezionata    ";
}  // namespace

int confermaStampaSchedine(int tipo, StampantiConferma& p,
                           const std::function<int(const MessaggioConferma&)>& chiedi,
                           const std::function<std::string(const std::string&)>& seleziona,
                           int rispostaPrecedente) {
    if (tipo < 0 || tipo > 2) return rispostaPrecedente;
    int risposta = rispostaPrecedente;
    if (tipo == CedolinaCarta) {
        MessaggioConferma m;
        if (p.inUso == p.cedolina) {
            m.titolo = kInCorso + p.inUso;
            m.righe = {"Inserire foglio carta 5 Cn. più lungo di una schedina.",
                       "Premere 'Sì' per procedere con la Stampa.:",
                       "La stampa della cedolina su carta ", "viene effettuata orizzontalmente."};
        } else {
            m.caratterePiccolo = true;
            m.titolo = "Stampa Schedine...";
            m.righe[0] = "Inserire foglio carta 5 Cn. più lungo di una schedina.";
            m.righe[1] = "La stampa della cedolina su carta viene effettuata orizzontalmente.";
            m.righe[2] = kSchedineSel + p.inUso;
            // The row above has to take the old name first, as this overwrites it. The switch
            // precedes the answer, so a refusal leaves the new printer in use.
            p.inUso = seleziona(p.cedolina);
            m.righe[3] = kCedolinaSel + p.inUso;
        }
        risposta = chiedi(m);
        if (risposta != 1) return risposta;
    }
    MessaggioConferma m;
    // Kinds 0 and 1 keep the current printer without comparing. For kind 2 with slips on A and
    // receipts on B, the first check left B in use, so this one switches back to A.
    if (tipo < CedolinaCarta || p.inUso == p.schedine) {
        m.titolo = kInCorso + p.inUso;
        m.righe = {"Accettarsi che le schedine siano inserite",
                   "nella stampante nel verso che si è selezionato.", "(Orizzontale o Verticale).",
                   "Premere 'Sì' Per Procedere con la Stampa.:"};
    } else {
        m.caratterePiccolo = true;
        m.titolo = "Stampa Schedine...";
        m.righe[0] =
            "Accettarsi che le schedine siano inserite nella stampante nel verso che si è "
            "selezionato.";
        m.righe[1] = "(Orizzontale o Verticale). Premere 'Sì' Per Procedere con la Stampa.:";
        m.righe[2] = kSchedineSel + p.inUso;
        p.inUso = seleziona(p.schedine);
        m.righe[3] = kCedolinaSel + p.inUso;
    }
    return chiedi(m);
}

}  // namespace klb
