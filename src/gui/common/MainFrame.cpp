#include "gui/common/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include "core/base/column_store.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/MainCommands.h"
#include "gui/common/PlainFiles.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
// A child window that closes itself (its "Chiudi", "OK", "Esci") takes the
// frame that holds it along, as the frame's own close button does: no empty
// frame stays behind.
class ChiusuraCornice : public QObject {
public:
    explicit ChiusuraCornice(QMdiSubWindow* sub) : QObject(sub), sub_(sub) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Close || o != sub_->widget()) return false;
        // The window decides first: it may refuse, or keep its place...
        QPointer<QObject> finestra(o);
        o->removeEventFilter(this);
        QCoreApplication::sendEvent(o, e);
        if (!finestra) return true;
        o->installEventFilter(this);
        // ...then the frame closes. When the frame's own close brought the
        // window here, it is already closing and this does nothing.
        if (e->isAccepted()) sub_->close();
        return true;
    }

private:
    QMdiSubWindow* sub_;
};
}  // namespace

MainFrame::MainFrame(Sessione& sessione, QWidget* parent) : QMainWindow(parent), s_(sessione) {
    setObjectName("KLBEstralia");
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setBackground(QColor(0, 96, 128));
    setCentralWidget(mdi_);
    seguiArea(mdi_->viewport());
    tieniEntroLoSchermo(this);
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setMinimumWidth(i == 0 ? 260 : 160);
        statusBar()->addPermanentWidget(panels_[i], i == 0 ? 1 : 0);
    }
}

MainFrame::~MainFrame() = default;

void MainFrame::bloccaInterfaccia(bool on) {
    if (on == interfacciaBloccata()) return;
    if (on)
        blocco_ = std::make_unique<BloccoComandi>(*this);
    else
        blocco_.reset();
    if (QWidget* panel = findChild<QWidget*>("CondizioniInGioco")) panel->setEnabled(!on);
    emit bloccoInterfaccia(on);
}

QAction* MainFrame::registra(const QString& key, QAction* action) {
    action->setObjectName(key);
    action->setEnabled(false);
    actions_.insert(key, action);
    return action;
}

void MainFrame::collega(const QString& key, std::function<void()> handler) {
    QAction* a = actions_.value(key);
    if (!a) return;
    a->setEnabled(true);
    // Once the close is accepted the session has written its files: a
    // command that still reaches the hidden frame would open windows no one
    // sees, or change what is no longer saved.
    connect(a, &QAction::triggered, this, [this, h = std::move(handler)] {
        if (!chiusura_) h();
    });
}

void MainFrame::aggiornaCapitolo() {
    const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
    setWindowTitle(QString::fromStdString(capitoloPrincipale(s_.sistema.NomeSistema)));
    emit capitoloCambiato(nome);
}

bool MainFrame::salvareIlFile() {
    if (s_.sistema.SistemaModificato != 1) {
        s_.sistema.SistemaModificato = 0;
        return false;
    }
    const QString nome = QString::fromStdString(s_.sistema.NomeSistema) + ".cna";
    const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Nome sistema = " + nome, {},
                                    {}, "Salvare il sistema?  " + nome, {});
    if (r == Bottone::Si) {
        if (salvaSistema && !salvaSistema()) return true;  // a failed save keeps the program open
        s_.sistema.SistemaModificato = 0;
        return false;
    }
    if (r == Bottone::No) {
        cancellaFileLavoro(s_.dati);
        s_.sistema.SistemaModificato = 0;
        return false;
    }
    return true;
}

void MainFrame::applicaSfondo() {
    // A picture that cannot be read was named at the start or when chosen.
    const std::string& path = s_.impostazioni.Foto;
    const QImage img = path.empty() ? QImage() : loadImage(path);
    if (!img.isNull())
        mdi_->setBackground(QBrush(QPixmap::fromImage(img)));  // a pixmap tiles from the corner
    else
        mdi_->setBackground(QColor(0, 96, 128));
}

void MainFrame::mostraStato(int panel, const QString& text) {
    if (panel >= 1 && panel <= 4) panels_[panel - 1]->setText(text);
}

void MainFrame::apriFinestra(QWidget* w) {
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (sub->widget() == w) {
            sub->showNormal();
            mdi_->setActiveSubWindow(sub);
            return;
        }
    }
    QMdiSubWindow* sub = mdi_->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose, w->testAttribute(Qt::WA_DeleteOnClose));
    w->installEventFilter(new ChiusuraCornice(sub));
    w->show();
    // Once its opener has sized and placed it: inside the area, cut to it
    // where its parts allow, its content scrolling where they do not.
    QTimer::singleShot(0, sub, [p = QPointer<QWidget>(w)] {
        if (p && p->isVisible()) {
            entroLoSchermo(p);
            entroLArea(p);
        }
    });
}

void MainFrame::closeEvent(QCloseEvent* event) {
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
