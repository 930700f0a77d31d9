// Qt's lines held back while the platform starts reach the handler that was
// there before once each, a line another thread logs meanwhile too.
#include <QTest>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "gui/guitestutil.h"
#include "gui/shell/AvvioPiattaforma.h"

using namespace klb::gui;

namespace {

// The lines that reach the handler installed before the platform starts.
std::mutex gRigheAvvioMutex;
std::vector<int> gRigheAvvio;
void contaRigheAvvio(QtMsgType, const QMessageLogContext&, const QString& testo) {
    if (!testo.startsWith("riga ")) return;
    const std::lock_guard lock(gRigheAvvioMutex);
    gRigheAvvio.push_back(testo.mid(5).toInt());
}

}  // namespace

class AvvioPiattaformaTest : public QObject {
    Q_OBJECT
private slots:
    // Those logged while the holder ends included (a line must never meet
    // the held list gone).
    void heldLinesArePassedOnOnce() {
        const QtMessageHandler prima = qInstallMessageHandler(contaRigheAvvio);
        for (int giro = 0; giro < 300; ++giro) {
            {
                const std::lock_guard lock(gRigheAvvioMutex);
                gRigheAvvio.clear();
            }
            std::atomic<int> inviate{0};
            std::atomic<bool> basta{false};
            std::thread altro;
            {
                const AvvioPiattaforma avvio;
                qWarning("riga %d", inviate++);
                altro = std::thread([&] {
                    while (!basta) qDebug("riga %d", inviate++);
                });
                while (inviate < 20) std::this_thread::yield();
            }
            const int dopo = inviate + 20;
            while (inviate < dopo) std::this_thread::yield();
            basta = true;
            altro.join();
            const std::lock_guard lock(gRigheAvvioMutex);
            std::vector<int> visti = gRigheAvvio;
            std::sort(visti.begin(), visti.end());
            QCOMPARE(int(visti.size()), inviate.load());
            for (int i = 0; i < int(visti.size()); ++i) QCOMPARE(visti[std::size_t(i)], i);
        }
        qInstallMessageHandler(prima);
    }
};

KLB_GUI_TEST_MAIN(AvvioPiattaformaTest)
#include "avvio_piattaforma.moc"
