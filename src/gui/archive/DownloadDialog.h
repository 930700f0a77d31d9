#pragma once
// "Download da Internet:": fetches the version notice and the published tail
// of draws, merges the new draws into the archive and installs it when the
// window closes (the archive it replaces kept in vrel\copie). Nothing
// is installed unless the merge succeeded; the window names every local
// draw the merge removed or changed.
#include <QDialog>
#include <string>
#include <vector>

#include "core/archive/download_merge.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace klb::gui {

class MainFrame;
class HttpFetch;

class DownloadDialog : public QDialog {
    Q_OBJECT
public:
    explicit DownloadDialog(MainFrame& w, QWidget* parent = nullptr);

    // False when the archive has no last draw to continue from (the window
    // has shown "Archivio:" and should not be opened).
    bool pronto() const { return pronto_; }
    void scarica();
    bool inCorso() const { return inCorso_; }
    EsitoUnione::Stato esito() const { return esito_.stato; }
    QString stato() const;
    QString nota() const;
    // After a merge: what becomes of the archive it replaces (`testoCopie`),
    // then the local draws it removed or changed, one a line; "" before.
    QString tolte() const;
    HttpFetch* http() const { return http_; }

signals:
    void finito();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void scaricaCoda();
    void fine();
    bool chiudi();
    MainFrame& w_;
    HttpFetch* http_ = nullptr;
    QCheckBox* check_ = nullptr;
    QPushButton* scarica_ = nullptr;
    QLabel* label2_ = nullptr;
    QTextEdit* nota_ = nullptr;
    QTextEdit* tolte_ = nullptr;
    std::vector<std::string> archivio_;
    EsitoUnione esito_;
    bool pronto_ = false;
    bool inCorso_ = false;
};

// What becomes of the archive a download replaces, as the window says it.
QString testoCopie();

// Asks for the site's address when none is set; empty when the user cancels.
QString indirizzoSito(MainFrame& w, QWidget* parent);

}  // namespace klb::gui
