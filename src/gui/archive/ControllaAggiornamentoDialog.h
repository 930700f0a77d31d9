#pragma once
// "Controlla aggiornamento Programma": downloads the site's version file and
// says whether a newer version is published.
#include <QDialog>

class QLabel;

namespace klb::gui {

class MainFrame;
class HttpFetch;

class ControllaAggiornamentoDialog : public QDialog {
    Q_OBJECT
public:
    explicit ControllaAggiornamentoDialog(MainFrame& w, QWidget* parent = nullptr);
    void controlla();
    bool aggiornamento() const { return aggiornamento_; }
    QString testo() const;
    HttpFetch* http() const { return http_; }

signals:
    void finito();

protected:
    void done(int r) override;

private:
    void mostra(const QString& scaricata);
    MainFrame& w_;
    HttpFetch* http_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label1_ = nullptr;
    bool aggiornamento_ = false;
};

}  // namespace klb::gui
