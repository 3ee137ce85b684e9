// Every pack the program knows, by the names of the --pack setting.
#pragma once
#include "host/pack.h"

namespace app {

host::PackRegistry allPacks();

}  // namespace app
