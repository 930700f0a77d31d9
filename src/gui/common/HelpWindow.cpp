/*
 * Shows the program's help pages and decides which page belongs to the window the user is in. An
 * F1 pressed in a dialog is caught by an application-wide filter, which looks for the window in
 * use, finds its page through two tables and opens or reuses a help window on it. The help button
 * sends the same key, so both take one path. A help window belongs to the modal dialog on screen,
 * or to the main frame when there is none. Inside it, the list of titles and the page shown are
 * kept in step by two signal handlers.
 */
#include "gui/common/HelpWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "gui/common/DesktopPrograms.h"
#include "gui/common/MainFrame.h"
#include "gui/common/ShippedData.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {

// Read through the core's opener, as the pages are: a link to a FIFO among
// them would hold the window on Qt's own open.
QString titoloPagina(const QString& path) {
    // Only the first 4096 bytes are read, enough for a title near the top without loading the
    // whole page. The title has to open and close on one line, as the dot does not match a
    // newline. In the other cases, and when the file cannot be read, the file name without its
    // extension stands in: "quote.html" is listed as "quote".
    const auto testa = readFileBytes(path.toStdString(), 4096);
    if (!testa) return QFileInfo(path).completeBaseName();
    static const QRegularExpression re("<title>(.*)</title>",
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromUtf8(testa->data(), qsizetype(testa->size())));
    return m.hasMatch() ? m.captured(1).trimmed() : QFileInfo(path).completeBaseName();
}

// The pages and their pictures read through the core's opener, as every
// other file the program shows: Qt's own loader would wait on a FIFO in a
// page's place, holding the whole program.
class PagineHelp : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Called by Qt for the page itself and for each resource it names, such as a picture.
    // Addresses that are neither local nor relative, such as qrc ones, go to Qt's own loader. A
    // relative name is resolved against the first search path, which HelpWindow sets to the help
    // folder.
    QVariant loadResource(int tipo, const QUrl& nome) override {
        if (!nome.isLocalFile() && !nome.isRelative())
            return QTextBrowser::loadResource(tipo, nome);
        const QString path = nome.isLocalFile()
                                 ? nome.toLocalFile()
                                 : QDir(searchPaths().value(0)).filePath(nome.path());
        const auto bytes = readFileBytes(path.toStdString());
        if (!bytes) {
            // A page that cannot be read is replaced by a small page giving the reason, escaped so
            // that a path with "<" or "&" shows as written. A picture that cannot be read yields
            // an empty value and the rest of the page still shows.
            if (tipo != QTextDocument::HtmlResource) return {};
            return QString("<h3>Pagina non letta</h3><p>" +
                           QString::fromStdString(readFailure(path.toStdString())).toHtmlEscaped() +
                           "</p>");
        }
        const QByteArray b(bytes->data(), qsizetype(bytes->size()));
        // Pages are decoded as UTF-8 here, whatever charset they declare. Other resources are
        // passed on as raw bytes for the document to interpret.
        if (tipo == QTextDocument::HtmlResource) return QString::fromUtf8(b);
        return b;
    }
};

// The page of each window, by its class; a class not listed takes the
// page of its nearest listed base.
struct PaginaFinestra {
    // A class name with its namespaces in kPagine, but a window's object name in kPagineNome.
    const char* classe;
    const char* pagina;
};
// The names are compared as text with what the meta-object reports, so renaming a class means
// changing its line too: the compiler does not notice a mismatch, and the window would fall back
// to another page. The order of the lines does not matter as long as a class appears once.
constexpr PaginaFinestra kPagine[] = {
    {"klb::gui::MainWindow", "menu.html"},
    {"klb::gui::PronosticoWindow", "pronostico.html"},
    {"klb::gui::CruciverbaWindow", "cruciverba.html"},
    {"klb::gui::SviluppoCruciverbaDialog", "cruciverba.html"},
    {"klb::gui::ApriSchemaDialog", "cruciverba.html"},
    {"klb::gui::CruciverbaSpoglioWindow", "spogliocruciverba.html"},
    {"klb::gui::CedolinaCruciverbaWindow", "cedolinacruciverba.html"},
    {"klb::gui::SviluppoColonneWindow", "sviluppo.html"},
    {"klb::gui::ImpostaSistemaDialog", "opzioni.html"},
    {"klb::gui::ConditionsPanel", "condizioniingioco.html"},
    {"klb::gui::ColonneFiltroWindow", "colonnefiltro.html"},
    {"klb::gui::ColAndOrWindow", "quadri.html"},
    {"klb::gui::ImpostaLivelliDialog", "livelli.html"},
    {"klb::gui::PicchettoWindow", "picchetto.html"},
    {"klb::gui::FrequenzaDialog", "frequenzanumeri.html"},
    {"klb::gui::GestioneColFiltroDialog", "matricifiltro.html"},
    {"klb::gui::IntervalloDialog", "intervallo.html"},
    {"klb::gui::PresenzeDialog", "presenze.html"},
    {"klb::gui::SorgenteImportDialog", "sorgenteimport.html"},
    {"klb::gui::UgualiDialog", "ugualipunti.html"},
    {"klb::gui::ChooserDialog", "sistemi.html"},
    {"klb::gui::ScegliRidottoDialog", "sceglisistemaridotto.html"},
    {"klb::gui::ScegliColonnareDialog", "sceglicolonnare.html"},
    {"klb::gui::GestioneCondizDialog", "schedeprofilo.html"},
    {"klb::gui::ColumnCancelWindow", "aperturasistema.html"},
    {"klb::gui::NameDialog", "nome.html"},
    {"klb::gui::QuoteDialog", "quote.html"},
    {"klb::gui::RidottiImmediatiWindow", "ridottiimmediati.html"},
    {"klb::gui::SchedineDaBancoWindow", "schedinedabanco.html"},
    {"klb::gui::RidottiAutomaticiWindow", "ridottiautomatici.html"},
    {"klb::gui::ImportaDaTestoDialog", "importa.html"},
    {"klb::gui::TrasferimentoDialog", "trasferimento.html"},
    {"klb::gui::ConfrontaColonneDialog", "confrontacolonne.html"},
    {"klb::gui::UnisciColonneDialog", "uniscisistemi.html"},
    {"klb::gui::AggiornamentoArchivioWindow", "archivio.html"},
    {"klb::gui::ArchiveFullView", "archiviocompleto.html"},
    {"klb::gui::RicercaWindow", "ricerca.html"},
    {"klb::gui::ArchivioPersonaleWindow", "archiviopersonale.html"},
    {"klb::gui::DownloadDialog", "scarico.html"},
    {"klb::gui::ControllaAggiornamentoDialog", "versione.html"},
    {"klb::gui::AboutDialog", "informazioni.html"},
    {"klb::gui::AnteprimaWindow", "anteprima.html"},
    {"klb::gui::DistribuzioneVinciteWindow", "distribuzionevincite.html"},
    {"klb::gui::SelPagineDialog", "selezionepagine.html"},
    {"klb::gui::PrinterPreviewWindow", "anteprimatabulato.html"},
    {"klb::gui::SpoglioWindow", "spoglio.html"},
    {"klb::gui::GraficoVinciteWindow", "graficovincite.html"},
    {"klb::gui::ColonneSulVideoWindow", "colonnesulvideo.html"},
    {"klb::gui::ConfrontoArchivioWindow", "confrontoarchivio.html"},
    {"klb::gui::DistribuzioneSegniWindow", "distribuzionesegni.html"},
    {"klb::gui::CondizioniSistemaWindow", "condizionisistema.html"},
    {"klb::gui::RendimentoWindow", "rendimento.html"},
    {"klb::gui::NatiStanchiWindow", "natistanchi.html"},
    {"klb::gui::ProfiloWindow", "profilo.html"},
    {"klb::gui::DebugColonnaWindow", "debugcolonna.html"},
    {"klb::gui::DebugColonnaDialog", "debugcondizioni.html"},
    {"klb::gui::StampaSchedineWindow", "schedine.html"},
    {"klb::gui::TaraturaSchedineWindow", "taraturaschedine.html"},
    {"klb::gui::TaraturaUniversaleWindow", "taraturauniversale.html"},
    {"klb::gui::ApriTaraturaDialog", "gestionetarature.html"},
    {"klb::gui::CedolinaCartaWindow", "cedolina.html"},
    {"klb::gui::StampaTabulatoWindow", "tabulato.html"},
    {"klb::gui::SuperStarDialog", "superstar.html"},
    {"klb::gui::RidottiWindow", "ridotti.html"},
    {"klb::gui::GestRidottiPDialog", "ridottipersonali.html"},
    {"klb::gui::FrequenzaNumeriWindow", "frequenza90.html"},
    {"klb::gui::NumeriSpiaWindow", "numerispia.html"},
    {"klb::gui::SuperStarJollyWindow", "superstarjolly.html"},
    {"klb::gui::RitardiWindow", "ritardiposizione.html"},
    {"klb::gui::CicliWindow", "frequenzacicli.html"},
    {"klb::gui::AnalisiCombinazioniWindow", "analisicombinazioni.html"},
    {"klb::gui::AnalisiCombinazioni2Window", "analisicombinazioni2.html"},
    {"klb::gui::EsportaPronosticoDialog", "esportapronostico.html"},
    {"klb::gui::PronosticoStatisticoDialog", "pronosticostatistico.html"},
    {"klb::gui::CadenzeWindow", "cadenze.html"},
    {"klb::gui::AmbiWindow", "tuttigliambi.html"},
    {"klb::gui::TerniWindow", "tuttiiterni.html"},
    {"klb::gui::RitardatariWindow", "ritardatari.html"},
    {"klb::gui::PartecipantiWindow", "partecipanti.html"},
    {"klb::gui::PiramideWindow", "ridottipiramide.html"},
    {"klb::gui::PiramideApriDialog", "apripiramide.html"},
    {"klb::gui::MontepremiWindow", "montepremi.html"},
};

// Windows that share a class (the condition windows: one frame, a family's
// editor) or have none of their own: each has its page by its window name.
constexpr PaginaFinestra kPagineNome[] = {
    {"DialogoStampante", "file.html"},
    {"CondizioneDue", "somma.html"},
    {"Condizioni3", "casella.html"},
    {"CondizioniTre", "distanza.html"},
    {"CondBaricentro", "baricentro.html"},
    {"CondizTre", "paridispari.html"},
    {"SequeleDue", "sequelepari.html"},
    {"CondizCifre", "presenzecifre.html"},
    {"CondizCifree", "numerocifre.html"},
    {"CondizCifrePerCasella", "unitadecine.html"},
    {"ConDecPiuUniDiff", "decineunitadiff.html"},
    {"CondizUguVerticale", "colonnevincenti.html"},
    {"CondDecUnita", "sommadecineunita.html"},
    {"DiffTraSomme", "differenzasomme.html"},
    {"Condizioni4", "distanzanumeri.html"},
    {"Links", "link.html"},
    {"CopiaArchivio", "copiaarchivio.html"},
    {"LinksPunti", "puntitracondizioni.html"},
    {"Sequele1", "condizioniuno.html"},
    {"CondResti", "resto.html"},
    {"ConBuconero", "parita.html"},
    {"CondizSequenze", "sequenze.html"},
    {"CondizSola", "gemelli.html"},
    {"CondizAmbata", "ritardoambate.html"},
    {"CondizAmbo", "ritardoambi.html"},
    {"CondRitardiVari", "ritardivari.html"},
    {"PicchettoSomma", "picchettosomma.html"},
    {"ColonneFiltro", "colonnefiltro.html"},
    {"ColAndOr", "quadri.html"},
};

// Gives the page of this one widget, or null when no table knows it; climbing to the parents is
// left to paginaHelp. The object name is tried first, so a dialog listed there gets its own page
// even if its class has one too.
const char* paginaDi(const QWidget* w) {
    // Window names only: the controls inside reuse names such as "Label1".
    if (w->isWindow() && qobject_cast<const QDialog*>(w))
        for (const PaginaFinestra& p : kPagineNome)
            if (w->objectName() == QLatin1String(p.classe)) return p.pagina;
    // The class chain is the outer loop, so the nearest listed class wins wherever its line stands
    // in the table. A class derived from ChooserDialog without a line of its own gets
    // "sistemi.html". A class that lacks Q_OBJECT reports its base's name and is found under that.
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
        for (const PaginaFinestra& p : kPagine)
            if (qstrcmp(m->className(), p.classe) == 0) return p.pagina;
    return nullptr;
}

// F1 in a dialog: the main window's shortcut is not active there.
class TastoHelp : public QObject {
public:
    // The frame is the parent, so the filter is deleted with it and does not outlive the reference
    // it holds.
    explicit TastoHelp(MainFrame& w) : QObject(&w), w_(w) {}

protected:
    // Sees every event of the application, so it turns away quickly whatever is not an F1 press.
    // The type is tested first because the cast to a key event is valid only after that.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
            return QObject::eventFilter(o, e);
        // Qt delivers a key first to the native window object and then to the widget. Only the
        // second is acted on, and the cast below needs a widget.
        if (!o->isWidgetType()) return QObject::eventFilter(o, e);
        // A modal dialog, or a window of its own beside the main window: the
        // main window's shortcut is not active there.
        QWidget* finestra = static_cast<QWidget*>(o)->window();
        QWidget* modale = QApplication::activeModalWidget();
        // Three cases are let through: F1 in the help window itself; with a modal dialog open, F1
        // in any window but that dialog; with none open, F1 in the main window, where its own
        // shortcut answers.
        if (qobject_cast<HelpWindow*>(finestra) || (modale ? finestra != modale : finestra == &w_))
            return QObject::eventFilter(o, e);
        apriHelpFinestra(w_);
        // The key stops here. Passed on, it would climb from the control to its parents and come
        // through this filter again at each step.
        return true;
    }

private:
    MainFrame& w_;
};

}  // namespace

// Starts at the widget and climbs until something has a page, so any control inside a window leads
// to that window's page: a button in QuoteDialog gives "quote.html". The climb does not stop at
// the window's edge, so a dialog found in neither table takes the page of the window that owns it.
// A null widget, or a chain without a match, gives the contents page.
QString paginaHelp(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (const char* p = paginaDi(w)) return QString::fromLatin1(p);
    return QStringLiteral("index.html");
}

// The order of the steps counts: the search path is set before a page can be loaded, and the list
// is filled before its signal is connected, so that filling it opens nothing.
HelpWindow::HelpWindow(const QString& cartella, QWidget* parent)
    : QWidget(parent, Qt::Window), dir_(cartella) {
    setObjectName("HelpWindow");
    // Qt adds the program's name after the title: named here, it would read twice.
    setWindowTitle("Help");
    pages_ = new QListWidget(this);
    browser_ = new PagineHelp(this);
    // The links between the pages stay in this window; any other goes to
    // the browser through the one check of a web address (`apriNelBrowser`),
    // never straight to the desktop.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A relative link is resolved by setSource against the page now shown.
        if (url.isRelative() || url.isLocalFile() || url.scheme() == QLatin1String("qrc"))
            browser_->setSource(url);
        else
            apriNelBrowser(this, url.toString());
    });
    browser_->setSearchPaths({dir_});
    QDir d(dir_);
    // The contents page first, then every other page by its title.
    QList<std::pair<QString, QString>> voci;  // title, file
    // The contents page is kept out of the sort and put in front afterwards, so its title does not
    // affect its place. If the folder has none, the list simply starts with the first title.
    bool conIndice = false;
    for (const QString& f : d.entryList({"*.html"}, QDir::Files, QDir::Name)) {
        if (f == "index.html")
            conIndice = true;
        else
            voci.append({titoloPagina(d.filePath(f)), f});
    }
    std::sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    if (conIndice) voci.prepend({titoloPagina(d.filePath("index.html")), "index.html"});
    for (const auto& [titolo, f] : voci) {
        auto* item = new QListWidgetItem(titolo, pages_);
        // The file name travels with the item, since titles may repeat or differ from it. Both
        // handlers below find the page by this value.
        item->setData(Qt::UserRole, f);
    }
    // From the list to the page. The item is null when the list has no current one, and the page
    // shown then stays.
    connect(pages_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* it) {
        if (it)
            browser_->setSource(
                QUrl::fromLocalFile(QDir(dir_).filePath(it->data(Qt::UserRole).toString())));
    });
    // From the page to the list: a page reached by a link or through mostraPagina gets its title
    // marked. A page that is not in the list leaves the mark where it was.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        const QString f = QFileInfo(url.toLocalFile()).fileName();
        for (int i = 0; i < pages_->count(); ++i)
            if (pages_->item(i)->data(Qt::UserRole).toString() == f) {
                // Without the block, marking the row would fire the handler above, which builds
                // its address from the bare file name. Following "quote.html#x" would then load
                // the page again without the "#x" and lose the place in it.
                const QSignalBlocker block(pages_);
                pages_->setCurrentRow(i);
            }
    });
    auto* split = new QSplitter(this);
    split->addWidget(pages_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 3);
    // The index shows every title whole, however long.
    const int indice = pages_->sizeHintForColumn(0) + 2 * pages_->frameWidth() +
                       pages_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    pages_->setMinimumWidth(indice);
    split->setSizes({indice, 620});
    chiudi_ = new QPushButton("Chiudi", this);
    chiudi_->setObjectName("ChiudiHelp");
    connect(chiudi_, &QPushButton::clicked, this, &QWidget::close);
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    riga->addWidget(chiudi_);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 6, 6);
    lay->addWidget(split, 1);
    lay->addLayout(riga);
    resize(indice + 640, 560);
}

// This is a plain widget and not a QDialog, so it has no closing on Escape of its own.
void HelpWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Opens a page by its file name within the help folder. When the file is missing, a text naming
// both the page and the folder searched takes its place and the result is false; the window can be
// shown either way.
bool HelpWindow::mostraPagina(const QString& pagina) {
    const QString path = QDir(dir_).filePath(pagina);
    if (!QFileInfo::exists(path)) {
        browser_->setHtml("<h3>Pagina non trovata</h3><p>" + pagina.toHtmlEscaped() +
                          "</p><p>Cartella dell'help: " + dir_.toHtmlEscaped() + "</p>");
        return false;
    }
    browser_->setSource(QUrl::fromLocalFile(path));
    return true;
}

QString HelpWindow::cartellaHelp(const DataRoot& root) {
    // The shipped pages first: copies in a data folder, made by earlier
    // versions at start-up, are never refreshed when the program is updated.
    const QStringList candidates = {
        QString::fromStdString((shippedDataFolder() / "help").string()),
        QString::fromStdString(root.resolve("help").string()),
    };
    // A folder counts only if it holds the contents page, so an empty or partial one is passed
    // over.
    for (const QString& c : candidates)
        if (QFileInfo::exists(c + "/index.html")) return c;
    // Neither folder has the pages. The data folder is returned all the same, so that mostraPagina
    // can name it in its message.
    return candidates.at(1);
}

// Shows `pagina` in the help window of the dialog or frame in use, creating it the first time. The
// window belongs to its parent, and one opened over a dialog is deleted when closed, so the
// returned pointer should not be kept.
HelpWindow* apriHelp(MainFrame& w, const QString& pagina) {
    // A modal dialog blocks the other windows but not its own children. Help opened while one is
    // up has to be its child, or it could be neither read through nor closed.
    QWidget* sopra = QApplication::activeModalWidget();
    if (qobject_cast<HelpWindow*>(sopra)) sopra = nullptr;
    if (!sopra) sopra = &w;
    // Direct children only, so the frame does not pick up a help window that belongs to a dialog
    // further down.
    auto* h = sopra->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!h) {
        h = new HelpWindow(HelpWindow::cartellaHelp(w.sessione().dati), sopra);
        // The frame's help window is only hidden when closed and found again next time, with its
        // size and position. A dialog's copy would otherwise pile up until the dialog is
        // destroyed.
        if (sopra != &w) h->setAttribute(Qt::WA_DeleteOnClose);
        // Over the window it helps with, not at the screen's corner: Qt
        // places only a dialog over its window. Later openings find it
        // where it was left.
        centraSopra(h, sopra);
    }
    // Done at each call, so a window already open changes to the page of the place F1 was pressed
    // in.
    h->mostraPagina(pagina);
    h->show();
    h->raise();
    h->activateWindow();
    return h;
}

// Finds the widget whose page is wanted, in order: the modal dialog, the control in focus, the
// active child window.
HelpWindow* apriHelpFinestra(MainFrame& w) {
    const QWidget* finestra = QApplication::activeModalWidget();
    if (!finestra) {
        // The control in focus finds its window's page; in the main window
        // outside any child window (the menus, the toolbar), the active child's.
        finestra = QApplication::focusWidget();
        // The focus decides if it lies in another top-level window, or inside the frame under
        // something with a page of its own. A control in a child window qualifies, as its page
        // differs from the frame's. A toolbar button climbs to the frame's own page, so the active
        // child is asked; if there is none, the page found from the focus stands.
        const bool proprio = finestra && finestra != &w &&
                             (finestra->window() != &w || paginaHelp(finestra) != paginaHelp(&w));
        if (!proprio)
            if (QMdiSubWindow* sub = w.mdi()->activeSubWindow()) finestra = sub->widget();
    }
    return apriHelp(w, paginaHelp(finestra));
}

// One call serves every window of the application, including those created later.
void installaTastoHelp(MainFrame& w) { qApp->installEventFilter(new TastoHelp(w)); }

// sendEvent delivers at once, so the event can live on the stack. It passes through the
// application's filters like a typed key, which is how TastoHelp gets to see it.
void chiediHelp(QWidget* destinatario) {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(destinatario, &f1);
}

// `finestra` is the window the help is asked for, `genitore` the widget the button sits in; a null
// `genitore` puts it straight in the window.
QToolButton* bottoneHelp(QWidget* finestra, QWidget* genitore) {
    auto* b = new QToolButton(genitore ? genitore : finestra);
    b->setObjectName("ImageHelp");
    b->setIcon(finestra->style()->standardIcon(QStyle::SP_DialogHelpButton));
    b->setToolTip(" Help ");
    b->setAutoRaise(true);
    // Giving the window as context ends the connection when it is destroyed, so the captured
    // pointer is not used after that, even if the button lives in another widget.
    QObject::connect(b, &QToolButton::clicked, finestra, [finestra] { chiediHelp(finestra); });
    return b;
}

}  // namespace klb::gui
