#pragma once
// Text files as the program stores them: Windows-1252 on disk, UTF-8 in
// memory, CRLF written; read with one line end (`findLineEnd`) by every
// reader of lines. Every save goes to a temporary file
// in the same folder that is renamed over the old one, so a failed save never
// loses the previous copy.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klb {

std::string cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 form become '?'.
std::string utf8ToCp1252(std::string_view text);

// Opens `path` for reading (close-on-exec) without waiting on what is in its
// place: anything but a plain file (a folder, a FIFO, a device, a socket) is
// refused before it is opened and once more after, so that no reader waits
// on a FIFO nobody writes. -1 when refused or not opened, `why` saying why
// as `notAPlainFile` and `errorReason` do.
int openPlainFile(const std::filesystem::path& path, std::string* why = nullptr);
// Its second half, whatever was judged before: opens `path` without waiting
// on it (O_NONBLOCK) and refuses what the descriptor shows is no plain file,
// as something else may have been put in its place since.
int openAndJudge(const std::filesystem::path& path, std::string* why = nullptr);
// The same as a stream for reading bytes ("rb"); nullptr when refused.
std::FILE* fopenPlainFile(const std::filesystem::path& path, std::string* why = nullptr);

// Whole file as raw bytes, or its first `most` bytes, read no further;
// nullopt when it cannot be read (anything but a plain file in its place
// included: see `openPlainFile`).
std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::size_t most = std::string::npos);

// The one line end of every reader of lines (`splitLines`, `readTextLines`,
// `LineReader`): CR LF, LF, a lone CR, and CR CR LF (a file of CR LF lines
// converted to CR LF once more) each end one line, so a file reads as the
// lines of its CR LF twin. CR CR CR LF is a lone CR, then CR CR LF.
struct LineEnd {
    std::size_t at = 0;      // where the end starts: the text's size when there is none
    std::size_t length = 0;  // its bytes, 0 when there is none
    // A CR among the text's last two bytes that bytes after them could make
    // a longer end (a CR, or CR CR, last): a reader of pieces reads on first.
    bool open = false;
};
// The first line end at or after `from`.
LineEnd findLineEnd(std::string_view text, std::size_t from = 0);

// Whole file decoded to UTF-8 and split into lines, read line by line (the
// file is never held whole beside its lines). A last line without an end is
// kept; an end after the last line gives no extra empty line.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);
std::vector<std::string> splitLines(std::string_view text);

// Reads a file line by line without holding it whole, in pieces of `piece`
// bytes (a line longer than a piece is read whole all the same); the lines
// are those `splitLines` gives, bytes as stored. Its one buffer is no larger
// than a piece (or the file, when smaller) unless a line needs more.
class LineReader {
public:
    explicit LineReader(const std::filesystem::path& path, std::size_t piece = 64 * 1024);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    bool isOpen() const { return fd_ >= 0; }
    // The next line without its end; false at the end of the file. The view
    // holds until the next call.
    bool next(std::string_view& line);
    bool next(std::string& line) {
        std::string_view v;
        const bool got = next(v);
        line.assign(v);
        return got;
    }
    // Goes on from byte `offset` (the start of a line).
    bool seek(std::int64_t offset);
    // The LF bytes from the next line to the end of the file: no more than
    // the lines left (one may end without one, or with a lone CR), so as
    // many places as lines can be taken first. The lines read after it are
    // those it would have given without it.
    std::size_t lineFeedsLeft();
    // The bytes read so far: where the next line starts.
    std::int64_t position() const;
    // A read failed: what `next` gave as the end was none.
    bool failed() const;

private:
    // Moves the bytes not yet read to the buffer's front and reads more
    // after them; false when nothing more came (the end, or a failed read).
    bool fill();
    int fd_ = -1;
    std::unique_ptr<char[]> buf_;  // buf_[pos_, end_) not yet read
    std::size_t cap_ = 0;          // buf_'s size
    std::size_t pos_ = 0, end_ = 0;
    std::size_t piece_;
    std::int64_t base_ = 0;  // the file's byte at buf_[0]
    bool eof_ = false;
    bool error_ = false;
};

// Atomic replace through `AtomicFile` (atomic_file.h): a temporary beside
// `path`, flushed, renamed over it, the folder flushed. A failure before the
// rename leaves the old file untouched and removes the temporary; a failed
// flush of the folder fails too, the new file in place: `replaced` tells
// which (true also after a save that went well). `error` names the file. A
// read-only file is not replaced. Every writer of a file reports the same
// way, with `errore` and `sostituito` last, so that its caller never calls
// unsaved a file that is in place.
bool saveFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                        std::string* error = nullptr, bool* replaced = nullptr);

// How moving a file into another folder went.
enum class FileMove {
    Done,           // moved or copied, or nothing to move
    OldUnreadable,  // the file to move could not be read
    NotCopied,      // it could not be written into its new place (a folder there), or not whole
};
// Moves `from` to `to` when `to` is missing or empty (a copy cut short):
// copied through an atomic save, read back and compared, and only then
// `from` removed (with its folder, when nothing else is left in it) if
// `removeOld`; otherwise it is only copied. Anything but a plain file at
// `to` (a folder, a FIFO) is a failure, whether or not `from` exists; a
// `from` that is there but cannot even be asked (a loop of links) is
// OldUnreadable. A failure leaves `from` as it was and `to` as
// it was or absent, and `error` says why, naming `from` as `fromShownAs`.
FileMove moveFileVerified(const std::filesystem::path& from, const std::string& fromShownAs,
                          const std::filesystem::path& to, bool removeOld,
                          std::string* error = nullptr);

// Lines (UTF-8) as Windows-1252 with CRLF after each: the bytes
// `writeTextLines` writes.
std::string textLinesBytes(const std::vector<std::string>& lines);
// Lines (UTF-8) written as Windows-1252 with CRLF after each, atomically
// (`saveFileAtomically`).
bool writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                    std::string* error = nullptr, bool* replaced = nullptr);

// Builds a record file's text the way the stored files look.
class RecordWriter {
public:
    // One value per line.
    RecordWriter& line(std::string_view text);
    RecordWriter& line(long long value);
    // A number in the printed form: a blank for the sign when not negative,
    // the digits, then a trailing blank (" 5 ", "-3 ").
    static std::string printed(long long value);
    // Several printed numbers on one line.
    RecordWriter& printedLine(const std::vector<long long>& values);
    // Comma-separated record: strings quoted, numbers bare ("\"nome\",5,7").
    RecordWriter& csvLine(const std::vector<std::string>& fields);
    static std::string quoted(std::string_view text);

    const std::vector<std::string>& lines() const { return lines_; }
    bool save(const std::filesystem::path& path, std::string* error = nullptr,
              bool* replaced = nullptr) const {
        return writeTextLines(path, lines_, error, replaced);
    }

private:
    std::vector<std::string> lines_;
};

// Reads the values of a record file one by one: numbers skip blanks and stop
// at the first character that cannot belong to them; a text value is a whole
// line.
class RecordReader {
public:
    explicit RecordReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    static std::optional<RecordReader> open(const std::filesystem::path& path);

    bool atEnd() const;
    std::size_t lineNumber() const { return line_ + 1; }  // 1-based, for messages
    // Next whole number; nullopt at end of file or when the next value is not
    // a number (the position is not moved then).
    std::optional<long long> nextInt();
    // Next decimal number with a point ("1.2", " .5").
    std::optional<double> nextDouble();
    // Rest of the current line (or the next line when at its start).
    std::optional<std::string> nextLine();

private:
    void skipSeparators();
    std::vector<std::string> lines_;
    std::size_t line_ = 0;
    std::size_t col_ = 0;
};

// Parses a whole number from `text` with blanks around it; nullopt if the
// text holds anything else.
std::optional<long long> parseInt(std::string_view text);
// `text` without the `blanks` at both ends (trim), at its start (ltrim) or at its end (rtrim).
std::string trim(std::string_view text, std::string_view blanks = " \t");
std::string ltrim(std::string_view text, std::string_view blanks = " \t");
std::string rtrim(std::string_view text, std::string_view blanks = " \t");
// `text` with A-Z made a-z; every other byte (UTF-8 included) stays as it is.
std::string minuscolo(std::string text);
// The byte at which the `n`-th (0-based) UTF-8 character of `s` starts; s.size() past the end.
std::size_t byteDelCarattere(std::string_view s, std::size_t n);
// The UTF-8 characters of `s` (its bytes that start one).
std::size_t charCount(std::string_view s);

}  // namespace klb
