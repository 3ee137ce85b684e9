// The constants are compile-time values; this unit checks that the header stands alone.
#include "packs/number/com/const.h"
