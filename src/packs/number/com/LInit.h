// The pack set-up lives with its module name, app.common.const.LInit.
#pragma once
#include "packs/number/app/common/const/LInit.h"
