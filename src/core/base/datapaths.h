#pragma once
// The data root stands in for "the program folder": every data file lives
// below it. Paths are given the way the stored files name them
// ("vrel\archivio.cna"): backslashes or slashes, matched case-insensitively
// against names already on disk so files made elsewhere are found.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace klb {

// A shipped default (or a data folder) that the start-up could not make:
// its name as messages give it ("vrel\\generic.txt") and what went wrong.
struct PredefinitoNonCopiato {
    std::string file;
    std::string errore;
};

class DataRoot {
public:
    explicit DataRoot(std::filesystem::path root);

    // $KLB_ESTRALIA_DATA, else $XDG_DATA_HOME/klb-estralia, else
    // ~/.local/share/klb-estralia.
    static std::filesystem::path defaultLocation();

    const std::filesystem::path& root() const { return root_; }

    // Maps a relative data path onto the root. Each component that exists on
    // disk under another case is replaced by the name on disk; missing
    // components are kept as given.
    std::filesystem::path resolve(std::string_view relative) const;

    // The data folders every part of the program expects.
    static const std::vector<std::string>& folderNames();
    // The folder of the copies kept of every archive the program replaces;
    // made by the first replacement, not at start-up.
    static constexpr const char* kCartellaCopie = "vrel\\copie";

    // The folders the program writes in: the data folder itself, each of
    // folderNames(), the copies' folder (not a link in its place, where no
    // copy is kept) and each folder the shipped defaults
    // of `defaults` are copied into (Immagini\Natale), as resolve() finds them, a link to a
    // folder followed. Only those that are folders, each once (by device and
    // inode), in that order. Nothing else below the data folder is read: a
    // folder the user linked in costs nothing, whatever it points to.
    std::vector<std::filesystem::path> programFolders(const std::filesystem::path& defaults) const;

    // Makes the data folder itself when it is missing; false (`error`, in
    // Italian) when it cannot be made.
    bool ensureRoot(std::string* error = nullptr) const;

    // Creates the data folders and copies the shipped defaults from
    // `defaults` (files already present are never overwritten), each copy
    // saved atomically so that a failed one leaves no part of a file behind.
    // False only when the data folder itself cannot be made (`error`). A
    // folder or a default that could not be made is told in `nonCopiati` and
    // the rest is done all the same. A default renamed into place whose
    // folder's flush then failed is in place, not listed: `avvisoDisco` gets
    // one line saying so, for every such file ("" when there was none).
    bool ensureLayout(const std::filesystem::path& defaults, std::string* error = nullptr,
                      std::vector<PredefinitoNonCopiato>* nonCopiati = nullptr,
                      std::string* avvisoDisco = nullptr) const;

private:
    std::filesystem::path root_;
};

// The files of `defaults` that ensureLayout copies (the catalogue folder
// "catalogo", the translation folder "traduzioni" and the help pages "help"
// are read where they are), relative to it.
std::vector<std::filesystem::path> shippedDefaults(const std::filesystem::path& defaults);
// Those of `relative` (as shippedDefaults gives them) with no copy below `root`
// (a folder in a file's place is none), in order.
std::vector<std::filesystem::path> missingFromData(
    const DataRoot& root, const std::vector<std::filesystem::path>& relative);

// The folder of the files the program ships (defaults, help pages, catalogue
// files), found from the executable's folder: "data" beside it (a build
// tree), else `installed` taken from it (the share folder of an install, so
// that any prefix or staging folder works). When neither exists, the first,
// so that a message names where the files were looked for.
std::filesystem::path findShippedData(const std::filesystem::path& executableDir,
                                      const std::filesystem::path& installed);

// Names compared as the program matches its files' names: without regard to
// case (ASCII letters).
bool equalsNoCase(std::string_view a, std::string_view b);

// Case-insensitive lookup of `name` inside `dir`: the path on disk when one
// matches, else dir / name.
std::filesystem::path findCaseInsensitive(const std::filesystem::path& dir, std::string_view name);

// Splits "vrel\archivio.cna" or "vrel/archivio.cna" into its components.
std::vector<std::string> splitDataPath(std::string_view relative);

}  // namespace klb
