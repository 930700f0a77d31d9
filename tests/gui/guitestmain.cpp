// The main of test_gui: runs the tests of the file named by the first
// argument, with the other arguments for QTest.
#include "gui/guitestmain.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "gui/shell/AppIdentity.h"
#include "own_home.h"

namespace klb::test {
namespace {

std::map<std::string, GuiTestRun>& registro() {
    static std::map<std::string, GuiTestRun> r;
    return r;
}

// "dir/analysis.cpp" -> "analysis".
std::string nomeFile(const char* path) {
    std::string n(path);
    if (const auto slash = n.find_last_of('/'); slash != std::string::npos) n.erase(0, slash + 1);
    if (const auto dot = n.find('.'); dot != std::string::npos) n.erase(dot);
    return n;
}

}  // namespace

bool registraTestGui(const char* file, GuiTestRun run) {
    const bool nuovo = registro().emplace(nomeFile(file), run).second;
    if (!nuovo) {
        std::fprintf(stderr, "test_gui: two test files named %s\n", nomeFile(file).c_str());
        std::abort();
    }
    return true;
}

}  // namespace klb::test

int main(int argc, char** argv) {
    const klb::test::OwnHome home;
    const auto& registro = klb::test::registro();
    const auto it = argc >= 2 ? registro.find(argv[1]) : registro.end();
    if (it == registro.end()) {
        if (argc >= 2) std::fprintf(stderr, "test_gui: no test file %s\n", argv[1]);
        std::fprintf(stderr, "usage: test_gui <file> [QTest options]; files:\n");
        for (const auto& [nome, run] : registro) std::fprintf(stderr, "  %s\n", nome.c_str());
        return 2;
    }
    // The windows' titles end in the program's name, as a user sees them.
    klb::gui::setAppIdentity();
    // The file runs as the program test_gui_<file> in the same folder: the
    // application's name (its settings among them) is the one it had on its
    // own, and the file's name is not taken for a QTest option.
    std::string programma(argv[0]);
    const auto slash = programma.find_last_of('/');
    programma = (slash == std::string::npos ? std::string() : programma.substr(0, slash + 1)) +
                "test_gui_" + it->first;
    std::vector<char*> args{programma.data()};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    int n = argc - 1;
    return it->second(n, args.data());
}
