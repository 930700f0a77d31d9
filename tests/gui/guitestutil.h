#pragma once
// Helpers for the Qt tests: a session on a temporary data root, an answer
// to the next message box, an action on the next modal window, the pages of a
// printed PDF.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/delay_scans.h"
#include "core/base/print_layout.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/testutil.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/DesktopPrograms.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/ShippedData.h"
#include "gui/common/SystemPrinterSeam.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/guitestmain.h"

namespace klb::test {

// The environment variables `nomi` as a test found them (set, even to
// nothing, or not): ripristina() gives them back, for the test functions
// after the one that changed them.
class VariabiliAmbiente {
public:
    explicit VariabiliAmbiente(std::initializer_list<const char*> nomi) {
        for (const char* nome : nomi)
            valori_.push_back({nome, qEnvironmentVariableIsSet(nome), qgetenv(nome)});
    }
    void ripristina() const {
        for (const Valore& v : valori_)
            if (v.impostata)
                qputenv(v.nome, v.valore);
            else
                qunsetenv(v.nome);
    }

private:
    struct Valore {
        const char* nome;
        bool impostata;
        QByteArray valore;
    };
    std::vector<Valore> valori_;
};

// F5 on the frame: develops the current system and waits for the end of the
// run; false when no run started or it did not end in time.
inline bool sviluppaColonne(gui::MainFrame& w, int ms = 20000) {
    w.azione(gui::cmd::ElaborazioneSviluppaColonne)->trigger();
    QWidget* d = w.findChild<QWidget*>("SviluppoColonneWindow");
    if (!d) return false;
    QSignalSpy fine(d, SIGNAL(finito(bool)));
    return fine.wait(ms);
}

// Waits for a run a command started in the background to end: until then
// every command is locked, and one read as disabled would go untried.
inline bool corsaFinita(gui::MainFrame& w, int ms = 60000) {
    return QTest::qWaitFor(
        [&] { return !w.interfacciaBloccata() && w.sessione().CalcoloInCorso == 0; }, ms);
}

// What moves of a grid's fixed rows and columns when its data scrolls to
// the middle and to the end. The rows' band is drawn as at the start of the
// data as the grid is now (as its window opened it) and once scrolled down,
// the columns' band once scrolled across, the corner once scrolled both
// ways; all of them whole in the view, and a point on a fixed cell finds
// that cell. Empty when they stay in place; `g` is shown and left scrolled.
inline QStringList fissiSpostati(gui::GridWidget& g) {
    QStringList out;
    QScrollBar* v = g.verticalScrollBar();
    QScrollBar* h = g.horizontalScrollBar();
    auto scorri = [&](int vv, int hh) {
        v->setValue(vv);
        h->setValue(hh);
        QCoreApplication::processEvents();
        return g.viewport()->grab().toImage();
    };
    // As the window left it: the headings already where they belong.
    const bool diLato = h->value() != 0;
    const QImage aperta = g.viewport()->grab().toImage();
    const QImage prima = scorri(0, 0);
    int alto = 0, largo = 0;
    for (int r = 0; r < g.fixedRows(); ++r) alto += g.rowHeight(r);
    for (int c = 0; c < g.fixedCols(); ++c) largo += g.columnWidth(c);
    const QRect vista = g.viewport()->rect();
    const QRect righe(0, 0, vista.width(), alto), colonne(0, 0, largo, vista.height());
    const QRect angolo(0, 0, largo, alto);
    if (!vista.contains(QRect(0, 0, std::max(largo, 1), std::max(alto, 1))))
        out << QString("fixed cells %1x%2 past the view %3x%4")
                   .arg(largo)
                   .arg(alto)
                   .arg(vista.width())
                   .arg(vista.height());
    if (alto && v->maximum() == 0) out << "the rows do not scroll";
    if (alto && !diLato && aperta.copy(righe) != prima.copy(righe))
        out << "fixed rows not in place as the grid opened";
    // Every fixed cell found where it is drawn.
    auto trovati = [&](const QString& dove) {
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.columnCount(); ++c) {
                if (r >= g.fixedRows() && c >= g.fixedCols()) continue;
                const QRect q = g.visualRect(g.model()->index(r, c));
                // A cell of a fixed column that scrolled under the fixed
                // rows (or the other way round) is covered by them.
                if (!vista.contains(q.center()) || (r >= g.fixedRows() && q.center().y() < alto) ||
                    (c >= g.fixedCols() && q.center().x() < largo))
                    continue;
                if (g.cellAt(q.center()) != qMakePair(r, c))
                    out << QString("cell %1,%2 not found %3").arg(r).arg(c).arg(dove);
            }
    };
    for (int passo : {2, 1}) {
        const QString dove = passo == 2 ? "in the middle" : "at the end";
        if (alto && scorri(v->maximum() / passo, 0).copy(righe) != prima.copy(righe))
            out << "fixed rows moved down " + dove;
        if (largo && scorri(0, h->maximum() / passo).copy(colonne) != prima.copy(colonne))
            out << "fixed columns moved across " + dove;
        const QImage entrambi = scorri(v->maximum() / passo, h->maximum() / passo);
        if (largo && alto && entrambi.copy(angolo) != prima.copy(angolo))
            out << "fixed corner moved " + dove;
        trovati(dove);
    }
    return out;
}

// With KLB_SCREENSHOTS set to a folder, the widget is saved there as a
// picture (to look at a window as the tests leave it).
inline void salvaSchermata(QWidget& w, const char* nome) {
    const QByteArray dir = qgetenv("KLB_SCREENSHOTS");
    if (!dir.isEmpty()) w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(nome));
}

// With KLB_SCREENSHOTS set, a printed PDF is kept there to be looked at.
inline void tieniPdf(const QString& pdf) {
    const QByteArray d = qgetenv("KLB_SCREENSHOTS");
    if (d.isEmpty()) return;
    const QString dest = QDir(QString::fromLocal8Bit(d)).filePath(QFileInfo(pdf).fileName());
    QFile::remove(dest);
    QFile::copy(pdf, dest);
}

// Where the visible buttons of window `f` stand, by name and caption, and
// the window's own size (under ""), laid out as they are now: what a run
// that shows and hides its panels must leave as it found it.
inline QMap<QString, QRect> postoBottoni(QWidget& f) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QMap<QString, QRect> out;
    out[QString()] = QRect(QPoint(), f.size());
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->isVisibleTo(&f))
            out[b->objectName() + " " + b->text()] = QRect(b->mapTo(&f, QPoint()), b->size());
    return out;
}

// Whether window `f` lies inside its screen's available area: it never
// opens or grows past it.
// Window `f`'s frame as the window system has it: Qt's widget may go on
// reading the frame it knew at its last move long after the window manager
// framed it, its native window knows it at once.
inline QRect corniceDi(const QWidget& f) {
    if (f.isWindow() && f.windowHandle() && f.windowHandle()->handle())
        return f.geometry().marginsAdded(f.windowHandle()->frameMargins());
    return f.frameGeometry();
}

inline bool entroLoSchermo(const QWidget& f) {
    const QScreen* sc = f.screen();
    return sc && sc->availableGeometry().contains(corniceDi(f));
}

// A dialog narrower than its title takes in a window manager's title bar
// (`larghezzaPerTitolo`), where the screen has room ("" whole).
inline QString titoloTagliato(const QWidget* f) {
    if (!f->isWindow() || f->windowType() != Qt::Dialog || f->windowTitle().isEmpty()) return {};
    const int serve = gui::larghezzaPerTitolo(f);
    const int spazio =
        f->screen()->availableGeometry().width() - (f->frameGeometry().width() - f->width());
    if (f->width() >= std::min(serve, spazio)) return {};
    return QString("title \"%1\" cut: %2 px of %3")
        .arg(f->windowTitle())
        .arg(f->width())
        .arg(serve);
}

struct GuiSession {
    QTemporaryDir dir;
    std::unique_ptr<Sessione> s;
    // `prima`, when given, fills the data folder before the session starts.
    explicit GuiSession(const std::function<void(const DataRoot&)>& prima = {}) {
        // The help pages as they are in the checkout.
        gui::setShippedDataFolder(std::filesystem::path(KLB_SOURCE_DATA_DIR) / "defaults");
        DataRoot root(dir.path().toStdString());
        root.ensureLayout({});
        if (prima) prima(root);
        s = std::make_unique<Sessione>(root);
        avvioSessione(*s, 60000000.0, {});
    }
};

// The data folder as a first start leaves it: the shipped defaults copied in
// and the slip layout read, as the main window does.
inline void cartellaNuova(Sessione& s) {
    s.dati.ensureLayout(std::filesystem::path(KLB_SOURCE_DATA_DIR) / "defaults");
    leggiLayoutStampa(s.dati, s.impostazioni.NomeTaratura, s.layoutStampa);
}

// The bytes of the data file `rel` (empty when it cannot be read).
inline std::string contenuto(const Sessione& s, const std::string& rel) {
    QFile f(QString::fromStdString(s.dati.resolve(rel).string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The draws `v` as the working selection, read whole, as a scan leaves it.
inline void selezione(Sessione& s, std::vector<Estrazione> v) {
    LetturaEstrazioni l;
    l.aperto = true;
    l.estrazioni = std::move(v);
    contaEstrazioni(std::move(l), s.archivio);
    s.archivio.erroreSelezione.clear();
    s.archivio.esitoSelezione = EsitoSelezione::Letta;
}

// The fixture tests/fixtures/archive/<nome> as the working selection, read
// by the scans as a start-up reads it.
inline void selezioneDaFixture(Sessione& s, const std::string& nome) {
    std::filesystem::copy_file(std::filesystem::path(KLB_FIXTURES_DIR) / "archive" / nome,
                               s.dati.resolve(kFileSelezione),
                               std::filesystem::copy_options::overwrite_existing);
    eseguiScansioniArchivio(s.dati, s.archivio);
}

// Where a per-year table disagrees with the statistics beside it (empty when
// it does not): for the values of rows 1..`valori` of `st` ("Usciti" in
// column 2), the year rows of `anni` (one column per value from column 1,
// "Media" last) add up to "Usciti" but for the `vuote` empty draws (counted,
// dated in no year), and "Media" is "Usciti" over the year rows, cut as the
// window cuts it.
inline QString anniDiscordanti(gui::GridWidget* st, gui::GridWidget* anni, int valori, int vuote) {
    const int righe = anni->rowCount() - 1;
    if (righe < 2 || anni->text(righe, 0) != "Media") return "no year rows and \"Media\"";
    int fuoriAnno = 0;
    for (int v = 0; v < valori; ++v) {
        const int usciti = st->text(v + 1, 2).trimmed().toInt();
        int somma = 0;
        for (int r = 1; r < righe; ++r) somma += anni->text(r, v + 1).toInt();
        fuoriAnno += usciti - somma;
        const QString media = anni->text(righe, v + 1).trimmed();
        const QString attesa =
            QString::number(static_cast<double>(usciti) / (righe - 1), 'f', 2).replace('.', ',');
        if (somma > usciti || media.size() < 4 || !attesa.startsWith(media))
            return QString("value %1: Usciti %2, years %3, Media %4")
                .arg(v)
                .arg(usciti)
                .arg(somma)
                .arg(media);
    }
    if (fuoriAnno != vuote)
        return QString("%1 draws outside the years, not the %2 empty ones")
            .arg(fuoriAnno)
            .arg(vuote);
    return {};
}

// The number of cell (r, c) of the tests' crossword grids: distinct over 6 x 7.
inline int numeroCella(int r, int c) { return (7 * r + 3 * c) % 90 + 1; }

// The numbers in play in the forecast (fixed ones left out), ascending.
inline std::vector<int> inGioco(const Sessione& s) {
    std::vector<int> v;
    for (int n = 1; n <= 90; ++n)
        if (s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] == 1) v.push_back(n);
    return v;
}

// Answers the next message box with its button `b` (1 "Sì", 2 "No"/OK, 3);
// `testo` collects its lines, `titolo` takes its title. Polls until the box
// is up: the code under test may process events before it shows the box.
inline void rispondiAvviso(int b, QString* testo = nullptr, QString* titolo = nullptr) {
    auto* t = new QTimer;
    auto tentativi = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, b, testo, titolo, tentativi] {
        auto* d = qobject_cast<gui::AvvisoDialog*>(QApplication::activeModalWidget());
        if (!d) {
            if (++*tentativi > 200) t->deleteLater();
            return;
        }
        t->stop();
        t->deleteLater();
        if (testo) {
            for (auto* l : d->findChildren<QLabel*>()) *testo += l->text() + "|";
        }
        if (titolo) *titolo = d->windowTitle();
        if (d->bottone(b)->isVisible())
            d->bottone(b)->click();
        else
            d->close();
    });
    t->start(10);
}

// While alive, answers every program message box with its first button,
// noting its title and its lines.
struct Conferme {
    QTimer timer;
    QStringList titoli;
    QString testi;  // the lines of every box answered, each followed by "|"
    Conferme() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* a = qobject_cast<gui::AvvisoDialog*>(QApplication::activeModalWidget())) {
                titoli << a->windowTitle();
                for (auto* l : a->findChildren<QLabel*>()) testi += l->text() + "|";
                a->bottone(1)->click();
            }
        });
        timer.start(20);
    }
};

// While alive, the programs of the desktop are stand-ins: none is on PATH
// (`trovati` are), no start works (`partono` sets it), and there is no
// browser (`browser` sets it); `avviati` and `aperti` note what was started
// and opened. Nothing is ever started for real.
struct DesktopDiProva {
    QStringList trovati, avviati, aperti;
    bool partono = false, browser = false;
    DesktopDiProva() {
        gui::ProgrammiDesktop& p = gui::programmiDesktop();
        p.trova = [this](const QString& n) { return trovati.contains(n) ? "/usr/bin/" + n : ""; };
        p.avvia = [this](const QString& n) {
            if (partono) avviati << n;
            return partono;
        };
        p.apri = [this](const QUrl& u) {
            if (browser) aperti << u.toString();
            return browser;
        };
    }
    ~DesktopDiProva() { gui::ripristinaProgrammiDesktop(); }
    DesktopDiProva(const DesktopDiProva&) = delete;
    DesktopDiProva& operator=(const DesktopDiProva&) = delete;
};

// While alive, the print system's printers are `nomi` (the PDF output still
// follows them), and `asked` counts how often a list asked for them.
struct TestPrinters {
    int asked = 0;
    explicit TestPrinters(QStringList nomi) {
        gui::nomiStampantiSistema = [this, nomi] {
            ++asked;
            return nomi;
        };
    }
    ~TestPrinters() { gui::nomiStampantiSistema = nullptr; }
    TestPrinters(const TestPrinters&) = delete;
    TestPrinters& operator=(const TestPrinters&) = delete;
};

// Runs `f` on this thread; one that waits on one of the FIFOs is freed after
// 20 s by a writer that opens it and goes, so that the test fails rather
// than hangs. True when nothing had to be freed.
template <class F>
bool senzaAttesa(const std::vector<std::filesystem::path>& fifo, F f) {
    std::promise<void> fatto;
    std::shared_future<void> finito = fatto.get_future().share();
    auto guardia = std::async(std::launch::async, [&fifo, finito] {
        if (finito.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return false;
        while (finito.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            for (const std::filesystem::path& p : fifo)
                if (const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
        return true;
    });
    f();
    fatto.set_value();
    return !guardia.get();
}

// Chooses `file` in Qt's file dialog `d` as a user types its whole path in
// the name box, and accepts. Not `selectFile`: with the name box focused, or
// its folder still being read, that chooses nothing, and the dialog stays up.
inline void accettaFile(QFileDialog* d, const QString& file) {
    if (auto* nome = d->findChild<QLineEdit*>("fileNameEdit"))
        nome->setText(file);
    else
        d->selectFile(file);
    static_cast<QDialog*>(d)->accept();
}

// What suModale does with the window once its action ran.
enum class DopoAzione { lascia, chiudi };

// Runs `azione` (on a T*) on the modal window of type T once it is up,
// polling every 10 ms while events are processed; with DopoAzione::chiudi the
// window is closed afterwards. With `tentativi` above 0 it gives up after as
// many polls, so that a wait left over cannot act on a later window. The flag
// it returns is set once the action ran.
// The wait belongs to the test (and data row) that set it: once that test
// failed or ended it gives up, since its action may use what the test held.
// An action whose check failed closes the window, so that the test it holds
// goes on to its end and the next one runs.
template <class T, class F>
std::shared_ptr<bool> suModale(F azione, DopoAzione dopo = DopoAzione::lascia, int tentativi = 0) {
    auto fatto = std::make_shared<bool>(false);
    auto* t = new QTimer;
    auto fatti = std::make_shared<int>(0);
    const auto provaInCorso = [] {
        const char* f = QTest::currentTestFunction();
        const char* r = QTest::currentDataTag();
        return QByteArray(f ? f : "") + '/' + QByteArray(r ? r : "");
    };
    QObject::connect(
        t, &QTimer::timeout,
        [t, azione, dopo, tentativi, fatto, fatti, provaInCorso, prova = provaInCorso()] {
            if (provaInCorso() != prova || QTest::currentTestFailed()) {
                t->stop();
                t->deleteLater();
                return;
            }
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!d) {
                if (tentativi > 0 && ++*fatti > tentativi) t->deleteLater();
                return;
            }
            t->stop();
            t->deleteLater();
            const QPointer<QWidget> finestra(d);
            azione(d);
            *fatto = true;
            if (finestra && (dopo == DopoAzione::chiudi || QTest::currentTestFailed()))
                finestra->close();
        });
    t->start(10);
    return fatto;
}

// The same with the window as a reference, left open.
template <class T, class F>
void allApertura(F azione) {
    suModale<T>([azione](T* d) { azione(*d); });
}

// Acts on the next visible top-level dialog of type T, polling until it
// shows (`tentativi` more times).
template <class T, class F>
void suDialogo(F azione, int tentativi = 200) {
    QTimer::singleShot(0, [azione, tentativi] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(t); d && d->isVisible()) {
                azione(d);
                return;
            }
        if (tentativi > 0) suDialogo<T>(azione, tentativi - 1);
    });
}

// The pages of a PDF file the program printed (-1 when it cannot be read).
inline int paginePdf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression pagina("/Type\\s*/Page(?!s)");
    int n = 0;
    for (auto it = pagina.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext(); it.next())
        ++n;
    return n;
}

// The content streams of a PDF the program printed, uncompressed (pictures
// and other streams that are not page content are left out).
inline QList<QByteArray> flussiPdf(const QByteArray& pdf) {
    QList<QByteArray> out;
    static const QRegularExpression flusso("stream\\r?\\n(.*?)endstream",
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = flusso.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QByteArray grezzo = it.next().captured(1).toLatin1();
        QByteArray conDimensione(4, '\0');
        const quint32 attesa = 64u * 1024u * 1024u;  // a generous hint: content streams are small
        for (int i = 0; i < 4; ++i)
            conDimensione[i] = static_cast<char>((attesa >> (24 - 8 * i)) & 0xFF);
        const QByteArray testo = qUncompress(conDimensione + grezzo);
        if (!testo.isEmpty()) out << testo;
    }
    return out;
}

// Walks a content stream: `operatore`(name, its numeric operands) for each
// operator, in order.
template <class F>
void operatoriPdf(const QByteArray& testo, F operatore) {
    QList<double> operandi;
    for (const QByteArray& t : testo.simplified().split(' ')) {
        bool numero = false;
        const double v = t.toDouble(&numero);
        if (numero) {
            operandi << v;
            continue;
        }
        operatore(t, operandi);
        operandi.clear();
    }
}

// True when a page of the PDF paints in a colour that is not a grey: three
// unequal parts before "rg", "RG", "scn" or "SCN" (a grey-mode print gives
// one part, or three equal ones).
inline bool pdfAColori(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    bool colore = false;
    for (const QByteArray& testo : flussiPdf(f.readAll()))
        operatoriPdf(testo, [&colore](const QByteArray& t, const QList<double>& operandi) {
            if ((t == "rg" || t == "RG" || t == "scn" || t == "SCN") && operandi.size() >= 3) {
                const auto o = operandi.mid(operandi.size() - 3);
                colore = colore || o[0] != o[1] || o[1] != o[2];
            }
        });
    return colore;
}

// A PDF the program printed: its pages' height in points and its content
// streams, uncompressed.
struct FilePdf {
    double altezza = 842;
    QList<QByteArray> flussi;
};
inline FilePdf leggiPdf(const QString& file) {
    FilePdf out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QByteArray pdf = f.readAll();
    static const QRegularExpression media("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)");
    if (auto m = media.match(QString::fromLatin1(pdf)); m.hasMatch())
        out.altezza = m.captured(2).toDouble();
    out.flussi = flussiPdf(pdf);
    return out;
}

// The transform of a content stream's graphics state, followed through
// "q", "Q" and "cm"; `segui` is true when it took the operator.
struct TrasformazionePdf {
    QTransform ctm;
    QList<QTransform> pila;
    bool segui(const QByteArray& t, const QList<double>& o) {
        if (t == "q")
            pila << ctm;
        else if (t == "Q" && !pila.isEmpty())
            ctm = pila.takeLast();
        else if (t == "cm" && o.size() >= 6) {
            const auto v = o.mid(o.size() - 6);
            ctm = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]) * ctm;
        } else
            return false;
        return true;
    }
};

// The filled rectangles the pages of a PDF the program printed draw, in
// points from the top-left corner of the page, read from its compressed
// content streams ("x y w h re" then a fill, under the "cm" in force).
inline QList<QRectF> rettangoliPdf(const QString& file) {
    const FilePdf pdf = leggiPdf(file);
    QList<QRectF> out;
    for (const QByteArray& testo : pdf.flussi) {
        TrasformazionePdf g;
        QList<QRectF> inAttesa;
        operatoriPdf(testo, [&](const QByteArray& t, const QList<double>& operandi) {
            if (g.segui(t, operandi)) {
            } else if (t == "re" && operandi.size() >= 4) {
                const auto o = operandi.mid(operandi.size() - 4);
                inAttesa << g.ctm.mapRect(QRectF(o[0], o[1], o[2], o[3]).normalized());
            } else if (t == "f" || t == "f*" || t == "B" || t == "B*") {
                for (const QRectF& r : inAttesa)
                    out << QRectF(r.left(), pdf.altezza - r.bottom(), r.width(), r.height());
                inAttesa.clear();
            } else if (t == "n" || t == "S") {
                inAttesa.clear();
            }
        });
    }
    return out;
}

// A run of text a page of a printed PDF draws: where its first glyph's
// baseline starts and its last glyph's starts, in points from the page's
// top-left corner, and its em in points.
struct TestoPdf {
    int pagina = 0;  // from 1
    QPointF inizio, fine;
    double em = 0;
    double larghezza = 1;  // horizontal scale of the run's glyphs
    // The glyphs' ink, as the listing's fixed-pitch font draws it: capitals
    // rise 0.66 em above the baseline, descenders reach 0.2 em below, a
    // glyph advances 0.6 em (by the run's own width when it is condensed).
    QRectF inchiostro() const {
        return QRectF(QPointF(inizio.x(), inizio.y() - 0.66 * em),
                      QPointF(fine.x() + 0.6 * em * larghezza, inizio.y() + 0.2 * em));
    }
};

// The text runs of a PDF the program printed ("Tf", "Tm", "Td" between
// "BT" and "ET", under the "cm" in force), page by page.
inline QList<TestoPdf> testiPdf(const QString& file) {
    const FilePdf pdf = leggiPdf(file);
    QList<TestoPdf> out;
    int pagina = 0;
    for (const QByteArray& testo : pdf.flussi) {
        if (!testo.contains("BT")) continue;
        ++pagina;
        TrasformazionePdf g;
        QTransform tm, tlm;
        double dimensione = 0;
        TestoPdf corrente;
        bool aperto = false;
        auto punto = [&] {
            const QPointF p = (tm * g.ctm).map(QPointF(0, 0));
            return QPointF(p.x(), pdf.altezza - p.y());
        };
        operatoriPdf(testo, [&](const QByteArray& t, const QList<double>& o) {
            if (g.segui(t, o)) {
            } else if (t == "BT") {
                tm = tlm = QTransform();
                corrente = TestoPdf{};
                corrente.pagina = pagina;
                aperto = false;
            } else if (t == "Tf" && !o.isEmpty()) {
                dimensione = o.last();
            } else if (t == "Tm" && o.size() >= 6) {
                const auto v = o.mid(o.size() - 6);
                tm = tlm = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
            } else if (t == "Td" && o.size() >= 2) {
                tm = tlm = QTransform::fromTranslate(o[o.size() - 2], o.last()) * tlm;
                const QTransform m = tm * g.ctm;
                if (!aperto) {
                    corrente.inizio = punto();
                    corrente.em = dimensione * std::hypot(m.m21(), m.m22());
                    corrente.larghezza =
                        std::hypot(m.m11(), m.m12()) / std::hypot(m.m21(), m.m22());
                    aperto = true;
                }
                corrente.fine = punto();
            } else if (t == "ET" && aperto) {
                out << corrente;
                aperto = false;
            }
        });
    }
    return out;
}

// The text of panel i (from 1) of a main window's status bar.
inline QString pannelloStato(QMainWindow& w, int i) {
    const auto labels = w.statusBar()->findChildren<QLabel*>();
    return i >= 1 && i - 1 < labels.size() ? labels[i - 1]->text() : QString();
}

// Runs `azione` on the next condition window the opener shows, once it is
// on screen, cast to T (null when it is another kind); a window the action
// leaves open (a refused check) is closed afterwards.
template <class T, class F>
void suFinestraCondizione(F azione) {
    gui::osservaFinestraCondizione = [azione](QDialog* d) {
        // Copied out first: clearing the observer destroys this lambda.
        auto a = azione;
        gui::osservaFinestraCondizione = nullptr;
        QTimer::singleShot(0, d, [d, azione = std::move(a)] {
            azione(qobject_cast<T*>(d));
            if (d->isVisible()) d->QDialog::done(0);
        });
    };
}
// The same on the window as a plain dialog.
template <class F>
void suFinestraCondizione(F azione) {
    suFinestraCondizione<QDialog>(std::move(azione));
}

// While alive, notes each condition window the opener shows (its name and
// `IndiceCondizione`), runs `intanto` if set, and closes the window.
struct Osservatore {
    QString nome;
    int indice = -99;
    std::function<void()> intanto;
    explicit Osservatore(Sessione& s) {
        gui::osservaFinestraCondizione = [this, &s](QDialog* d) {
            nome = d->objectName();
            indice = s.condizioni.IndiceCondizione;
            if (intanto) intanto();
            QTimer::singleShot(0, d, [d] { d->done(0); });
        };
    }
    ~Osservatore() { gui::osservaFinestraCondizione = nullptr; }
    Osservatore(const Osservatore&) = delete;
    Osservatore& operator=(const Osservatore&) = delete;
};

}  // namespace klb::test
