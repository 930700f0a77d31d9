#pragma once
// Is a newer program version published? The site's version file holds the
// newest version as its first item: "3.1.2" or, in the older form, the
// digits of major, minor and revision run together ("312").
#include <string>
#include <string_view>

namespace klb {

enum class EsitoVersione { Nuova, NonNuova, NonValida };

// Compares as (major, minor, revision) tuples; the joined-digit form is
// compared with this program's joined digits. Only a higher version is new.
EsitoVersione confrontaVersione(std::string_view pubblicata, int major, int minor, int revision);
// The first item of the version file (up to a comma or the line end).
std::string primoElementoVersione(std::string_view bytes);
// "311" for 3.1.1.
std::string versioneUnita(int major, int minor, int revision);

// The site's addresses are settings without a built-in value:
// vrel\sito.txt holds the site (line 1) and the e-mail address (line 2).
struct IndirizziSito {
    std::string sito;
    std::string posta;
};
class DataRoot;
IndirizziSito leggiIndirizziSito(const DataRoot& root);
bool salvaIndirizziSito(const DataRoot& root, const IndirizziSito& s, std::string* errore = nullptr,
                        bool* sostituito = nullptr);
// Whether `indirizzo` is a web address, the only kind handed to a browser
// or linked in a window: http:// or https:// and a host, with no blank and
// no control character in it.
bool indirizzoWeb(std::string_view indirizzo);
// Site address joined with a path below it, one '/' between; only a web
// address (`indirizzoWeb`) is accepted (empty result otherwise).
std::string indirizzoCompleto(std::string_view sito, std::string_view percorso);
// Whether `posta` is a plain e-mail address, the only kind handed to a mail
// program: letters, digits and . _ + - before one @, then a domain of at
// least two labels of letters, digits and -, joined by dots. Nothing else
// (a ?, an &, a blank, a % that the mail program would decode into one of
// them) can ride in with it as a header or an attachment.
bool indirizzoPostaSemplice(std::string_view posta);

}  // namespace klb
