#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "core/base/atomic_file.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/testutil.h"

using namespace klb;

TEST(Cp1252, RoundTripsEveryMappedByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::string utf8 = cp1252ToUtf8(all);
    EXPECT_EQ(utf8ToCp1252(utf8), all);
    EXPECT_EQ(cp1252ToUtf8("\x80"), "\xE2\x82\xAC");        // euro sign
    EXPECT_EQ(cp1252ToUtf8("perch\xE8"), "perch\xC3\xA8");  // è
    EXPECT_EQ(utf8ToCp1252("\xE2\x98\x83"), "?");           // snowman has no form
}

TEST(TextLines, AcceptsCrlfLfAndMissingLastTerminator) {
    EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(splitLines("").empty());
}

// CR LF, LF, a lone CR and CR CR LF are each one line end to every reader
// of lines, so a file reads as the lines of its CR LF twin; the reader of a
// file in pieces reads so wherever a piece ends (inside a CR LF or a
// CR CR LF included), and a place it gives is where that line starts again.
// Counting the LFs ahead, whether the rest is in its buffer or read on and
// come back from, leaves the lines and places as they were.
TEST(LineEnds, EveryReaderTakesTheLinesOfTheCrLfTwin) {
    using Righe = std::vector<std::string>;
    struct Caso {
        const char* nome;
        std::string testo;
        Righe righe;
    } casi[] = {
        {"CR LF", "uno\r\ndue\r\n", {"uno", "due"}},
        {"LF", "uno\ndue\n", {"uno", "due"}},
        {"a lone CR", "uno\rdue\r", {"uno", "due"}},
        {"CR CR LF", "uno\r\r\ndue\r\r\n", {"uno", "due"}},
        {"CR CR LF around an empty line", "uno\r\r\n\r\r\ndue", {"uno", "", "due"}},
        {"mixed",
         "uno\r\r\ndue\ntre\rquattro\r\ncinque",
         {"uno", "due", "tre", "quattro", "cinque"}},
        {"CR CR CR LF: a CR, then CR CR LF", "a\r\r\r\nb", {"a", "", "b"}},
        {"CR CR last: two lone CRs", "a\r\r", {"a", ""}},
        {"CR CR then a line", "a\r\rb", {"a", "", "b"}},
        {"LF CR", "a\n\rb", {"a", "", "b"}},
        {"LF LF", "a\n\nb\n", {"a", "", "b"}},
        {"no end after the last line", "a\r\nb", {"a", "b"}},
        {"an end alone", "\r\r\n", {""}},
        {"nothing", "", {}},
        {"a long line",
         std::string(300, 'x') + "\r\r\n" + std::string(200, 'y'),
         {std::string(300, 'x'), std::string(200, 'y')}},
    };
    test::TempDir d;
    const auto f = d.path() / "righe.txt";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string gemello;  // the CR LF twin
        for (const auto& r : c.righe) gemello += r + "\r\n";
        EXPECT_EQ(splitLines(gemello), c.righe);
        EXPECT_EQ(splitLines(c.testo), c.righe);
        test::writeFile(f, c.testo);
        EXPECT_EQ(readTextLines(f), c.righe);
        // Pieces of 1 to 7 bytes put a piece's end at every byte of a line end.
        for (const std::size_t pezzo : {1, 2, 3, 4, 5, 6, 7, 64 * 1024}) {
            SCOPED_TRACE(pezzo);
            LineReader in(f, pezzo);
            Righe lette;
            std::vector<std::int64_t> inizi;
            std::string riga;
            for (inizi.push_back(in.position()); in.next(riga); inizi.push_back(in.position())) {
                lette.push_back(riga);
                if (lette.size() == 1)
                    EXPECT_EQ(in.lineFeedsLeft(),
                              static_cast<std::size_t>(std::count(c.testo.begin() + in.position(),
                                                                  c.testo.end(), '\n')));
            }
            EXPECT_EQ(lette, c.righe);
            EXPECT_EQ(inizi.back(), static_cast<std::int64_t>(c.testo.size()));
            EXPECT_FALSE(in.failed());
            for (std::size_t i = 0; i < c.righe.size(); ++i) {
                ASSERT_TRUE(in.seek(inizi[i]));
                ASSERT_TRUE(in.next(riga));
                EXPECT_EQ(riga, c.righe[i]) << "from byte " << inizi[i];
                EXPECT_EQ(in.position(), inizi[i + 1]);
            }
        }
    }
    // Where a line end starts, its length, and whether more bytes could make it longer.
    struct Fine {
        const char* testo;
        std::size_t at, length;
        bool open;
    } fini[] = {{"ab", 2, 0, false},     {"a\n", 1, 1, false},   {"a\r", 1, 1, true},
                {"a\r\r", 1, 1, true},   {"a\r\n", 1, 2, false}, {"a\r\r\n", 1, 3, false},
                {"a\r\rb", 1, 1, false}, {"a\rb", 1, 1, false}};
    for (const Fine& x : fini) {
        const LineEnd e = findLineEnd(x.testo);
        EXPECT_EQ(e.at, x.at) << x.testo;
        EXPECT_EQ(e.length, x.length) << x.testo;
        EXPECT_EQ(e.open, x.open) << x.testo;
    }
}

// Anything but a plain file in a data file's place (a FIFO nobody writes, a
// device, a socket, a folder) is refused by every reader at once, and the
// message says what is there; a plain file beside them reads as ever.
TEST(PlainFiles, EveryReaderRefusesWhatIsNoPlainFileWithoutWaiting) {
    test::TempDir d;
    const auto fifo = d.path() / "archivio2.cna";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto cartella = d.path() / "archivio.cna";
    std::filesystem::create_directory(cartella);
    const auto socket = d.path() / "s.cna";
    const int sd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, socket.c_str(), sizeof a.sun_path - 1);
    const bool conSocket = socket.string().size() < sizeof a.sun_path &&
                           ::bind(sd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    struct Caso {
        std::filesystem::path file;
        std::string perche;
    };
    std::vector<Caso> casi = {Caso{fifo, "al suo posto c'è una FIFO"},
                              Caso{"/dev/null", "al suo posto c'è un dispositivo"},
                              Caso{cartella, "al suo posto c'è una cartella"}};
    if (conSocket) casi.push_back(Caso{socket, "al suo posto c'è un socket"});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file.string());
        EXPECT_TRUE(test::endsWithoutAWriter(fifo, [&] {
            std::string why;
            EXPECT_EQ(openPlainFile(c.file, &why), -1);
            EXPECT_EQ(why, c.perche);
            EXPECT_EQ(fopenPlainFile(c.file), nullptr);
            EXPECT_FALSE(readFileBytes(c.file));
            EXPECT_FALSE(readTextLines(c.file));
            EXPECT_FALSE(RecordReader::open(c.file));
            LineReader lr(c.file);
            EXPECT_FALSE(lr.isOpen());
            EXPECT_EQ(readFailure(c.file, "vrel\\archivio2.cna"),
                      "Impossibile leggere il file vrel\\archivio2.cna: " + c.perche + ".");
        }));
    }
    ::close(sd);
    // A move into a place that holds a FIFO is refused, and nothing waits.
    const auto vecchio = d.path() / "vecchio.conf";
    ASSERT_TRUE(saveFileAtomically(vecchio, "[General]\n"));
    EXPECT_TRUE(test::endsWithoutAWriter(fifo, [&] {
        std::string why;
        EXPECT_EQ(moveFileVerified(vecchio, "vecchio.conf", fifo, true, &why), FileMove::NotCopied);
        EXPECT_NE(why.find("al suo posto c'è una FIFO"), std::string::npos) << why;
    }));
    EXPECT_TRUE(std::filesystem::exists(vecchio));
    // The descriptor given for a plain file blocks again, as readers expect.
    const int fd = openPlainFile(vecchio);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    ::close(fd);
    EXPECT_EQ(readFileBytes(vecchio), "[General]\n");
}

// A FIFO put in the place of a file after it was judged a plain file: the
// open does not wait for a writer, and what it opened is refused.
TEST(PlainFiles, WhatTheOpenFindsIsJudgedAgainWithoutWaiting) {
    test::TempDir d;
    const auto fifo = d.path() / "Na_line20.gif";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(test::endsWithoutAWriter(fifo, [&] {
        std::string why;
        const int fd = openAndJudge(fifo, &why);
        EXPECT_EQ(fd, -1);
        if (fd >= 0) ::close(fd);
        EXPECT_EQ(why, "al suo posto c'è una FIFO");
    }));
}

TEST(AtomicSave, WritesCrlfAndReplacesWhole) {
    test::TempDir dir;
    auto p = dir.path() / "f.txt";
    ASSERT_TRUE(writeTextLines(p, {"uno", "due"}));
    EXPECT_EQ(test::readFile(p), "uno\r\ndue\r\n");
    ASSERT_TRUE(writeTextLines(p, {"tre"}));
    EXPECT_EQ(test::readFile(p), "tre\r\n");
    // No temporary file is left behind.
    int count = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++count;
    EXPECT_EQ(count, 1);
}

TEST(AtomicSave, FailureKeepsTheOldFile) {
    if (::geteuid() == 0) {
        // root ignores directory permissions: simulate failure with a path
        // whose folder is a file instead.
        test::TempDir dir;
        test::writeFile(dir.path() / "blocker", "x");
        std::string err;
        EXPECT_FALSE(saveFileAtomically(dir.path() / "blocker" / "f.txt", "new", &err));
        EXPECT_NE(err.find("f.txt"), std::string::npos);
        return;
    }
    test::TempDir dir;
    auto p = dir.path() / "f.txt";
    test::writeFile(p, "old");
    ::chmod(dir.path().c_str(), 0500);
    std::string err;
    EXPECT_FALSE(saveFileAtomically(p, "new", &err));
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(test::readFile(p), "old");
    EXPECT_NE(err.find("f.txt"), std::string::npos);
}

TEST(RecordReader, ReadsPrintedNumbersAndLines) {
    RecordReader r({" 5  7 -3 ", "testo, con virgola", " .5"});
    EXPECT_EQ(r.nextInt(), 5);
    EXPECT_EQ(r.nextInt(), 7);
    EXPECT_EQ(r.nextInt(), -3);
    EXPECT_EQ(r.nextLine(), "testo, con virgola");
    EXPECT_DOUBLE_EQ(r.nextDouble().value(), 0.5);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.nextInt().has_value());
}

TEST(TextHelpers, TrimOnlyTheBlanksAsked) {
    struct Caso {
        std::string_view testo, blanks;
        std::string entrambi, inizio, fine;
    };
    const Caso casi[] = {
        {"  a b\t ", " \t", "a b", "a b\t ", "  a b"},
        {"\t a \t", " ", "\t a \t", "\t a \t", "\t a \t"},
        {" \t a \t ", " ", "\t a \t", "\t a \t ", " \t a \t"},
        {"   ", " ", "", "", ""},
        {"", " \t", "", "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo));
        EXPECT_EQ(trim(c.testo, c.blanks), c.entrambi);
        EXPECT_EQ(ltrim(c.testo, c.blanks), c.inizio);
        EXPECT_EQ(rtrim(c.testo, c.blanks), c.fine);
    }
    EXPECT_EQ(trim(" \t7\t "), "7");
}

TEST(TextHelpers, MinuscoloChangesOnlyAsciiLetters) {
    EXPECT_EQ(minuscolo("Sistema_12.CNA"), "sistema_12.cna");
    // UTF-8 bytes stay as they are whatever the C library's locale.
    EXPECT_EQ(minuscolo("\xC3\x88 Citt\xC3\xA0 Z"), "\xC3\x88 citt\xC3\xA0 z");
}

TEST(RecordWriter, PrintedForm) {
    EXPECT_EQ(RecordWriter::printed(5), " 5 ");
    EXPECT_EQ(RecordWriter::printed(-3), "-3 ");
    EXPECT_EQ(RecordWriter::quoted("ab"), "\"ab\"");
}

TEST(DataRoot, ResolvesCaseInsensitivelyAndCreatesFolders) {
    test::TempDir dir;
    DataRoot root(dir.path());
    ASSERT_TRUE(root.ensureLayout({}));
    for (const auto& f : DataRoot::folderNames())
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / f)) << f;
    test::writeFile(dir.path() / "vrel" / "Cedolina.txt", "x");
    EXPECT_EQ(root.resolve("vrel\\cedolina.txt"), dir.path() / "vrel" / "Cedolina.txt");
    EXPECT_EQ(root.resolve("VREL/CEDOLINA.TXT"), dir.path() / "vrel" / "Cedolina.txt");
    EXPECT_EQ(root.resolve("vrel\\nuovo.txt"), dir.path() / "vrel" / "nuovo.txt");
}

// A data folder that cannot be made is refused with the reason: a plain file
// in its place, or on its path.
TEST(DataRoot, SaysWhyTheDataFolderCannotBeMade) {
    test::TempDir dir;
    test::writeFile(dir.path() / "file", "x");
    const std::pair<std::filesystem::path, std::string> casi[] = {
        {dir.path() / "file", "al suo posto c'\xC3\xA8 un file"},
        {dir.path() / "file" / "dati", "una parte del percorso non \xC3\xA8 una cartella"},
    };
    for (const auto& [cartella, motivo] : casi) {
        std::string errore;
        EXPECT_FALSE(DataRoot(cartella).ensureLayout({}, &errore));
        EXPECT_EQ(errore, "Impossibile creare la cartella dei dati " + cartella.string() + ": " +
                              motivo + ".");
    }
}

// Whatever stands in a default's place, or in a folder's, is named as what
// it is, in the start's words and in the reader's alike, and left there.
TEST(DataRoot, NamesWhatStandsInTheDefaultsPlace) {
    namespace fs = std::filesystem;
    struct Caso {
        const char* nome;
        std::function<void(const fs::path&)> prepara;
        const char* cosa;
    };
    const Caso casi[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "una cartella"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "una FIFO"},
        {"socket",
         [](const fs::path& p) {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             ASSERT_LT(p.string().size(), sizeof(a.sun_path));
             std::strcpy(a.sun_path, p.c_str());
             ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof(a)), 0);
             ::close(s);
         },
         "un socket"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "un dispositivo"},
        {"link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         "un collegamento circolare"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        test::TempDir defaults, data;
        test::writeFile(defaults.path() / "vrel" / "Na_line2.gif", "gif");
        fs::create_directories(data.path() / "vrel");
        const fs::path posto = data.path() / "vrel" / "Na_line2.gif";
        c.prepara(posto);
        // A folder where the folder klb goes is no fault.
        const bool cartella = std::string(c.nome) == "folder";
        c.prepara(data.path() / "klb");
        std::vector<PredefinitoNonCopiato> mancanti;
        const DataRoot root(data.path());
        ASSERT_TRUE(root.ensureLayout(defaults.path(), nullptr, &mancanti));
        const std::string alPosto = std::string(": al suo posto c'\xC3\xA8 ") + c.cosa;
        ASSERT_EQ(mancanti.size(), cartella ? 1u : 2u);
        if (!cartella)
            EXPECT_EQ(mancanti[0].errore, "Impossibile creare la cartella klb" + alPosto);
        EXPECT_EQ(mancanti.back().errore,
                  "Impossibile copiare il file vrel\\Na_line2.gif" + alPosto);
        EXPECT_EQ(readFailure(posto),
                  "Impossibile leggere il file vrel\\Na_line2.gif" + alPosto + ".");
        std::error_code ec;
        EXPECT_FALSE(fs::is_regular_file(posto, ec));
        EXPECT_TRUE(fs::exists(fs::symlink_status(posto)));
    }
}

// The shipped files: beside the executable in a build tree, else in the
// share folder of an install; with neither, the build tree's name.
TEST(DataRoot, FindsShippedDataBesideThenInstalled) {
    struct Caso {
        bool beside, share;
        const char* expected;
    };
    for (const Caso& c : {Caso{true, true, "bin/data"}, Caso{false, true, "share/klb-estralia"},
                          Caso{false, false, "bin/data"}}) {
        test::TempDir dir;
        std::filesystem::create_directories(dir.path() / "bin");
        if (c.beside) std::filesystem::create_directories(dir.path() / "bin" / "data");
        if (c.share) std::filesystem::create_directories(dir.path() / "share" / "klb-estralia");
        EXPECT_EQ(findShippedData(dir.path() / "bin", "../share/klb-estralia"),
                  dir.path() / c.expected)
            << c.beside << c.share;
    }
}

TEST(DataRoot, CopiesDefaultsWithoutOverwriting) {
    test::TempDir defaults, data;
    test::writeFile(defaults.path() / "vrel" / "varie.csv", "default");
    test::writeFile(data.path() / "vrel" / "varie.csv", "user");
    test::writeFile(defaults.path() / "vrel" / "nomir.rid", "names");
    DataRoot root(data.path());
    ASSERT_TRUE(root.ensureLayout(defaults.path()));
    EXPECT_EQ(test::readFile(data.path() / "vrel" / "varie.csv"), "user");
    EXPECT_EQ(test::readFile(data.path() / "vrel" / "nomir.rid"), "names");
}

// The catalogue files and the program's translation are read where they are
// shipped: none of them lands in the data folder, only the defaults do.
TEST(DataRoot, LeavesCatalogueAndTranslationWhereShipped) {
    test::TempDir defaults, data;
    test::writeFile(defaults.path() / "vrel" / "generic.txt", "default");
    test::writeFile(defaults.path() / "catalogo" / "ridotti" / "r.cna", "columns");
    test::writeFile(defaults.path() / "traduzioni" / "klb-estralia_it.qm", "qm");
    EXPECT_EQ(shippedDefaults(defaults.path()),
              std::vector<std::filesystem::path>{std::filesystem::path("vrel") / "generic.txt"});
    ASSERT_TRUE(DataRoot(data.path()).ensureLayout(defaults.path()));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "catalogo"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "traduzioni"));
}

// A default that cannot be copied is named with its reason and leaves no
// part of a file; a folder that cannot be made is named too; the rest of
// the layout is made all the same.
TEST(DataRoot, NamesWhatItCouldNotCopy) {
    struct NoFault {
        ~NoFault() { setTestFault({}); }
    } pulizia;
    test::TempDir defaults, data;
    for (const char* f : {"vrel/generic.txt", "vrel/variestampa.txt", "vrel/stampaver.txt",
                          "help/index.html", "midi/a.mid"})
        test::writeFile(defaults.path() / f, std::string("default ") + f);
    std::filesystem::create_directories(data.path() / "vrel" / "generic.txt");
    test::writeFile(data.path() / "midi", "a file where a folder goes");
    DataRoot root(data.path());
    setTestFault({TestFault::Tipo::DiscoPieno, "variestampa.txt"});
    std::vector<PredefinitoNonCopiato> mancanti;
    ASSERT_TRUE(root.ensureLayout(defaults.path(), nullptr, &mancanti));
    setTestFault({});

    std::vector<std::pair<std::string, std::string>> visti;
    for (const auto& m : mancanti) visti.emplace_back(m.file, m.errore);
    const std::vector<std::pair<std::string, std::string>> attesi = {
        {"midi", "Impossibile creare la cartella midi: al suo posto c'\xC3\xA8 un file"},
        {"midi\\a.mid",
         "Impossibile salvare il file midi\\a.mid: una parte del percorso non \xC3\xA8 una cartella"},
        {"vrel\\generic.txt",
         "Impossibile copiare il file vrel\\generic.txt: al suo posto c'\xC3\xA8 una cartella"},
        {"vrel\\variestampa.txt",
         "Impossibile salvare il file vrel\\variestampa.txt: il disco \xC3\xA8 pieno"},
    };
    std::sort(visti.begin(), visti.end());
    EXPECT_EQ(visti, attesi);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "vrel" / "variestampa.txt"));
    EXPECT_EQ(test::readFile(data.path() / "vrel" / "stampaver.txt"), "default vrel/stampaver.txt");
    // The help pages are read where they ship, never copied.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "help"));
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "klb"));
    // The self-check counts the same files as missing.
    EXPECT_EQ(missingFromData(root, shippedDefaults(defaults.path())).size(), 3u);
}
