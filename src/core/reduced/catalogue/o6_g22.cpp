// Six-number orthogonal 2-if-2 family: the tables made by rule.
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogo {

void RegistraRegoleO6G22(std::map<std::string, Regola, std::less<>>& /*regole*/) {}

}  // namespace klb::catalogo
