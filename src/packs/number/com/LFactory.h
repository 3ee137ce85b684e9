// The class factory lives with its module name, app.common.const.LFactory.
#pragma once
#include "packs/number/app/common/const/LFactory.h"
