#include "gui/common/FileDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "core/base/datapaths.h"
#include "core/base/settings.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/MainFrame.h"
#include "gui/common/PlainFiles.h"
#include "gui/common/SystemPrinterSeam.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

FiltroFile filtroTesto() { return {"File testo (*.txt)", "*.txt"}; }
FiltroFile filtroExcel() { return {"File Excel (*.xlsx)", "*.xlsx"}; }
FiltroFile filtroImmagini() {
    return {"Immagini (*.jpg *.bmp *.tif *.ico *.ipeg *.ico)", "*.jpg;*.tif;*.bmp;*.ico;*.gif"};
}

QString filtroQt(const FiltroFile& f) {
    QString d = f.descrizione.trimmed();
    if (d.endsWith(')')) {
        const qsizetype open = d.lastIndexOf('(');
        if (open >= 0) d = d.left(open).trimmed();
    }
    QStringList patterns = f.schema.split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    return d + " (" + patterns.join(' ') + ")";
}

QString cartellaProgramma(const DataRoot& root) {
    return QString::fromStdString(root.root().string());
}
QString cartellaKlb(const DataRoot& root) {
    return QString::fromStdString(root.resolve("klb").string());
}
QString cartellaProgramma(const QWidget* owner) {
    for (const QWidget* w = owner; w; w = w->parentWidget())
        if (auto* m = qobject_cast<const MainFrame*>(w))
            return cartellaProgramma(const_cast<MainFrame*>(m)->sessione().dati);
    // A window without a parent (a stand-alone preview): the one main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MainFrame*>(w)) return cartellaProgramma(m->sessione().dati);
    return QString::fromStdString(DataRoot::defaultLocation().string());
}

namespace {

// Qt's file model writes sizes and dates in the desktop's locale
// (QLocale::system(): "104 bytes", "29 Dec 2026" under an English one);
// this view of it writes them in the program's, as every window does.
class ItalianFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& i, int role) const override {
        auto* m = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (m && role == Qt::DisplayRole && (i.column() == 1 || i.column() == 3)) {
            const QModelIndex s = mapToSource(i);
            if (i.column() == 3)
                return QLocale().toString(m->lastModified(s), QLocale::ShortFormat);
            return m->isDir(s) ? QString() : QLocale().formattedDataSize(m->size(s));
        }
        return QIdentityProxyModel::data(i, role);
    }
};

// Qt sizes the detail view's columns for English texts ("128.88 GB"): each
// is widened to its Italian heading ("Dimensione") and, but for the names,
// to what its rows show ("29/12/26 19:00"); the places of the sidebar
// ("Computer", the home folder) are given their width too. The dialog then
// grows by what the view and the sidebar lack, as far as the screen has
// room; with `soloColonne`, the view's columns alone widen, the dialog later.
// With `nomiInteri` the names' column widens to its rows too.
void allargaDialogoFile(QFileDialog& d, bool soloColonne = false, bool nomiInteri = false) {
    int manca = 0;
    if (auto* vista = d.findChild<QTreeView*>("treeView")) {
        QHeaderView* h = vista->header();
        const QAbstractItemView* v = vista;  // the column hint is public there
        for (int c = 0; c < h->count(); ++c) {
            int w = std::max(h->sectionSize(c), h->sectionSizeHint(c));
            if (c > 0 || nomiInteri) w = std::max(w, v->sizeHintForColumn(c));
            h->resizeSection(c, w);
        }
        const int serve = h->length() + 2 * vista->frameWidth() +
                          vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista);
        manca += std::max(0, serve - vista->width());
    }
    if (soloColonne) return;
    auto* lati = d.findChild<QListView*>("sidebar");
    auto* divisore = d.findChild<QSplitter*>("splitter");
    if (lati && divisore && divisore->count() == 2) {
        const QAbstractItemView* v = lati;
        const int serve = v->sizeHintForColumn(0) + 2 * lati->frameWidth() + 4;
        const int oltre = std::max(0, serve - lati->width());
        if (oltre > 0) {
            QList<int> parti = divisore->sizes();
            parti[0] += oltre;
            divisore->setSizes(parti);
            manca += oltre;
        }
    }
    if (manca > 0)
        d.resize(std::max(d.width(), std::min(d.width() + manca, spazioInterno(&d).width())),
                 d.height());
}

// Keeps the current row of view `v` in view as the view lays its rows out
// anew (the folder's files sorted, their details read, the view sized as the
// dialog shows and widens), however late each of those comes, until the user
// acts on the view (a click, a key, the wheel, its scroll bar) or its rows
// are replaced.
class RigaInVista : public QObject {
public:
    explicit RigaInVista(QAbstractItemView* v) : QObject(v), v_(v) {
        QAbstractItemModel* m = v->model();
        for (QObject* o : std::initializer_list<QObject*>{v, v->viewport(), v->verticalScrollBar(),
                                                          v->horizontalScrollBar()})
            o->installEventFilter(this);
        const auto segui = [this] { QTimer::singleShot(0, this, [this] { mostra(); }); };
        connect(m, &QAbstractItemModel::layoutChanged, this, segui);
        connect(m, &QAbstractItemModel::rowsInserted, this, segui);
        connect(m, &QAbstractItemModel::rowsRemoved, this, segui);
        connect(m, &QAbstractItemModel::modelReset, this, [this] { deleteLater(); });
        connect(v->verticalScrollBar(), &QScrollBar::rangeChanged, this, segui);
        mostra();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
                deleteLater();
                break;
            case QEvent::Resize:
                if (o == v_->viewport()) QTimer::singleShot(0, this, [this] { mostra(); });
                break;
            default:
                break;
        }
        return false;
    }

private:
    void mostra() {
        const QModelIndex i = v_->currentIndex();
        if (i.isValid() && !v_->viewport()->rect().contains(v_->visualRect(i)))
            v_->scrollTo(i, QAbstractItemView::PositionAtCenter);
    }
    QAbstractItemView* v_;
};

// At the dialog's opening, and once each folder it shows is read (the rows
// come in after it opens, and again in every folder the user goes to: their
// types, "Documento in testo semplice", are wider than the folders'). The
// columns only widen: a column the user narrowed stays so until a folder
// shows a wider text in it. At the opening it only widens: Qt then centres
// it over its window at that size, and the program's windows are fitted
// inside the screen after that (`installaFinestreEntroLoSchermo`); a dialog
// that widens once open keeps its centre (`restaAlCentro`), inside the
// screen. A folder read while the window manager takes the dialog widens
// the dialog only once it is active: a size asked meanwhile may be lost to
// the one the window manager frames it at.
class AperturaDialogoFile : public QObject {
public:
    explicit AperturaDialogoFile(QFileDialog& d) : QObject(&d), d_(d) {
        d.installEventFilter(this);
        restaAlCentro(&d);
    }
    // The names whole, and `file` selected and in view once its folder is read.
    void mostraNomi(const QString& file) {
        nomiInteri_ = true;
        daMostrare_ = file;
        if (!file.isEmpty()) sceltaDalNome();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != &d_) return false;
        if (e->type() == QEvent::Show && !aperto_) {
            aperto_ = true;
            allargaDialogoFile(d_, false, nomiInteri_);
            if (auto* m = qobject_cast<QFileSystemModel*>(d_.proxyModel()->sourceModel()))
                connect(m, &QFileSystemModel::directoryLoaded, this, [this, m] {
                    attesa_ = !d_.isActiveWindow();
                    if (attesa_)
                        allargaDialogoFile(d_, true, nomiInteri_);
                    else
                        allarga();
                    mostra(m);
                });
        }
        if (e->type() == QEvent::WindowActivate && attesa_) {
            attesa_ = false;
            QTimer::singleShot(0, this, [this] { allarga(); });
        }
        return false;
    }

private:
    void allarga() {
        allargaDialogoFile(d_, false, nomiInteri_);
        entroLoSchermo(&d_);
    }
    // Selected in both views (the one shown follows the user's choice) and
    // scrolled to, once: a folder the user goes to later is left alone.
    void mostra(QFileSystemModel* m) {
        if (daMostrare_.isEmpty()) return;
        const QModelIndex i = d_.proxyModel()->mapFromSource(m->index(daMostrare_));
        if (!i.isValid()) return;
        daMostrare_.clear();
        for (const char* nome : {"treeView", "listView"})
            if (auto* v = d_.findChild<QAbstractItemView*>(nome)) {
                v->selectionModel()->select(
                    i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                v->setCurrentIndex(i);
                // Another folder gone to: its rows are the user's.
                connect(&d_, &QFileDialog::directoryEntered, new RigaInVista(v),
                        &QObject::deleteLater);
            }
    }
    // Qt opens the selected file, not the name in the box: a name put there
    // that is not the selected one's (typed, pasted) is the choice, as Qt's
    // own completion makes it for a name typed key by key.
    void sceltaDalNome() {
        auto* nome = d_.findChild<QLineEdit*>("fileNameEdit");
        auto* vista = d_.findChild<QAbstractItemView*>("listView");
        if (!nome || !vista) return;
        connect(nome, &QLineEdit::textChanged, this, [this, vista](const QString& t) {
            const QString scelto = QFileInfo(d_.directory().absoluteFilePath(t)).absoluteFilePath();
            for (const QModelIndex& i : vista->selectionModel()->selectedRows())
                if (QFileInfo(i.data(QFileSystemModel::FilePathRole).toString())
                        .absoluteFilePath() != scelto)
                    vista->selectionModel()->select(
                        i, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        });
    }
    QFileDialog& d_;
    bool aperto_ = false;
    bool attesa_ = false;  // a folder read before the dialog was active
    bool nomiInteri_ = false;
    QString daMostrare_;
};

}  // namespace

namespace {
AperturaDialogoFile* preparaEApri(QFileDialog& d) {
    // Qt's own dialog, never the desktop's: that one speaks the desktop's
    // language.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setProxyModel(new ItalianFileModel(&d));
    return new AperturaDialogoFile(d);
}

// `scegliFile`, with `mostra` (for the dialog's opening) before it runs.
QString scegliFileCon(QWidget* owner, int modo, const QString& titolo,
                      const QString& nomePredefinito, const QList<FiltroFile>& filtri,
                      const QString& cartella, const QString& estensione,
                      const QString& nomeFinestra,
                      const std::function<void(AperturaDialogoFile&)>& mostra) {
    QFileDialog d(owner, titolo, cartella.isEmpty() ? cartellaProgramma(owner) : cartella);
    AperturaDialogoFile* apertura = preparaEApri(d);
    if (mostra) mostra(*apertura);
    if (!nomeFinestra.isEmpty()) d.setObjectName(nomeFinestra);
    QStringList qt;
    for (const FiltroFile& f : filtri) qt << filtroQt(f);
    d.setNameFilters(qt);
    if (modo == Apri) {
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);  // a missing name is refused
    } else {
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setOption(QFileDialog::DontConfirmOverwrite, false);
    }
    if (!estensione.isEmpty()) d.setDefaultSuffix(estensione);
    if (!nomePredefinito.isEmpty()) d.selectFile(nomePredefinito);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}
}  // namespace

void preparaDialogoFile(QFileDialog& d) { preparaEApri(d); }

QString scegliCartella(QWidget* owner, const QString& titolo, const QString& cartella,
                       const QString& nomeFinestra) {
    QFileDialog d(owner, titolo, cartella);
    preparaDialogoFile(d);
    if (!nomeFinestra.isEmpty()) d.setObjectName(nomeFinestra);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

QString scegliFile(QWidget* owner, int modo, const QString& titolo, const QString& nomePredefinito,
                   const QList<FiltroFile>& filtri, const QString& cartella,
                   const QString& estensione, const QString& nomeFinestra) {
    return scegliFileCon(owner, modo, titolo, nomePredefinito, filtri, cartella, estensione,
                         nomeFinestra, {});
}

QString scegliFileInOrdine(QWidget* owner, const QString& titolo, const QList<FiltroFile>& filtri,
                           const QString& cartella, const QString& selezionato,
                           const QString& nomeFinestra) {
    return scegliFileCon(owner, Apri, titolo, selezionato, filtri, cartella, {}, nomeFinestra,
                         [&selezionato](AperturaDialogoFile& a) { a.mostraNomi(selezionato); });
}

QString scegliFileFiltro(QWidget* owner, int modo, const QString& titolo,
                         const QString& nomePredefinito, const QList<FiltroFile>& filtri,
                         const QString& cartella, const QString& estensione) {
    return scegliFile(owner, modo, titolo, nomePredefinito, filtri, cartella, estensione);
}

QString scegliSfondo(QWidget* owner, const DataRoot& root, int modo, const QString& titolo,
                     const QString& nomePredefinito, const QList<FiltroFile>& filtri,
                     const QString& cartella, const QString& estensione) {
    const QString path =
        scegliFile(owner, modo, titolo, nomePredefinito, filtri, cartella, estensione);
    if (path.isEmpty()) return {};
    if (QString why; loadImage(path.toStdString(), &why).isNull()) {
        Avviso(owner, StileAvviso::Ok, "Sfondo:", {}, why);
        return {};
    }
    if (!salvaFoto(root, path.toStdString())) {
        Avviso(owner, StileAvviso::Ok, "Sfondo:", {},
               "Impossibile scrivere il file vrel\\foto.txt.");
        return {};
    }
    return path;
}

std::function<QStringList()> nomiStampantiSistema;

QStringList stampantiDisponibili() {
    QStringList nomi =
        nomiStampantiSistema ? nomiStampantiSistema() : QPrinterInfo::availablePrinterNames();
    nomi << QString::fromLatin1(kStampantePdf);
    return nomi;
}

bool stampanteInstallata(QWidget* owner, const QString& stampante) {
    const QString nome = stampante.trimmed();
    if (nome.isEmpty() || stampantiDisponibili().contains(nome)) return true;
    Avviso(owner, StileAvviso::Ok, "Stampante non installata:", {},
           "La stampante " + nome + " non \xC3\xA8 installata.",
           "Scegliere una stampante nell'elenco prima di stampare.");
    return false;
}

QStringList aggiungiStampanti(QComboBox* elenco) {
    vociIntere(elenco);
    const QStringList nomi = stampantiDisponibili();
    elenco->addItems(nomi);
    return nomi;
}

void elencaStampanti(QComboBox* elenco, std::string& stampante) {
    const QStringList nomi = aggiungiStampanti(elenco);
    if (QString::fromStdString(stampante).trimmed().isEmpty() && !nomi.isEmpty()) {
        const QString predefinita = QPrinterInfo::defaultPrinterName();
        stampante = (nomi.contains(predefinita) ? predefinita : nomi.first()).toStdString();
    }
    elenco->setCurrentIndex(elenco->findText(QString::fromStdString(stampante), Qt::MatchExactly));
}

namespace {

class DialogoStampante : public QDialog {
public:
    DialogoStampante(QWidget* owner, const QString& preselezione) : QDialog(owner) {
        setObjectName("DialogoStampante");
        setWindowTitle("Imposta stampa");
        auto* form = new QFormLayout;
        stampanti_ = new QComboBox(this);
        stampanti_->setObjectName("stampanti");
        vociIntere(stampanti_);
        for (const QString& n : stampantiDisponibili())
            stampanti_->addItem(n == QLatin1String(kStampantePdf) ? "PDF (file)" : n, n);
        int i = stampanti_->findData(preselezione);
        if (i < 0) i = stampanti_->findData(QPrinterInfo::defaultPrinterName());
        if (i >= 0) stampanti_->setCurrentIndex(i);
        form->addRow("Stampante:", stampanti_);
        pagine_ = new QComboBox(this);
        for (auto id : {QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
            pagine_->addItem(QPageSize::name(id), static_cast<int>(id));
        form->addRow("Carta:", pagine_);
        verticale_ = new QRadioButton("Verticale", this);
        orizzontale_ = new QRadioButton("Orizzontale", this);
        verticale_->setChecked(true);
        auto* orient = new QVBoxLayout;
        orient->addWidget(verticale_);
        orient->addWidget(orizzontale_);
        form->addRow("Orientamento:", orient);
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        box->button(QDialogButtonBox::Cancel)->setText("Annulla");
        connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* main = new QVBoxLayout(this);
        main->addLayout(form);
        main->addWidget(box);
    }
    SceltaStampante scelta() const {
        SceltaStampante s;
        s.stampante = stampanti_->currentData().toString();
        s.pagina = static_cast<QPageSize::PageSizeId>(pagine_->currentData().toInt());
        s.orientamento = orizzontale_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
        return s;
    }

private:
    QComboBox* stampanti_ = nullptr;
    QComboBox* pagine_ = nullptr;
    QRadioButton* verticale_ = nullptr;
    QRadioButton* orizzontale_ = nullptr;
};

}  // namespace

std::optional<SceltaStampante> dialogoStampante(QWidget* owner, const QString& preselezione) {
    DialogoStampante d(owner, preselezione);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.scelta();
}

bool preparaStampante(QPrinter& printer, const SceltaStampante& scelta, const QString& filePdf) {
    if (scelta.pdf()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(filePdf);
    } else {
        if (!QPrinterInfo::availablePrinterNames().contains(scelta.stampante)) return false;
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(scelta.stampante);
    }
    printer.setPageSize(QPageSize(scelta.pagina));
    printer.setPageOrientation(scelta.orientamento);
    return true;
}

QPushButton* pulsanteProprietaStampante(QWidget* owner, QComboBox* elenco, std::string& stampante) {
    auto* b = new QPushButton(QString::fromUtf8("Propiet\xC3\xA0."), owner);
    b->setObjectName("ComPropieta");
    QObject::connect(b, &QPushButton::clicked, owner, [owner, elenco, &stampante] {
        const QString nome = QString::fromStdString(stampante).trimmed();
        if (nome.isEmpty()) return;
        if (auto scelta = dialogoStampante(owner, nome)) {
            stampante = scelta->stampante.toStdString();
            if (elenco)
                elenco->setCurrentIndex(elenco->findText(scelta->stampante, Qt::MatchExactly));
        }
    });
    return b;
}

}  // namespace klb::gui
