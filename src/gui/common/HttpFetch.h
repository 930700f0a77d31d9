#pragma once
// Small HTTP downloads (the draws tail, the version file): a bounded reply
// size, a time-out that is reported as such, and one retry. Asynchronous:
// the caller's window stays responsive and disables its own controls.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace klb::gui {

struct EsitoFetch {
    bool ok = false;
    QByteArray dati;
    QString errore;  // for the user: what went wrong
    int codice = 0;  // network error or HTTP status, shown as "Errore N°="
};

class HttpFetch : public QObject {
    Q_OBJECT
public:
    explicit HttpFetch(QObject* parent = nullptr);

    int timeoutMs = 60000;
    qint64 massimoByte = 4 * 1024 * 1024;
    int tentativi = 2;  // the first try and one retry

    // Fetches `url`; `fatto` runs once, on the GUI thread.
    void scarica(const QUrl& url, std::function<void(const EsitoFetch&)> fatto);

private:
    void tenta(const QUrl& url, int rimasti, std::function<void(const EsitoFetch&)> fatto);
    QNetworkAccessManager* nam_;
};

}  // namespace klb::gui
