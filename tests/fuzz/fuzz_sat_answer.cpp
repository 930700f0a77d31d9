// The catalogue tools' judge of a SAT solver's answer, on any bytes: the
// first byte chooses the solver's exit status, the second the variables of
// a small instance, the rest is the answer. An answer it takes as
// satisfiable meets every clause, and written back as a solver writes it is
// taken again, the same.
#include <string>
#include <vector>

#include "fuzz_util.h"
#include "tools/catalogue/common/sat_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb::catalogue::tools;
    if (size < 2) return 0;
    static constexpr int kUscite[4] = {-1, 0, 10, 20};
    const int rc = kUscite[data[0] % 4];
    const int vars = 1 + data[1] % 8;
    const std::vector<std::vector<int>> clauses{{1, -vars}, {-1, vars}, {vars, 1}};
    const std::string text(klb::fuzz::testo(data + 2, size - 2));
    Answer a;
    const std::string why = judgeAnswer(text, vars, clauses, rc, a);
    if (!why.empty()) return 0;
    if (a.status != Answer::Satisfiable) {
        if (!a.model.empty()) klb::fuzz::guasto("a model without a satisfiable status");
        return 0;
    }
    if (a.model.size() != static_cast<std::size_t>(vars) + 1)
        klb::fuzz::guasto("a model of another size");
    for (const auto& c : clauses) {
        bool met = false;
        for (int l : c) met = met || a.model[static_cast<std::size_t>(l < 0 ? -l : l)] == (l > 0);
        if (!met) klb::fuzz::guasto("a clause left false in an answer taken");
    }
    std::string again = "s SATISFIABLE\nv";
    for (int x = 1; x <= vars; ++x)
        again += ' ' + std::to_string(a.model[static_cast<std::size_t>(x)] ? x : -x);
    again += " 0\n";
    Answer b;
    if (!judgeAnswer(again, vars, clauses, 10, b).empty() || b.model != a.model)
        klb::fuzz::guasto("the answer taken, written back, is not taken the same");
    return 0;
}
