/*
 * Downloads a URL by asynchronous GET and hands one result to a callback. scarica turns away
 * whatever is not http or https, then tenta sends the request, and its finished handler sorts the
 * outcome into data or an error text with a code. A failed attempt calls tenta again with one
 * fewer left, so the callback sees only the last outcome.
 */
#include "gui/common/HttpFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace klb::gui {

HttpFetch::HttpFetch(QObject* parent) : QObject(parent), nam_(new QNetworkAccessManager(this)) {}

// A refused address calls `fatto` before this returns, so the caller's state must be ready by
// then; other outcomes come later, from the event loop.
void HttpFetch::scarica(const QUrl& url, std::function<void(const EsitoFetch&)> fatto) {
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
        EsitoFetch e;
        e.errore = "Indirizzo non valido: " + url.toString();
        fatto(e);
        return;
    }
    tenta(url, tentativi, std::move(fatto));
}

void HttpFetch::tenta(const QUrl& url, int rimasti, std::function<void(const EsitoFetch&)> fatto) {
    QNetworkRequest req(url);
    req.setTransferTimeout(timeoutMs);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = nam_->get(req);
    // Shared because both handlers outlive this call. abort() finishes the reply with
    // OperationCanceledError, as a time-out can, so the finished handler tests this flag first to
    // tell the two apart.
    auto troppo = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [this, reply, troppo](qint64 got, qint64 total) {
                // total is -1 while the length is unknown, so the bytes received are checked as
                // well.
                if (got > massimoByte || total > massimoByte) {
                    *troppo = true;
                    reply->abort();
                }
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply, troppo, url, rimasti, fatto] {
        reply->deleteLater();
        EsitoFetch e;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (*troppo) {
            e.errore =
                "Risposta troppo grande (oltre " + QString::number(massimoByte / 1024) + " KB)";
            e.codice = 413;
        } else if (reply->error() == QNetworkReply::OperationCanceledError ||
                   reply->error() == QNetworkReply::TimeoutError) {
            e.errore = "Tempo scaduto: il sito non ha risposto";
            e.codice = QNetworkReply::TimeoutError;
        } else if (reply->error() != QNetworkReply::NoError) {
            // The HTTP status names an error only when it is one: a 200 reply
            // cut short is a network failure.
            e.errore = status >= 200 && status < 300
                           ? "Risposta incompleta: " + reply->errorString()
                           : reply->errorString();
            e.codice = status >= 400 ? status : reply->error();
        } else if (status != 0 && status != 200) {
            e.errore = "Risposta del sito: " + QString::number(status);
            e.codice = status;
        } else {
            e.dati = reply->readAll();
            // Without a Content-Length this is 0 and the length check is skipped. With 1000 bytes
            // announced and 600 received, the attempt fails and the partial data is dropped.
            const qint64 annunciati =
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (e.dati.size() > massimoByte) {
                e.errore = "Risposta troppo grande";
                e.codice = 413;
                e.dati.clear();
            } else if (annunciati > 0 && e.dati.size() < annunciati) {
                e.errore = "Risposta incompleta: ricevuti " + QString::number(e.dati.size()) +
                           " byte di " + QString::number(annunciati);
                e.codice = QNetworkReply::RemoteHostClosedError;
                e.dati.clear();
            } else {
                e.ok = true;
            }
        }
        // A reply too large is no transient failure: no retry.
        if (!e.ok && rimasti > 1 && e.codice != 413) {
            // With tentativi at 2, a first failure arrives with rimasti 2 and sends a second
            // request with 1; if that fails too, its error goes to `fatto`.
            tenta(url, rimasti - 1, fatto);
            return;
        }
        fatto(e);
    });
}

}  // namespace klb::gui
