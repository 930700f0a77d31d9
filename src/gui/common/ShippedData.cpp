/*
 * Keeps one folder of shipped files for the whole process and tells the user which defaults could
 * not be copied. The folder is looked up at the first request and then remembered; a folder set
 * beforehand takes the place of the lookup.
 */
#include "gui/common/ShippedData.h"

#include <QCoreApplication>
#include <QStringList>
#include <mutex>

#include "core/base/datapaths.h"
#include "gui/common/AvvisoDialog.h"

#ifndef KLB_SHARE_FROM_BIN
#define KLB_SHARE_FROM_BIN "../share/klb-estralia"
#endif

namespace klb::gui {

namespace {
// Guards every use of the path in folder(), whose reference must not be used outside the lock.
std::mutex mutexFolder;
std::filesystem::path& folder() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

std::filesystem::path shippedDataFolder() {
    std::lock_guard<std::mutex> lock(mutexFolder);
    // Empty means not yet known: a lookup that finds nothing, or an empty folder set from outside,
    // makes the next call search again.
    if (folder().empty())
        folder() = findShippedData(QCoreApplication::applicationDirPath().toStdString(),
                                   KLB_SHARE_FROM_BIN);
    return folder();
}

void setShippedDataFolder(std::filesystem::path f) {
    std::lock_guard<std::mutex> lock(mutexFolder);
    folder() = std::move(f);
}

void avvisaPredefinitiNonCopiati(QWidget* parent, const std::vector<PredefinitoNonCopiato>& elenco,
                                 const std::string& avvisoDisco) {
    const QString disco = QString::fromStdString(avvisoDisco);
    if (elenco.empty()) {
        if (!disco.isEmpty()) Avviso(parent, StileAvviso::Ok, "File predefiniti:", {}, disco + ".");
        return;
    }
    constexpr std::size_t kNomiMostrati = 4;
    QStringList nomi;
    for (std::size_t i = 0; i < elenco.size() && i < kNomiMostrati; ++i)
        nomi << QString::fromStdString(elenco[i].file);
    QString riga2 = nomi.join(", ");
    // With six files the line shows the first four names and then " e altri 2"; with four or
    // fewer, just the names.
    if (elenco.size() > kNomiMostrati)
        riga2 += QString(" e altri %1").arg(elenco.size() - kNomiMostrati);
    // The early return above guarantees at least one entry, which front() needs.
    Avviso(parent, StileAvviso::Ok, "File predefiniti:",
           elenco.size() == 1 ? "Un file predefinito non \xC3\xA8 nella cartella dei dati:"
                              : "Alcuni file predefiniti non sono nella cartella dei dati:",
           riga2, QString::fromStdString(elenco.front().errore),
           "Al prossimo avvio il programma prova di nuovo a copiarli." +
               (disco.isEmpty() ? QString() : "\n" + disco + "."));
}

}  // namespace klb::gui
