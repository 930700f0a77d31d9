// A restore that cannot get the memory it needs: every allocation of this
// executable goes through a count that a test can cap, so that the restore
// meets a failure of memory wherever it needs more than it is given.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "core/archive/backup.h"
#include "core/archive_synth.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/testutil.h"

namespace {

std::atomic<long long> gInUso{0};    // bytes held now
std::atomic<long long> gLimite{-1};  // bytes that may be held, -1 for no cap

void* prendiMemoria(std::size_t n) {
    const long long limite = gLimite.load(std::memory_order_relaxed);
    if (limite >= 0 && gInUso.load(std::memory_order_relaxed) + static_cast<long long>(n) > limite)
        throw std::bad_alloc();
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    gInUso.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void libera(void* p) noexcept {
    if (!p) return;
    gInUso.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return prendiMemoria(n); }
void* operator new[](std::size_t n) { return prendiMemoria(n); }
void operator delete(void* p) noexcept { libera(p); }
void operator delete[](void* p) noexcept { libera(p); }
void operator delete(void* p, std::size_t) noexcept { libera(p); }
void operator delete[](void* p, std::size_t) noexcept { libera(p); }

namespace klb {
namespace {

namespace fs = std::filesystem;

// While alive, `byte` more than is held now may be held.
struct LimiteMemoria {
    explicit LimiteMemoria(long long byte) { gLimite = gInUso.load() + byte; }
    ~LimiteMemoria() { gLimite = -1; }
    LimiteMemoria(const LimiteMemoria&) = delete;
    LimiteMemoria& operator=(const LimiteMemoria&) = delete;
};

// A restore of `file` over a data folder whose archive holds ten draws, with
// `cap` bytes more than are held at its start: what it says and what it left.
struct RipristinoStretto {
    test::TempDataRoot t;
    fs::path archivio = t.root().resolve(kFileArchivio);
    std::string prima;  // the archive before
    StatoArchivio s;
    std::string err;
    DettagliRipristino d;
    EsitoRipristino esito{};
    std::vector<fs::path> copie;  // vrel\copie after it

    RipristinoStretto(const fs::path& file, long long cap) {
        if (!writeTextLines(archivio, test::archivioSintetico(10, 1))) std::abort();
        prima = *readFileBytes(archivio);
        {
            LimiteMemoria limite(cap);
            esito = ripristinaArchivio(t.root(), file, s, &err, &d);
        }
        copie = copieArchivio(t.root());
    }
};

// From a cap below the file's size to one above what the whole restore
// needs: each ends with the archive as it was and no copy kept, or with the
// restored file and the copy of the one before, each said; the state
// counts the draws it holds; and the memory is never thrown past the restore.
TEST(RestoreMemory, EveryFailureOfMemorySaysWhatTheArchiveHolds) {
    test::TempDir disco;
    const fs::path file = disco.path() / "grande.cna";
    ASSERT_TRUE(writeTextLines(file, test::archivioSintetico(40000, 2)));
    const std::string nuovo = *readFileBytes(file);
    const auto misura = static_cast<long long>(nuovo.size());
    std::set<EsitoRipristino> visti;
    for (const double volte : {0.5, 1.2, 1.6, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 12.0, 100.0}) {
        SCOPED_TRACE(volte);
        RipristinoStretto r(file, static_cast<long long>(volte * static_cast<double>(misura)));
        const auto& [t, archivio, prima, s, err, d, esito, copie] = r;
        visti.insert(esito);
        EXPECT_EQ(s.NumColVincenti, static_cast<std::int32_t>(s.selezione.size()));
        switch (esito) {
            case EsitoRipristino::SenzaMemoria:
                EXPECT_EQ(*readFileBytes(archivio), prima);
                EXPECT_TRUE(copie.empty());
                EXPECT_EQ(err, "Memoria insufficiente per ripristinare " + file.string() +
                                   ": l'archivio vrel\\archivio.cna resta com'era.");
                break;
            case EsitoRipristino::RipristinatoSenzaMemoria:
                EXPECT_EQ(*readFileBytes(archivio), nuovo);
                ASSERT_EQ(copie.size(), 1u);
                EXPECT_EQ(*readFileBytes(copie[0]), prima);
                EXPECT_EQ(d.copia, copie[0]);
                EXPECT_NE(err.find("l'archivio vrel\\archivio.cna è ora quello ripristinato da " +
                                   file.string() + ", ma la selezione di lavoro può non seguirlo"),
                          std::string::npos)
                    << err;
                EXPECT_NE(err.find("L'archivio di prima è conservato in " +
                                   messageFileName(copie[0]) + "."),
                          std::string::npos)
                    << err;
                break;
            case EsitoRipristino::Ripristinato:
                EXPECT_EQ(*readFileBytes(archivio), nuovo);
                EXPECT_EQ(s.NumColVincenti, 40000);
                EXPECT_EQ(err, "");
                break;
            default:
                ADD_FAILURE() << "esito " << static_cast<int>(esito) << ": " << err;
        }
    }
    // The caps reach every side of the point of no return.
    EXPECT_EQ(visti, (std::set<EsitoRipristino>{EsitoRipristino::Ripristinato,
                                                EsitoRipristino::SenzaMemoria,
                                                EsitoRipristino::RipristinatoSenzaMemoria}));
}

// Caps a few hundred bytes apart, from the file's size to what the whole
// restore needs, then eight apart across the last step where the archive
// stays as it was, meet the memory's end at every step of the replacement
// (the copy kept, the archive's temporary, its rename, the flush after it):
// the archive as it was with no copy of it, or the new one with the copy of
// the one before, and never a box that says the other.
TEST(RestoreMemory, AtEveryStepOfTheReplacementTheArchiveIsWhatIsSaid) {
    test::TempDir disco;
    const fs::path file = disco.path() / "grande.cna";
    ASSERT_TRUE(writeTextLines(file, test::archivioSintetico(4000, 2)));
    const std::string nuovo = *readFileBytes(file);
    const auto misura = static_cast<long long>(nuovo.size());
    int senza = 0, dopo = 0;
    long long ultimaSenza = 0;  // the highest cap the archive stayed as it was at
    const auto prova = [&](long long cap) {
        SCOPED_TRACE(cap);
        RipristinoStretto r(file, cap);
        const auto& [t, archivio, prima, s, err, d, esito, copie] = r;
        if (esito == EsitoRipristino::SenzaMemoria) {
            ++senza;
            ultimaSenza = std::max(ultimaSenza, cap);
            ASSERT_EQ(*readFileBytes(archivio), prima) << err;
            ASSERT_TRUE(copie.empty()) << err;
            return;
        }
        dopo += esito == EsitoRipristino::RipristinatoSenzaMemoria;
        ASSERT_EQ(*readFileBytes(archivio), nuovo) << static_cast<int>(esito) << " " << err;
        ASSERT_EQ(copie.size(), 1u) << err;
        EXPECT_EQ(*readFileBytes(copie[0]), prima);
        EXPECT_EQ(d.copia, copie[0]);
    };
    const long long passo = misura / 400;
    for (long long cap = misura + misura / 20; cap < 3 * misura; cap += passo) prova(cap);
    // Both sides of the rename are met, many times.
    EXPECT_GT(senza, 100);
    EXPECT_GT(dopo, 100);
    // Every allocation between them, each a few bytes more.
    for (long long cap = ultimaSenza; cap <= ultimaSenza + passo; cap += 8) prova(cap);
}

// An accepted restore needs a few times the file, not ten: the texts of the
// selection and of the pseudo-system are made once, not beside a string a
// line and a growing copy.
TEST(RestoreMemory, AnAcceptedRestoreNeedsAFewTimesTheFile) {
    test::TempDir disco;
    const fs::path file = disco.path() / "grande.cna";
    ASSERT_TRUE(writeTextLines(file, test::archivioSintetico(40000, 2)));
    const auto misura = static_cast<long long>(fs::file_size(file));
    test::TempDataRoot t;
    StatoArchivio s;
    std::string err;
    LimiteMemoria limite(8 * misura);
    EXPECT_EQ(ripristinaArchivio(t.root(), file, s, &err), EsitoRipristino::Ripristinato) << err;
}

}  // namespace
}  // namespace klb
