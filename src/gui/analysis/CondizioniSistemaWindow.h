#pragma once
// "Condizioni sul sistema = <name>.cna": how the developed columns spread
// over the values of every condition, read from the tables the engines fill
// while counting is on. A right click on a table opens that condition.
#include <QWidget>
#include <array>

#include "gui/analysis/CondizioniSistemaWindowForm.h"

namespace klb::gui {

class MainFrame;

class CondizioniSistemaWindow : public QWidget {
    Q_OBJECT
public:
    explicit CondizioniSistemaWindow(MainFrame& w, QWidget* parent = nullptr);
    ~CondizioniSistemaWindow() override;

    // The open window of the main window, if any.
    static CondizioniSistemaWindow* di(MainFrame& w);

    // The view buttons ("StatvideoN").
    enum Vista {
        Picchetto = 0,
        Sequele = 1,
        Resti = 2,
        Somma = 3,
        Baricentro = 4,
        Distanze = 5,
        Casella = 6,
        PariDispari = 7,
        SequelePariDispari = 8,
        VorticeSequenze = 9,
        Esci = 10,
        DistanzaNumeri = 11,
    };
    void vista(int indice);          // `Statvideo_Click`, by Vista
    void sottoVista(int indice);     // `Commvid_Click` 1..15
    void cliccaDestro(int griglia);  // `MSFlex_MouseUp` with the right button
    void stampa();

    // Controls read by tests.
    QLabel* titolo() const { return ui_.label1; }
    QLabel* colonne() const { return ui_.label5; }
    QLabel* puntatore() const { return ui_.label2; }
    QCheckBox* conteggio() const { return ui_.check; }
    GridWidget* griglia(int i) const { return ui_.griglie[static_cast<std::size_t>(i)]; }
    BarChart* grafico() const { return ui_.grafico; }
    QScrollBar* scorri() const { return ui_.scrol; }
    QPushButton* bottoneSotto(int i) const { return ui_.commvid[static_cast<std::size_t>(i)]; }
    int codiceVista() const { return codiceVista_; }
    QString filePdf;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void grafico(int riga);
    void vistaConteggi(int codice);
    void vistaSomme();
    void bottoniSotto(const QStringList& l);
    void mostraPagina(QWidget* p);

    MainFrame& main_;
    CondizioniSistemaWindowForm ui_;
    int codiceVista_ = 1;
    int tipoVistaValori_ = 0;  // analisi::TipoVistaValori
    int sommaScelta_ = 0;
    int ultimaScelta_ = 1;
};

}  // namespace klb::gui
