#include "gui/shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QStatusBar>

#include "core/base/column_store.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/shell/AvvisoDialog.h"
#include "gui/shell/Installers.h"
#include "gui/shell/MainCommands.h"

namespace klb::gui {

MainWindow::MainWindow(Sessione& sessione, QWidget* parent) : QMainWindow(parent), s_(sessione) {
    setObjectName("KLBEstralia");
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setBackground(QColor(0, 96, 128));
    setCentralWidget(mdi_);
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setMinimumWidth(i == 0 ? 260 : 160);
        statusBar()->addPermanentWidget(panels_[i], i == 0 ? 1 : 0);
    }
    costruisciMenu();
    costruisciBarra();
    installaComandi(*this);
    mostraStato(2, QString::fromStdString(testoCapacita(s_.MaxColonne)));
    aggiornaCapitolo();
    applicaSfondo();
    resize(1200, 800);
}

MainWindow::~MainWindow() = default;

void MainWindow::bloccaInterfaccia(bool on) {
    if (on == interfacciaBloccata()) return;
    if (on)
        blocco_ = std::make_unique<BloccoComandi>(*this);
    else
        blocco_.reset();
    if (QWidget* panel = findChild<QWidget*>("CondizioniInGioco")) panel->setEnabled(!on);
    emit bloccoInterfaccia(on);
}

QAction* MainWindow::registra(const QString& key, QAction* action) {
    action->setObjectName(key);
    action->setEnabled(false);
    actions_.insert(key, action);
    return action;
}

void MainWindow::collega(const QString& key, std::function<void()> handler) {
    QAction* a = actions_.value(key);
    if (!a) return;
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, [h = std::move(handler)] { h(); });
}

void MainWindow::aggiornaCapitolo() {
    const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
    setWindowTitle(QString::fromStdString(capitoloPrincipale(s_.sistema.NomeSistema)));
    emit capitoloCambiato(nome);
}

bool MainWindow::salvareIlFile() {
    if (s_.sistema.SistemaModificato != 1) {
        s_.sistema.SistemaModificato = 0;
        return false;
    }
    const QString nome = QString::fromStdString(s_.sistema.NomeSistema) + ".cna";
    int r = Avviso(this, 120, "Nome sistema = " + nome, {}, {}, "Salvare il sistema?  " + nome, {});
    if (r == 1) {
        if (salvaSistema && !salvaSistema()) return true;  // a failed save keeps the program open
        s_.sistema.SistemaModificato = 0;
        return false;
    }
    if (r == 2) {
        cancellaFileLavoro(s_.dati);
        s_.sistema.SistemaModificato = 0;
        return false;
    }
    return true;
}

void MainWindow::applicaSfondo() {
    const std::string& path = s_.impostazioni.Foto;
    QPixmap pm;
    if (!path.empty() && pm.load(QString::fromStdString(path)))
        mdi_->setBackground(QBrush(pm));  // a brush with a pixmap tiles from the corner
    else
        mdi_->setBackground(QColor(0, 96, 128));
}

void MainWindow::mostraStato(int panel, const QString& text) {
    if (panel >= 1 && panel <= 4) panels_[panel - 1]->setText(text);
}

void MainWindow::apriFinestra(QWidget* w) {
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (sub->widget() == w) {
            sub->showNormal();
            mdi_->setActiveSubWindow(sub);
            return;
        }
    }
    QMdiSubWindow* sub = mdi_->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose, w->testAttribute(Qt::WA_DeleteOnClose));
    w->show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (s_.CalcoloInCorso.load() == 1) {  // refused silently while a job runs
        event->ignore();
        return;
    }
    if (salvareIlFile()) {
        event->ignore();
        return;
    }
    chiusura_ = true;
    mdi_->closeAllSubWindows();
    chiusuraSessione(s_);
    event->accept();
}

}  // namespace klb::gui
