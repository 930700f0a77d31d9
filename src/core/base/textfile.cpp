#include "core/base/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

#include "core/base/atomic_file.h"
#include "core/base/file_messages.h"

namespace fs = std::filesystem;

namespace klb {

namespace {
// Windows-1252 0x80..0x9F; 0 marks the five undefined bytes (kept as C1).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    // ASCII, most of every file, is copied as it is, in one piece.
    const auto alto = std::find_if(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const auto ascii = static_cast<std::size_t>(alto - bytes.begin());
    if (ascii == bytes.size()) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + (bytes.size() - ascii));
    out.append(bytes.data(), ascii);
    for (unsigned char b : bytes.substr(ascii)) {
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
        } else if (b < 0xA0) {
            char16_t m = kHigh[b - 0x80];
            appendUtf8(out, m ? m : b);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp;
        int len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c >> 5) == 0x6 && i + 1 < text.size()) {
            cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < text.size()) {
            cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < text.size()) {
            cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) |
                 (text[i + 3] & 0x3F);
            len = 4;
        } else {
            out.push_back('?');
            ++i;
            continue;
        }
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        char mapped = '?';
        for (std::size_t k = 0; k < kHigh.size(); ++k) {
            if (kHigh[k] == cp || (kHigh[k] == 0 && cp == 0x80 + k)) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out.push_back(mapped);
    }
    return out;
}

namespace {
int refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return -1;
}
}  // namespace

int openPlainFile(const fs::path& path, std::string* why) {
    // Judged before it is opened, as opening a device may act on it, and
    // again once opened (`openAndJudge`): what is read is what was judged.
    int err = 0;
    if (std::string no = notAPlainFileAt(path, &err); !no.empty())
        return refuse(why, std::move(no));
    if (err != 0) return refuse(why, errorReason(err));
    return openAndJudge(path, why);
}

int openAndJudge(const fs::path& path, std::string* why) {
    // A FIFO opens at once without blocking, and is then refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return refuse(why, errorReason(errno));
    struct stat st {};
    std::string no = ::fstat(fd, &st) != 0 ? errorReason(errno) : notAPlainFile(st.st_mode);
    // A plain file's reads never wait: the flag goes, so that the readers
    // see an ordinary descriptor.
    const int flags = no.empty() ? ::fcntl(fd, F_GETFL) : -1;
    if (no.empty() && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0))
        no = errorReason(errno);
    if (!no.empty()) {
        ::close(fd);
        return refuse(why, std::move(no));
    }
    return fd;
}

std::FILE* fopenPlainFile(const fs::path& path, std::string* why) {
    const int fd = openPlainFile(path, why);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        if (why) *why = errorReason(errno);
        ::close(fd);
    }
    return f;
}

std::optional<std::string> readFileBytes(const fs::path& path, std::size_t most) {
    const int fd = openPlainFile(path);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(std::min(static_cast<std::size_t>(st.st_size), most));
    std::array<char, 65536> piece;
    while (bytes.size() < most) {
        const ssize_t n = ::read(fd, piece.data(), std::min(piece.size(), most - bytes.size()));
        if (n > 0) {
            bytes.append(piece.data(), static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

LineEnd findLineEnd(std::string_view text, std::size_t from) {
    const char* const b = text.data();
    const char* const e = b + text.size();
    const char* p = b + std::min(from, text.size());
    // Every byte above CR is no line end: one comparison for most bytes.
    for (;; ++p) {
        while (p < e && (static_cast<unsigned char>(*p) > '\r')) ++p;
        if (p == e || *p == '\r' || *p == '\n') break;
    }
    LineEnd r;
    r.at = static_cast<std::size_t>(p - b);
    if (p == e) return r;
    r.length = 1;
    if (*p == '\r') {
        const std::size_t after = static_cast<std::size_t>(e - p) - 1;
        if (after >= 1 && p[1] == '\n')
            r.length = 2;
        else if (after >= 2 && p[1] == '\r' && p[2] == '\n')
            r.length = 3;
        else
            r.open = after == 0 || (after == 1 && p[1] == '\r');
    }
    return r;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const LineEnd e = findLineEnd(text, start);
        lines.emplace_back(text.substr(start, e.at - start));
        start = e.at + e.length;
        if (e.length == 0) break;
    }
    return lines;
}

LineReader::LineReader(const fs::path& path, std::size_t piece)
    : fd_(openPlainFile(path)), piece_(std::max<std::size_t>(piece, 1)) {}

LineReader::~LineReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool LineReader::fill() {
    if (eof_) return false;
    if (pos_ > 0) {
        std::memmove(buf_.get(), buf_.get() + pos_, end_ - pos_);
        base_ += static_cast<std::int64_t>(pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (!buf_) {
        // A small file gets a buffer of its size (and a byte to see its
        // end), a larger one a piece: one block, kept for every read, and
        // below the size the allocator maps and unmaps each time.
        struct stat st {};
        std::size_t cap = piece_;
        if (::fstat(fd_, &st) == 0 && st.st_size >= 0 &&
            static_cast<std::uint64_t>(st.st_size) < cap)
            cap = static_cast<std::size_t>(st.st_size) + 1;
        buf_ = std::make_unique_for_overwrite<char[]>(cap);
        cap_ = cap;
    } else if (end_ == cap_) {
        // A line longer than the buffer makes it grow, so that it is read whole.
        const std::size_t cap = 2 * cap_;
        auto grown = std::make_unique_for_overwrite<char[]>(cap);
        std::memcpy(grown.get(), buf_.get(), end_);
        buf_ = std::move(grown);
        cap_ = cap;
    }
    ssize_t n;
    do n = ::read(fd_, buf_.get() + end_, std::min(piece_, cap_ - end_));
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
        eof_ = true;
        error_ = n < 0;
        return false;
    }
    end_ += static_cast<std::size_t>(n);
    return true;
}

bool LineReader::next(std::string_view& line) {
    line = {};
    if (fd_ < 0) return false;
    std::size_t scanned = 0;  // bytes after pos_ known to hold no line end
    for (;;) {
        const std::string_view rest(buf_.get() + pos_, end_ - pos_);
        const LineEnd e = findLineEnd(rest, scanned);
        // A CR last in what was read waits for the bytes after it (a CR LF
        // or CR CR LF cut between two pieces), unless none follow.
        if (e.length > 0 && (!e.open || eof_)) {
            line = rest.substr(0, e.at);
            pos_ += e.at + e.length;
            return true;
        }
        if (eof_) {
            if (rest.empty()) return false;
            line = rest;  // the last line, with no end
            pos_ = end_;
            return true;
        }
        scanned = e.at;
        fill();
    }
}

bool LineReader::seek(std::int64_t offset) {
    if (fd_ < 0 || ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return false;
    pos_ = end_ = 0;
    base_ = offset;
    eof_ = error_ = false;
    return true;
}

std::size_t LineReader::lineFeedsLeft() {
    if (fd_ < 0) return 0;
    // A file that fits in the buffer is read into it once, and stays there.
    if (!buf_) fill();
    while (!eof_ && end_ < cap_) fill();
    std::size_t n =
        static_cast<std::size_t>(std::count(buf_.get() + pos_, buf_.get() + end_, '\n'));
    // The rest of a larger one is counted in a small piece of its own, read
    // where it lies: the buffer and the place reading goes on from stay.
    std::array<char, 16 * 1024> piece;
    for (off_t at = static_cast<off_t>(base_ + static_cast<std::int64_t>(end_)); !eof_;) {
        const ssize_t r = ::pread(fd_, piece.data(), piece.size(), at);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;  // a failed read is met again, and told, by the lines' own
        n += static_cast<std::size_t>(std::count(piece.data(), piece.data() + r, '\n'));
        at += r;
    }
    return n;
}

std::int64_t LineReader::position() const {
    return fd_ >= 0 ? base_ + static_cast<std::int64_t>(pos_) : 0;
}

bool LineReader::failed() const { return error_; }

std::optional<std::vector<std::string>> readTextLines(const fs::path& path) {
    // Line by line: the file is never held whole beside its lines.
    LineReader in(path);
    if (!in.isOpen()) return std::nullopt;
    // As many places as lines, held once: a vector grown by doubling holds
    // up to twice as many, and the blocks left behind as it grew.
    std::vector<std::string> lines;
    lines.reserve(in.lineFeedsLeft() + 1);
    for (std::string_view line; in.next(line);) lines.push_back(cp1252ToUtf8(line));
    if (in.failed()) return std::nullopt;
    return lines;
}

bool saveFileAtomically(const fs::path& path, std::string_view bytes, std::string* error,
                        bool* replaced) {
    AtomicFile f(path);
    f.write(bytes);
    const bool ok = f.commit();
    if (replaced) *replaced = f.replaced();
    if (!ok && error) *error = f.error();
    return ok;
}

std::string textLinesBytes(const std::vector<std::string>& lines) {
    // Room for the whole text at once (no character takes more bytes in
    // Windows-1252 than in UTF-8): a growing string would hold up to three
    // times the text while it moves.
    std::size_t bytes = 0;
    for (const auto& l : lines) bytes += l.size() + 2;
    std::string out;
    out.reserve(bytes);
    for (const auto& l : lines) {
        out += utf8ToCp1252(l);
        out += "\r\n";
    }
    return out;
}

bool writeTextLines(const fs::path& path, const std::vector<std::string>& lines, std::string* error,
                    bool* replaced) {
    return saveFileAtomically(path, textLinesBytes(lines), error, replaced);
}

RecordWriter& RecordWriter::line(std::string_view text) {
    lines_.emplace_back(text);
    return *this;
}

RecordWriter& RecordWriter::line(long long value) {
    lines_.push_back(std::to_string(value));
    return *this;
}

std::string RecordWriter::printed(long long value) {
    return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

RecordWriter& RecordWriter::printedLine(const std::vector<long long>& values) {
    std::string s;
    for (long long v : values) s += printed(v);
    lines_.push_back(std::move(s));
    return *this;
}

std::string RecordWriter::quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

RecordWriter& RecordWriter::csvLine(const std::vector<std::string>& fields) {
    std::string s;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) s += ',';
        s += fields[i];
    }
    lines_.push_back(std::move(s));
    return *this;
}

std::optional<RecordReader> RecordReader::open(const fs::path& path) {
    auto lines = readTextLines(path);
    if (!lines) return std::nullopt;
    return RecordReader(std::move(*lines));
}

void RecordReader::skipSeparators() {
    while (line_ < lines_.size()) {
        const std::string& l = lines_[line_];
        while (col_ < l.size() && (l[col_] == ' ' || l[col_] == '\t' || l[col_] == ',')) ++col_;
        if (col_ < l.size()) return;
        ++line_;
        col_ = 0;
    }
}

bool RecordReader::atEnd() const {
    RecordReader copy = *this;
    copy.skipSeparators();
    return copy.line_ >= copy.lines_.size();
}

std::optional<long long> RecordReader::nextInt() {
    std::size_t saveLine = line_, saveCol = col_;
    skipSeparators();
    if (line_ >= lines_.size()) return std::nullopt;
    const std::string& l = lines_[line_];
    long long v = 0;
    auto [ptr, ec] = std::from_chars(l.data() + col_, l.data() + l.size(), v);
    if (ec != std::errc()) {
        line_ = saveLine;
        col_ = saveCol;
        return std::nullopt;
    }
    col_ = static_cast<std::size_t>(ptr - l.data());
    // A decimal tail of a whole-number field is skipped, not read as a value.
    while (col_ < l.size() && l[col_] != ' ' && l[col_] != ',' && l[col_] != '\t') ++col_;
    return v;
}

std::optional<double> RecordReader::nextDouble() {
    std::size_t saveLine = line_, saveCol = col_;
    skipSeparators();
    if (line_ >= lines_.size()) return std::nullopt;
    const std::string& l = lines_[line_];
    std::size_t i = col_;
    std::string num;
    if (i < l.size() && (l[i] == '-' || l[i] == '+')) num.push_back(l[i++]);
    bool digits = false;
    while (i < l.size() && std::isdigit(static_cast<unsigned char>(l[i]))) {
        num.push_back(l[i++]);
        digits = true;
    }
    if (i < l.size() && l[i] == '.') {
        num.push_back(l[i++]);
        while (i < l.size() && std::isdigit(static_cast<unsigned char>(l[i]))) {
            num.push_back(l[i++]);
            digits = true;
        }
    }
    if (!digits) {
        line_ = saveLine;
        col_ = saveCol;
        return std::nullopt;
    }
    while (i < l.size() && l[i] != ' ' && l[i] != ',' && l[i] != '\t') ++i;
    col_ = i;
    return std::strtod(num.c_str(), nullptr);
}

std::optional<std::string> RecordReader::nextLine() {
    // After values read from a line, its blank remainder belongs to it: the
    // next text value is the following line.
    if (line_ < lines_.size() && col_ > 0 &&
        lines_[line_].find_first_not_of(" \t,", col_) == std::string::npos) {
        ++line_;
        col_ = 0;
    }
    if (line_ >= lines_.size()) return std::nullopt;
    std::string rest = lines_[line_].substr(std::min(col_, lines_[line_].size()));
    ++line_;
    col_ = 0;
    return rest;
}

std::optional<long long> parseInt(std::string_view text) {
    std::string t = trim(text);
    if (t.empty()) return std::nullopt;
    long long v = 0;
    const char* b = t.data();
    if (*b == '+') ++b;
    auto [ptr, ec] = std::from_chars(b, t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

std::string trim(std::string_view text, std::string_view blanks) {
    return rtrim(ltrim(text, blanks), blanks);
}

std::string ltrim(std::string_view text, std::string_view blanks) {
    const std::size_t b = text.find_first_not_of(blanks);
    return b == std::string_view::npos ? std::string() : std::string(text.substr(b));
}

std::string rtrim(std::string_view text, std::string_view blanks) {
    const std::size_t e = text.find_last_not_of(blanks);
    return e == std::string_view::npos ? std::string() : std::string(text.substr(0, e + 1));
}

std::string minuscolo(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::size_t byteDelCarattere(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

std::size_t charCount(std::string_view s) {
    std::size_t c = 0;
    for (unsigned char b : s) c += (b & 0xC0) != 0x80;
    return c;
}

FileMove moveFileVerified(const fs::path& from, const std::string& fromShownAs, const fs::path& to,
                          bool removeOld, std::string* error) {
    std::error_code ec;
    auto failed = [&](FileMove m, const std::string& why) {
        if (error) *error = why;
        return m;
    };
    // A folder in the new place can be neither read nor written, and a FIFO
    // or a device would hold up whoever reads it: said, so that the caller
    // keeps the old file in use.
    const fs::file_status dove = fs::status(to, ec);
    if (std::string no = notAPlainFileAt(to); !no.empty())
        return failed(FileMove::NotCopied, saveFailure(to, no));
    // An empty file there holds nothing: an earlier copy cut short. What
    // cannot even be asked (a loop of links) is there all the same, and is
    // named as it cannot be read.
    std::error_code chiesto;
    const bool toCopy = (fs::exists(from, chiesto) || chiesto) &&
                        (!fs::exists(dove) || (fs::is_regular_file(dove) && fs::is_empty(to, ec)));
    if (!toCopy) return FileMove::Done;
    // A folder reads as an empty file: ask first. A size that differs from
    // what was read means the read stopped early.
    const auto bytes = fs::is_regular_file(from, ec) ? readFileBytes(from) : std::nullopt;
    if (!bytes || bytes->size() != fs::file_size(from, ec) || ec)
        return failed(FileMove::OldUnreadable, readFailure(from, fromShownAs));
    AtomicFile copia(to);
    copia.write(*bytes);
    if (!copia.commit()) {
        // A copy renamed in whose folder could not be flushed goes, so that
        // the next start copies again rather than trust it: not saved, then.
        if (copia.replaced() && fs::remove(to, ec))
            return failed(FileMove::NotCopied, saveFailure(to, copia.reason()));
        return failed(FileMove::NotCopied, copia.error());
    }
    if (readFileBytes(to) != bytes) {
        fs::remove(to, ec);
        return failed(FileMove::NotCopied,
                      saveFailure(to, "la copia non \xC3\xA8 uguale all'originale"));
    }
    // The folder goes too when nothing else is left in it (removing a
    // folder that is not empty fails, and leaves it).
    if (removeOld && fs::remove(from, ec)) fs::remove(from.parent_path(), ec);
    return FileMove::Done;
}

}  // namespace klb
