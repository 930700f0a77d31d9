#pragma once
// "Condizioni sul sistema = <name>.cna": how the developed columns spread
// over the values of every condition, read from the tables the engines fill
// while counting is on. A right click on a table opens that condition.
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QToolButton;

namespace klb::gui {

class GraficoBarre;
class GridWidget;
class MainFrame;

class CondizioniSistemaWindow : public QWidget {
    Q_OBJECT
public:
    explicit CondizioniSistemaWindow(MainFrame& w, QWidget* parent = nullptr);
    ~CondizioniSistemaWindow() override;

    // The open window of the main window, if any.
    static CondizioniSistemaWindow* di(MainFrame& w);

    void vista(int indice);     // `Statvideo_Click` 0..11
    void sottoVista(int indice);  // `Commvid_Click` 1..15
    void cliccaDestro(int griglia);  // `MSFlex_MouseUp` with the right button
    void stampa();

    // Controls read by tests.
    QLabel* titolo() const { return label1_; }
    QLabel* colonne() const { return label5_; }
    QLabel* puntatore() const { return label2_; }
    QCheckBox* conteggio() const { return check_; }
    GridWidget* griglia(int i) const { return griglie_[static_cast<std::size_t>(i)]; }
    GraficoBarre* grafico() const { return grafico_; }
    QScrollBar* scorri() const { return scrol_; }
    QPushButton* bottoneSotto(int i) const { return commvid_[static_cast<std::size_t>(i)]; }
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
    QLabel* label1_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label6_ = nullptr;
    QCheckBox* check_ = nullptr;
    QToolButton* stampa_ = nullptr;
    QStackedWidget* pagine_ = nullptr;
    QWidget* pagGrafico_ = nullptr;
    QWidget* pagConteggi_ = nullptr;
    QWidget* pagResti_ = nullptr;
    QWidget* pagSomme_ = nullptr;
    GraficoBarre* grafico_ = nullptr;
    QScrollBar* scrol_ = nullptr;
    std::array<GridWidget*, 36> griglie_{};
    std::array<QPushButton*, 16> commvid_{};
    std::array<QPushButton*, 12> statvideo_{};
    int codiceVista_ = 1;
    int tipoVistaValori_ = 0;
    int sommaScelta_ = 0;
    int ultimaScelta_ = 1;
};

}  // namespace klb::gui
