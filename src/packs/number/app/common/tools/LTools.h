// The tool table lives with its module name, app.common.const.LTools.
#pragma once
#include "packs/number/app/common/const/LTools.h"
