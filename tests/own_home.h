#pragma once
// Every test process gets a home of its own: HOME and the XDG folders point
// into a fresh temporary folder, removed when the process ends, so that no
// settings file, data folder or cache of a test lands in the home of whoever
// runs the tests, and two tests never meet in one.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace klb::test {

class OwnHome {
public:
    OwnHome() {
        const char* tmp = std::getenv("TMPDIR");
        std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/klb-test-home-XXXXXX";
        if (!mkdtemp(tmpl.data())) {
            std::perror("test: cannot make a temporary home");
            std::exit(2);
        }
        root_ = tmpl;
        const std::pair<const char*, const char*> folders[] = {{"HOME", ""},
                                                               {"XDG_CONFIG_HOME", ".config"},
                                                               {"XDG_DATA_HOME", ".local/share"},
                                                               {"XDG_CACHE_HOME", ".cache"},
                                                               {"XDG_STATE_HOME", ".local/state"},
                                                               {"XDG_RUNTIME_DIR", "run"}};
        for (const auto& [name, sub] : folders) {
            const std::filesystem::path p = root_ / sub;
            std::filesystem::create_directories(p);
            std::filesystem::permissions(p, std::filesystem::perms::owner_all);
            setenv(name, p.c_str(), 1);
        }
    }
    ~OwnHome() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;

private:
    std::filesystem::path root_;
};

}  // namespace klb::test
