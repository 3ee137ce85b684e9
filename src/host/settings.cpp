#include "host/settings.h"

#include <cstdlib>

namespace host {

std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tapling";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tapling";
    return ".tapling";
}

}  // namespace host
